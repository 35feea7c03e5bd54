/*
 * Plays a store that sells without real money and keeps its payments in a file of its own. A
 * purchase passes the simulated answer, the ownership check and, if set, a sheet that asks the
 * player; then store_ledger writes it down before the game gets the delivery. The ledger rebuilds
 * its state by replaying that file, and lists a payment as unconfirmed until confirm is called
 * with its transaction id. connect has to succeed before purchase, as it fills the products that
 * purchase looks up.
 */
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "platform/device.h"
#include "platform/json_guard.h"
#include "platform/preferences.h"
#include "platform/services/store_service.h"
#include "platform/stand_ins/stand_in.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace platform {

// The member names are the keys in the saved JSON, so renaming one makes existing records
// unreadable. Reading throws when a key is missing, which read_line and
// take_over_legacy_deliveries catch.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(store_delivery, product_id, transaction_id, purchase_token, order_id)

namespace {

using json = nlohmann::json;

// Where earlier versions kept what the store remembers, in the game's own database.
constexpr const char* c_legacy_deliveries_key = "stand_in_store_deliveries";

std::string legacy_owned_key(const std::string& product_id) {
    return "stand_in_store_owns_" + product_id;
}

/// The store's own record of what it was paid and what the game has confirmed, one JSON object a line in
/// `store.jsonl`. It lies beside the game's database and never waits for it, as a real store's records would not:
/// a payment that the game could not save yet is delivered again at every start until the game confirms it.
class store_ledger {
public:
    // The file is read first because the take-over compares with m_known; the other way round,
    // deliveries already on record would be added twice. Without a data folder the path stays
    // empty and the ledger lives in memory only.
    store_ledger() {
        if (!device::data_folder().empty())
            m_path = device::data_folder() + "/store.jsonl";
        read();
        take_over_legacy_deliveries();
    }

    /// False when the payment could not be put on record, and so must not be taken.
    bool add(const store_delivery& paid, bool is_consumable) {
        // The file comes before the memory, so a failed write leaves the ledger as it was.
        if (!append({{"paid", paid}, {"consumable", is_consumable}}))
            return false;
        take(paid, is_consumable);
        return true;
    }

    void confirm(const std::string& transaction_id) {
        // erase_if returns how many it removed, so an unknown or repeated id adds no line to the
        // file.
        if (std::erase_if(m_unconfirmed, [&](const auto& each) { return each.transaction_id == transaction_id; }))
            append({{"confirmed", transaction_id}});
    }

    const std::vector<store_delivery>& unconfirmed() const { return m_unconfirmed; }
    bool owns(const std::string& product_id) const {
        return m_owned.contains(product_id) || preferences().has_key(legacy_owned_key(product_id));
    }

private:
    // Replays the lines in the order they were written, since a confirmation only removes a
    // payment read before it. A missing file reads as an empty one. Blank lines are counted too,
    // so the number in the log matches the file.
    void read() {
        std::ifstream file(m_path);
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            if (!line.empty() && !read_line(line))
                engine::log::error(fmt::format("line {} of {} cannot be read and is left out", number, m_path));
        }
    }

    bool read_line(const std::string& line) {
        if (json_guard::is_too_deep(line))
            return false;
        // Without exceptions, broken text gives a discarded value: contains() is then false and
        // at() throws, so it ends in the same catch as an entry that lacks a key.
        const json entry = json::parse(line, nullptr, false);
        try {
            // A line with "paid" and "consumable": false makes the payment unconfirmed and the
            // product owned. A later "confirmed" line with its transaction id ends the first but
            // not the second. An entry without "consumable" counts as consumable.
            if (entry.contains("paid"))
                take(entry.at("paid").get<store_delivery>(), entry.value("consumable", true));
            else
                std::erase_if(m_unconfirmed, [id = entry.at("confirmed").get<std::string>()](const auto& each) {
                    return each.transaction_id == id;
                });
            return true;
        } catch (const json::exception&) {
            return false;
        }
    }

