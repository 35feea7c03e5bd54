#include "engine/scenes.h"
#include "engine/widgets.h"
#include "platform/preferences.h"
#include "platform/services/store_service.h"
#include "platform/stand_ins/stand_in.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(store_delivery, product_id, transaction_id, purchase_token, order_id)

namespace {

constexpr const char* c_deliveries_key = "stand_in_store_deliveries";

std::string owned_key(const std::string& product_id) {
    return "stand_in_store_owns_" + product_id;
}

std::vector<store_delivery> stored_deliveries() {
    try {
        return nlohmann::json::parse(preferences().get_string(c_deliveries_key, "[]"));
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

class store_stand_in final : public store_service {
public:
    engine::task<store_connection> connect(std::vector<store_product> products) override {
        m_stand_in.record("connect", {{"products", std::ssize(products)}});
        if (!co_await m_stand_in.answer())
            co_return store_connection{.failure = "unavailable"};

        m_deliveries = stored_deliveries();
        store_connection connection;
        for (const store_product& product : products) {
            m_products[product.id] = product;
            connection.prices.push_back(price_of(product));
        }
        co_return connection;
    }

    bool is_for_sale(const std::string& product_id) const override { return m_products.contains(product_id); }

    engine::task<store_answer> purchase(std::string product_id) override {
        m_stand_in.record("purchase", {{"product", product_id}});
        const store_product product = m_products.at(product_id);
        if (!co_await m_stand_in.answer() || m_stand_in.flag("fail_purchases"))
            co_return store_answer{.failure = "declined"};
        if (is_owned(product_id))
            co_return store_answer{.failure = "already owned"};
        if (m_stand_in.flag("cancel") || (m_stand_in.flag("ask") && !co_await ask_player(price_of(product))))
            co_return store_answer{.failure = "cancelled"};

        const store_delivery paid{product_id, stand_in::new_id(24), stand_in::new_id(40),
                                  "TEST-" + stand_in::new_id(12)};
        m_stand_in.record("paid", {{"product", product_id}, {"transaction", paid.transaction_id}});
        m_deliveries.push_back(paid);
        store_deliveries();
        if (!product.is_consumable)
            preferences().set_int(owned_key(product_id), 1);
        // The payment is on record before the game hears of it, as in a real store.
        co_await engine::wait_real_seconds(m_stand_in.number("delay"));
        co_return store_answer{.delivery = paid};
    }

    std::vector<store_delivery> unconfirmed_deliveries() const override { return m_deliveries; }

    void confirm(const std::string& transaction_id) override {
        m_stand_in.record("confirm", {{"transaction", transaction_id}});
        std::erase_if(m_deliveries, [&](const store_delivery& each) { return each.transaction_id == transaction_id; });
        store_deliveries();
    }

    bool is_owned(const std::string& product_id) const override { return preferences().has_key(owned_key(product_id)); }

    engine::task<bool> restore() override {
        m_stand_in.record("restore");
        return m_stand_in.answer();
    }

private:
    store_price price_of(const store_product& product) const {
        const double cents = std::round(product.list_price_usd * m_stand_in.number("per_dollar") * 100);
        return {product.id, static_cast<float>(cents / 100), m_stand_in.text("currency")};
    }

    static engine::task<bool> ask_player(store_price price) {
        const engine::node sheet = engine::instantiate("ui/stand_ins/store_sheet", engine::scenes::lasting_root());
        engine::label(sheet.child("store_product")).set_text(price.product_id);
        engine::label(sheet.child("store_price")).set_text(fmt::format("{:.2f} {}", price.amount, price.currency));
        const auto agreed = std::make_shared<std::optional<bool>>();
        engine::button(sheet.child("store_confirm")).on_click().add([agreed] { *agreed = true; });
        engine::button(sheet.child("store_cancel")).on_click().add([agreed] { *agreed = false; });
        co_await engine::wait_until([agreed] { return agreed->has_value(); });
        sheet.destroy();
        co_return agreed->value_or(false);
    }

    void store_deliveries() const { preferences().set_string(c_deliveries_key, nlohmann::json(m_deliveries).dump()); }

    stand_in m_stand_in{"store"};
    std::map<std::string, store_product> m_products;
    std::vector<store_delivery> m_deliveries;
};

} // namespace

std::unique_ptr<store_service> store_service::make_stand_in() {
    return std::make_unique<store_stand_in>();
}

} // namespace platform
