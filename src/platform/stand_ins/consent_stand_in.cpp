/*
 * Asks for consent with a form of two buttons and keeps the answer in the preferences, where it
 * outlasts the run. The status follows from those keys and from `m_updated`: without a stored
 * answer it is unknown until an `update` succeeds. That makes `update` the first step, since
 * `show_form_if_required` shows nothing while the status is unknown.
 */
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "platform/preferences.h"
#include "platform/services/consent_service.h"
#include "platform/stand_ins/stand_in.h"

#include <optional>

namespace platform {
namespace {

constexpr std::size_t c_purposes = 11;
constexpr std::size_t c_vendors = 1024;

class consent_stand_in final : public consent_service {
public:
    consent_status status() const override {
        // A stored answer outranks all else, so `required` no longer matters once the form was
        // answered.
        if (preferences().has_key(consent_keys::c_purpose_consents))
            return consent_status::obtained;
        if (!m_updated)
            return consent_status::unknown;
        return m_stand_in.flag("required") ? consent_status::required : consent_status::not_required;
    }

    engine::task<bool> update() override {
        m_stand_in.record("update");
        const bool answered = co_await m_stand_in.answer();
        // A later failure does not take back an earlier success.
        m_updated = m_updated || answered;
        co_return answered;
    }

    engine::task<bool> show_form_if_required() override {
        // True means that nothing stands open here, also when no form was needed; only a negative
        // answer gives false.
        if (status() != consent_status::required)
            co_return true;
        if (!co_await m_stand_in.answer())
            co_return false;

        const engine::node form = engine::instantiate("ui/stand_ins/consent_form", engine::scenes::lasting_root());
        // Empty until a button is pressed, which tells "no answer yet" from a refusal.
        const auto agreed = std::make_shared<std::optional<bool>>();
        engine::button(form.child("consent_agree")).on_click().add([agreed] { *agreed = true; });
        engine::button(form.child("consent_refuse")).on_click().add([agreed] { *agreed = false; });
        co_await engine::wait_until([agreed] { return agreed->has_value(); });
        form.destroy();
        store(agreed->value_or(false));
        co_return true;
    }

    void reset() override {
        m_stand_in.record("reset");
        m_updated = false;
        using namespace consent_keys;
        // These are the keys that `store` writes; if the purpose consents stayed, the status would
        // remain `obtained`.
        for (const char* key :
             {c_purpose_consents, c_purpose_interests, c_vendor_consents, c_vendor_interests, c_gdpr_applies})
            preferences().delete_key(key);
    }

private:
    void store(bool agreed) const {
        m_stand_in.record("form_answered", {{"agreed", agreed}});
        using namespace consent_keys;
        // A refusal is stored as well, as a row of zeros, so it too makes the status `obtained`
        // and the form does not come back until `reset`.
        const char mark = agreed ? '1' : '0';
        for (const char* key : {c_purpose_consents, c_purpose_interests})
            preferences().set_string(key, std::string(c_purposes, mark));
        for (const char* key : {c_vendor_consents, c_vendor_interests})
            preferences().set_string(key, std::string(c_vendors, mark));
        preferences().set_int(c_gdpr_applies, 1);
    }

    stand_in m_stand_in{"consent"};
    bool m_updated = false;
};

} // namespace

std::unique_ptr<consent_service> consent_service::make_stand_in() {
    return std::make_unique<consent_stand_in>();
}

} // namespace platform