    void take(const store_delivery& paid, bool is_consumable) {
        m_known.insert(paid.transaction_id);
        m_unconfirmed.push_back(paid);
        if (!is_consumable)
            m_owned.insert(paid.product_id);
    }

    /// What the database still holds moves here, and leaves the database once it is on record. A damaged list is
    /// set aside beside it, after what could be read of it has been taken.
    void take_over_legacy_deliveries() {
        // An empty or absent list means that there is nothing to move.
        const std::string text = preferences().get_string(c_legacy_deliveries_key);
        if (text.empty())
            return;
        // Refused text becomes a null value, which is no array, so it is set aside below like any
        // other damaged list.
        const json listed =
            json_guard::refuses(text, c_legacy_deliveries_key) ? json() : json::parse(text, nullptr, false);
        bool is_whole = listed.is_array();
        // The range is chosen once, before the first turn, so clearing is_whole inside does not
        // cut the loop short.
        for (const json& each : is_whole ? listed : json::array()) {
            try {
                const auto delivery = each.get<store_delivery>();
                // A failed write returns with the old list still in place, so the next start tries
                // again. If the second of three fails, that start skips the first, which is known
                // by then, and goes on with the second. They are added as consumable; what is
                // owned from before is found through legacy_owned_key.
                if (!m_known.contains(delivery.transaction_id) && !add(delivery, true))
                    return;
            } catch (const json::exception&) {
                is_whole = false;
            }
        }
        if (!is_whole) {
            const std::string aside = std::string(c_legacy_deliveries_key) + "_unreadable";
            preferences().set_string(aside, text);
            engine::log::error(std::string(c_legacy_deliveries_key) +
                               " is damaged; what could be read is delivered, "
                               "and the whole is kept as " +
                               aside);
        }
        // Comes last: until here the old list is the only copy of what has not been moved.
        preferences().delete_key(c_legacy_deliveries_key);
    }

    bool append(const json& entry) {
        if (m_path.empty())
            return true;
        std::ofstream file(m_path, std::ios::app);
        // Written without indentation, so an entry stays on the one line that read() expects.
        // Invalid UTF-8 is replaced, where dump would otherwise throw. The flush makes a failed
        // write show in the stream before it is tested.
        file << entry.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
        if (!file)
            engine::log::error("cannot write to " + m_path);
        return static_cast<bool>(file);
    }

    std::string m_path;
    std::vector<store_delivery> m_unconfirmed;
    /// Every transaction on record, confirmed or not.
    std::set<std::string> m_known;
    // Products paid for that are not consumable. Confirming a payment does not remove its product
    // from here.
    std::set<std::string> m_owned;
};

class store_stand_in final : public store_service {
public:
    engine::task<store_connection> connect(std::vector<store_product> products) override {
        m_stand_in.record("connect", {{"products", std::ssize(products)}});
        if (!co_await m_stand_in.answer())
            co_return store_connection{.failure = "unavailable"};

        store_connection connection;
        for (const store_product& product : products) {
            // Connecting again replaces a product with the same id and keeps the others.
            m_products[product.id] = product;
            connection.prices.push_back(price_of(product));
        }
        co_return connection;
    }

    bool is_for_sale(const std::string& product_id) const override { return m_products.contains(product_id); }

