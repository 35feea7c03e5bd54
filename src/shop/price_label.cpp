/*
 * Puts store prices on labels and keeps buy buttons in step with them. A price_label looks its
 * product up at each update until a price is there, then switches itself off. iap_button uses the
 * same lookup to stay inert without a price, and its taps run either the caller's action or a
 * whole purchase through buy_and_tell.
 */
#include "shop/price_label.h"

#include "app/context/context.h"
#include "foundation/ui/guarded_click.h"
#include "foundation/util/debug.h"
#include "shop/purchasing.h"

namespace orvanta {
namespace {

std::string price_of(const std::string& product_id) {
    const purchase_item* product = context::current().find_purchase(product_id);
    return product ? product->m_price : "";
}

class price_label : public engine::component {
public:
    void follow(std::string product_id) {
        m_product_id = std::move(product_id);
        set_enabled(true);
        on_update();
    }

private:
    void on_update() override {
        const std::string price = price_of(m_product_id);
        // A known product without a price shows "…", an unknown one an empty label.
        const bool is_awaited = price.empty() && context::current().find_purchase(m_product_id);
        engine::label(self()).set_text(is_awaited ? "…" : price);
        // A price that changes later is not picked up until follow is called again.
        set_enabled(price.empty());
    }

    std::string m_product_id;
};

engine::task<> buy_and_tell(engine::ref<iap_button> button, std::string product_id, std::string source,
                            std::function<void(bool)> on_done) {
    const bool bought = co_await purchasing::buy_product(product_id, {}, std::move(source));
    if (bought)
        debug::log("BOUGHT:{}", product_id);
    // The purchase can outlive the button, and on_done is then not called.
    if (button && on_done)
        on_done(bought);
}

} // namespace

void show_price(const engine::node& label, std::string product_id) {
    // A label keeps a single price_label; two of them would write over each other's text.
    const auto existing = label.get<price_label>();
    (existing ? existing : label.add<price_label>())->follow(std::move(product_id));
}

void iap_button::set_product_id(subscriptions& set, const std::string& product_id, std::function<void(bool)> on_done,
                                std::string source) {
    sell(set, product_id, [=, this] { engine::start(buy_and_tell(this, product_id, source, on_done)); });
}

void iap_button::sell(subscriptions& set, const std::string& product_id, std::function<void()> on_tap) {
    m_product_id = product_id;
    show_price(self(), product_id);
    on_guarded_click(m_button, set, std::move(on_tap));
    // Sets the button's state at once instead of leaving it as it was until the next update.
    on_update();
}

void iap_button::on_update() {
    m_button.set_interactable(!price_of(m_product_id).empty());
}

} // namespace orvanta
