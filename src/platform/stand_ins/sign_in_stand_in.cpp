/*
 * Keeps one made-up account in the preferences, so the player stays signed in from run to run.
 * Both ways of signing in go through `make_user`, which creates an id only if there is none, and
 * `current_user` reads the account back from the stored keys.
 */
#include "platform/preferences.h"
#include "platform/services/sign_in_service.h"
#include "platform/stand_ins/stand_in.h"

namespace platform {
namespace {

constexpr const char* c_user_key = "stand_in_user_id";
constexpr const char* c_provider_key = "stand_in_user_provider";
constexpr const char* c_installation_key = "stand_in_installation_id";

class sign_in_stand_in final : public sign_in_service {
public:
    std::optional<account> current_user() const override {
        if (!preferences().has_key(c_user_key))
            return std::nullopt;
        // The second value is true as long as no provider is stored, that is, after an anonymous
        // sign-in only.
        return account{preferences().get_string(c_user_key), !preferences().has_key(c_provider_key)};
    }

    engine::task<std::optional<account>> sign_in_anonymously() override {
        m_stand_in.record("sign_in_anonymously");
        if (!co_await m_stand_in.answer())
            co_return std::nullopt;
        make_user();
        co_return current_user();
    }

    engine::task<std::optional<account>> sign_in_with(credential proof) override {
        // Only the provider is recorded, since the journal must hold no secrets.
        m_stand_in.record("sign_in_with", {{"provider", proof.provider}});
        if (!co_await m_stand_in.answer() || proof.secret.empty())
            co_return std::nullopt;
        // An existing id is kept: a player who began anonymously gets the provider added to the
        // same account. A later sign-in with another provider replaces the provider, not the id.
        make_user();
        preferences().set_string(c_provider_key, proof.provider);
        co_return current_user();
    }

    engine::task<std::optional<credential>> game_center_credential() override {
        m_stand_in.record("game_center_credential");
        if (!co_await m_stand_in.answer())
            co_return std::nullopt;
        co_return credential{"game_center", stand_in::new_id(40)};
    }

    engine::task<std::optional<std::string>> identity_token() override {
        m_stand_in.record("identity_token");
        // Looks for the user after the wait, so a sign-in that ends in the meantime counts.
        if (!co_await m_stand_in.answer() || !current_user())
            co_return std::nullopt;
        co_return stand_in::new_id(40);
    }

    engine::task<std::optional<std::string>> installation_id() override {
        m_stand_in.record("installation_id");
        if (!co_await m_stand_in.answer())
            co_return std::nullopt;
        // Made at the first successful request and stored, so later ones return the same id,
        // whoever is signed in.
        if (!preferences().has_key(c_installation_key))
            preferences().set_string(c_installation_key, stand_in::new_id(22));
        co_return preferences().get_string(c_installation_key);
    }

private:
    void make_user() const {
        if (current_user())
            return;
        // A set `user_id` picks the account, but only while no user is stored; otherwise the id is
        // a new one.
        const std::string chosen = m_stand_in.text("user_id");
        preferences().set_string(c_user_key, chosen.empty() ? stand_in::new_id(28) : chosen);
    }

    stand_in m_stand_in{"sign_in"};
};

} // namespace

std::unique_ptr<sign_in_service> sign_in_service::make_stand_in() {
    return std::make_unique<sign_in_stand_in>();
}

} // namespace platform