    engine::task<store_answer> purchase(std::string product_id) override {
        m_stand_in.record("purchase", {{"product", product_id}});
        // Throws for an id that no successful connect has listed. It is a copy, so a connect
        // during the waits below cannot change the product or its price halfway.
        const store_product product = m_products.at(product_id);
        if (!co_await m_stand_in.answer() || m_stand_in.flag("fail_purchases"))
            co_return store_answer{.failure = "declined"};
        if (is_owned(product_id))
            co_return store_answer{.failure = "already owned"};
        // "cancel" wins and opens no sheet. With neither setting on, the purchase goes through
        // without a question.
        if (m_stand_in.flag("cancel") || (m_stand_in.flag("ask") && !co_await ask_player(price_of(product))))
            co_return store_answer{.failure = "cancelled"};

        // The ids are new for each purchase, so buying a consumable twice gives two deliveries
        // that are confirmed separately.
        const store_delivery paid{product_id, stand_in::new_id(24), stand_in::new_id(40),
                                  "TEST-" + stand_in::new_id(12)};
        if (!ledger().add(paid, product.is_consumable))
            co_return store_answer{.failure = "declined"};
        m_stand_in.record("paid", {{"product", product_id}, {"transaction", paid.transaction_id}});
        // The payment is on record before the game hears of it, as in a real store.
        co_await engine::wait_real_seconds(m_stand_in.number("delay"));
        // By now unconfirmed_deliveries lists this payment too, so the game can meet it both ways,
        // with the same transaction id.
        co_return store_answer{.delivery = paid};
    }

    std::vector<store_delivery> unconfirmed_deliveries() const override { return ledger().unconfirmed(); }

    void confirm(const std::string& transaction_id) override {
        m_stand_in.record("confirm", {{"transaction", transaction_id}});
        ledger().confirm(transaction_id);
    }

    bool is_owned(const std::string& product_id) const override { return ledger().owns(product_id); }

    // Hands on the task of answer() and fetches nothing, since is_owned reads the ledger directly.
    engine::task<bool> restore() override {
        m_stand_in.record("restore");
        return m_stand_in.answer();
    }

private:
    store_price price_of(const store_product& product) const {
        // Rounded to whole cents before it becomes a float: 4.99 at 0.9 per dollar is 449.1 cents,
        // so 449, and the price is 4.49.
        const double cents = std::round(product.list_price_usd * m_stand_in.number("per_dollar") * 100);
        return {product.id, static_cast<float>(cents / 100), m_stand_in.text("currency")};
    }

    // Answers the open sheet with no, which ends the wait in ask_player and makes the purchase
    // "cancelled". A sheet for another product is left alone, and an answer already given stands.
    void withdraw(const std::string& product_id) override {
        if (m_asking && m_asking_product == product_id && !m_asking->has_value())
            *m_asking = false;
    }

    engine::task<bool> ask_player(store_price price) {
        const engine::node sheet = engine::instantiate("ui/stand_ins/store_sheet", engine::scenes::lasting_root());
        engine::label(sheet.child("store_product")).set_text(price.product_id);
        engine::label(sheet.child("store_price")).set_text(fmt::format("{:.2f} {}", price.amount, price.currency));
        // Empty until someone answers. The buttons, the wait and withdraw share it, and a new one
        // for each sheet keeps a late click on an old sheet from answering the next.
        const auto agreed = std::make_shared<std::optional<bool>>();
        m_asking = agreed;
        m_asking_product = price.product_id;
        engine::button(sheet.child("store_confirm")).on_click().add([agreed] { *agreed = true; });
        engine::button(sheet.child("store_cancel")).on_click().add([agreed] { *agreed = false; });
        co_await engine::wait_until([agreed] { return agreed->has_value(); });
        sheet.destroy();
        co_return agreed->value_or(false);
    }

    /// Read at its first use, once the data folder is known.
    store_ledger& ledger() const {
        if (!m_ledger)
            m_ledger.emplace();
        return *m_ledger;
    }

    stand_in m_stand_in{"store"};
    /// The answer of the sheet that is up, and its product.
    std::shared_ptr<std::optional<bool>> m_asking;
    std::string m_asking_product;
    std::map<std::string, store_product> m_products;
    // Mutable because the const methods is_owned and unconfirmed_deliveries may be the first to
    // need it.
    mutable std::optional<store_ledger> m_ledger;
};

} // namespace

std::unique_ptr<store_service> store_service::make_stand_in() {
    return std::make_unique<store_stand_in>();
}

} // namespace platform
