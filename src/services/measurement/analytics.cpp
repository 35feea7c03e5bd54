/*
 * Queues event names until `initialize` has run and sends them from one endless dispatcher, while
 * achievements and purchases go straight to the service. A purchase is reported to attribution
 * first, then to analytics with its price in dollars if an exchange rate can be had. The queue,
 * the fetched rates and the initialized flag share one per-run state.
 */
#include "services/measurement/analytics.h"

#include "app/config/config.h"
#include "engine/per_run.h"
#include "foundation/data/data_tree.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "platform/http.h"
#include "platform/services/analytics_service.h"
#include "platform/settings.h"
#include "services/measurement/mmp.h"

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace orvanta::analytics {
namespace {

constexpr const char* c_dollars = "USD";

struct analytics_state {
    bool initialized = false;
    // Filled by `log_event` and emptied by `events_dispatcher`. Names logged before `initialize`
    // wait here in order.
    std::vector<std::string> events;
    /// Units of a currency for one dollar.
    std::map<std::string, float> rates;
};

analytics_state& state() {
    return engine::per_run<analytics_state>();
}

void send(const std::string& name, const platform::parameters& values = {}) {
    platform::analytics_service::instance().log_event(name, values);
}

/// Throws a `format_error` unless the answer holds a rate that a price can be divided by.
float read_rate(const std::string& body, const std::string& currency) {
    const data_tree answer = data_tree::from_json(body);
    const data_tree* success = answer.find("success");
    if (!success || !success->as_bool())
        throw format_error("the answer is no success");
    const data_tree* quotes = answer.find("quotes");
    // Quotes are keyed by the source and target currency joined, so the rate for EUR is found
    // under "USDEUR".
    const data_tree* quote = quotes ? quotes->find(c_dollars + currency) : nullptr;
    // A missing quote becomes 0, which the next check rejects together with infinite, NaN,
    // subnormal and negative rates.
    const auto rate = quote ? static_cast<float>(quote->as_real()) : 0;
    if (!std::isnormal(rate) || rate < 0)
        throw format_error("the answer holds no rate");
    return rate;
}

engine::task<std::optional<float>> exchange_rate(std::string currency) {
    if (const auto known = state().rates.find(currency); known != state().rates.end())
        co_return known->second;

    platform::http::request request;
    if (const std::string address = platform::settings::text("exchange_rate/address"); !address.empty())
        request.url = fmt::format("{}/live?access_key={}&currencies={}&source={}", address,
                                  strings::url_encode(platform::settings::text("exchange_rate/access_key")),
                                  strings::url_encode(currency), c_dollars);
    const auto response = co_await platform::http::send(std::move(request));
    // The transport's own words may quote the address, and with it the key.
    std::string problem = fmt::format("the request failed with status {}", response.status);
    try {
        if (response.is_success()) {
            const float rate = read_rate(response.body, currency);
            // Only a checked rate is stored. After a failure the next purchase in that currency
            // asks again.
            state().rates[currency] = rate;
            co_return rate;
        }
    } catch (const format_error& failure) {
        // The request itself succeeded here, so the status text would mislead; the reason from
        // `read_rate` replaces it.
        problem = failure.what();
    }
    debug::error("analytics: no exchange rate for {}: {}", currency, problem);
    co_return std::nullopt;
}

} // namespace

engine::task<> events_dispatcher() {
    while (true) {
        co_await engine::wait_until([] { return state().initialized && !state().events.empty(); });
        // The exchange leaves an empty queue behind before the first send, so a name logged during
        // the loop joins the next batch and cannot invalidate the iteration.
        for (const std::string& name : std::exchange(state().events, {}))
            send(name);
    }
}

void initialize() {
    if (config::current().use_analytics_a)
        debug::log("analytics: service A initializes");
    if (config::current().use_analytics_b)
        debug::log("analytics: service B initializes");
    // This releases the dispatcher, whose wait checks the flag along with the queue.
    state().initialized = true;
}

void log_event(std::string name) {
    state().events.push_back(std::move(name));
}

void on_tutorial_start() {
    log_event("tutorial_begin");
}

void on_tutorial_step(const std::string& step) {
    log_event("tutorial_" + step);
}

void on_tutorial_complete() {
    log_event("tutorial_complete");
    mmp::on_tutorial(true);
}

void on_levels_completed() {
    log_event("game_finished");
}

void on_rewarded_without_ad_watched() {
    log_event("no_ad_rewarded");
}

void on_achievement(const std::string& name) {
    send(name);
}

void on_ad_watched() {
    mmp::on_ad_watched();
}

float get_revenue_multiplier() {
    return mmp::get_revenue_multiplier();
}

void on_purchase_for_mmp_and_cloud(const std::string& product_id, const std::string& transaction_id,
                                   const std::string& purchase_token, const std::string& order_id, float price,
                                   const std::string& currency, const std::string& purchase_source, bool report) {
    // With attribution switched off in the configuration, the analytics report is skipped as well.
    if (!report || !config::current().use_mmp)
        return;
    mmp::on_purchase_for_mmp(product_id, purchase_token, order_id, price, currency, purchase_source);
    // Started on its own because the rate may need a request. The coroutine takes its strings by
    // value, so they outlive the references passed to this function.
    engine::start(send_cloud_purchase_event(price, currency, product_id, order_id, transaction_id));
}

engine::task<> send_cloud_purchase_event(float price, std::string currency, std::string product_id,
                                         std::string order_id, std::string transaction_id) {
    if (currency != c_dollars) {
        if (const auto rate = co_await exchange_rate(currency)) {
            // Rates count units for one dollar, hence the division: a price of 10 at a rate of 0.5
            // becomes 20 dollars. The currency changes only together with the price; without a
            // rate both go out as they came.
            price /= *rate;
            currency = c_dollars;
        }
    }
    // The multiplier is applied after the conversion, and both events below carry this same value.
    const double value = price * get_revenue_multiplier();
    send("RevenueAll", {{"currency", currency},
                        {"order_id", order_id},
                        {"order_name", helpers::get_product_name_only(product_id)},
                        {"value", value}});
    send("purchase",
         {{"item_name", product_id}, {"currency", currency}, {"transaction_id", transaction_id}, {"value", value}});
}

} // namespace orvanta::analytics
