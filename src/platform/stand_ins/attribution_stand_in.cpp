#include "platform/services/attribution_service.h"
#include "platform/stand_ins/stand_in.h"

#include <map>

namespace platform {
namespace {

// Flattens a map into names of the form that the journal turns back into an object: group
// "session" with "level" = "3" adds "session/level" = "3". An empty map adds nothing.
void add_group(parameters& values, const std::string& group, const auto& texts) {
    for (const auto& [name, text] : texts)
        values.emplace_back(group + "/" + name, text);
}

class attribution_stand_in final : public attribution_service {
public:
    void start(attribution_setup setup) override {
        m_stand_in.record("start", {{"environment", setup.sandbox ? "sandbox" : "production"},
                                    {"delay_first_session", setup.delay_first_session}});
        // Moved last, because the record above still reads from it.
        m_setup = std::move(setup);
    }
    void request_attribution() override { engine::start(look_up()); }
    void end_first_session_delay() override { m_stand_in.record("end_first_session_delay"); }

    // A second value for a name replaces the first; events already recorded keep the old one.
    void set_session_parameter(const std::string& name, const std::string& value) override { m_session[name] = value; }

    void track_event(const attribution_event& event) override {
        parameters values{{"token", event.token}};
        // The currency decides whether the event is a purchase: without one, a revenue or product
        // id is left out even if it is set.
        if (!event.currency.empty())
            values.insert(values.end(),
                          {{"revenue", event.revenue}, {"currency", event.currency}, {"product", event.product_id}});
        add_group(values, "parameters", event.callback_parameters);
        add_group(values, "partner", event.partner_parameters);
        add_group(values, "session", m_session);
        m_stand_in.record("event", std::move(values));
    }

    void track_ad_revenue(const ad_revenue& paid) override {
        m_stand_in.record("ad_revenue", {{"source", paid.source},
                                         {"revenue", paid.revenue},
                                         {"currency", paid.currency},
                                         {"impressions", paid.impressions},
                                         {"network", paid.network},
                                         {"unit", paid.unit},
                                         {"placement", paid.placement}});
    }

    void track_data_sharing(const data_sharing& sharing) override {
        parameters values{{"partner", sharing.partner}};
        // Left out when not set, so that the record tells "not said" from `false`.
        if (sharing.enabled)
            values.emplace_back("enabled", *sharing.enabled);
        add_group(values, "parameters", sharing.options);
        m_stand_in.record("data_sharing", std::move(values));
    }

private:
    engine::task<> look_up() {
        // Stays empty when the answer is negative; the callback is called all the same, so the
        // game learns of the failure.
        std::optional<attribution> found;
        if (co_await m_stand_in.answer())
            found = attribution{.network = m_stand_in.text("network"),
                                .campaign = m_stand_in.text("campaign"),
                                .social_install_referrer = m_stand_in.text("social_install_referrer"),
                                .click_label = m_stand_in.text("click_label")};
        // Without a callback, or before `start`, the result is dropped.
        if (m_setup.on_attribution)
            m_setup.on_attribution(found);
    }

    stand_in m_stand_in{"attribution"};
    attribution_setup m_setup;
    std::map<std::string, std::string> m_session;
};

} // namespace

std::unique_ptr<attribution_service> attribution_service::make_stand_in() {
    return std::make_unique<attribution_stand_in>();
}

} // namespace platform
