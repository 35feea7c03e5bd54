/*
 * Plays the part of an ad network inside the game: it records what it is told, lets units fill or
 * fail, and shows a test card for a few seconds. `load` and `show` only start the coroutines
 * `fill` and `display`, and their outcome reaches the game as events. `m_ready` links the two:
 * `fill` puts a unit's id in and `display` takes it out, so each show needs a load before it.
 */
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "platform/services/ad_service.h"
#include "platform/stand_ins/stand_in.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace platform {
namespace {

constexpr double c_ad_seconds = 3;
// Time spent away from the game is no time spent watching.
constexpr double c_longest_frame_seconds = 0.25;

class ad_stand_in final : public ad_service {
public:
    void set_extra_parameter(const std::string& name, const std::string& value) override {
        m_stand_in.record("set_extra_parameter", {{"name", name}, {"value", value}});
    }
    void set_unit_parameter(const ad_unit& unit, const std::string& name, const std::string& value) override {
        m_stand_in.record("set_unit_parameter", {{"unit", unit.id}, {"name", name}, {"value", value}});
    }
    void initialize(const std::string&, const std::vector<std::string>& unit_ids) override {
        m_stand_in.record("initialize", {{"units", std::ssize(unit_ids)}});
        // The callback captures `this`, so the service has to be alive when the delay is over.
        engine::call_later(m_stand_in.number("delay"), [this] { on_initialized.send(); });
    }

    void load(const ad_unit& unit) override {
        m_stand_in.record("load", {{"unit", unit.id}, {"format", format_name(unit)}});
        engine::start(fill(unit));
    }
    bool is_ready(const ad_unit& unit) const override { return m_ready.contains(unit.id); }
    void show_mediation_debugger() override { m_stand_in.record("show_mediation_debugger"); }
    void show(const ad_unit& unit) override {
        m_stand_in.record("show", {{"unit", unit.id}, {"format", format_name(unit)}});
        engine::start(display(unit));
    }

private:
    static std::string format_name(const ad_unit& unit) {
        return unit.format == ad_format::rewarded ? "rewarded" : "interstitial";
    }

    // Takes the unit by value, as `display` and `play` do, because a reference could dangle once
    // the coroutine is suspended.
    engine::task<> fill(ad_unit unit) {
        // `no_fill` is read only after a positive answer; either way of failing ends in
        // `load_failed`.
        const bool filled = co_await m_stand_in.answer() && !m_stand_in.flag("no_fill");
        if (filled)
            m_ready.insert(unit.id);
        on_event.send(filled ? ad_event::loaded : ad_event::load_failed, unit);
    }

    engine::task<> display(ad_unit unit) {
        // The load is used up here even if the ad then fails to display, so the unit must be
        // loaded again before the next show.
        const bool was_ready = m_ready.erase(unit.id) > 0;
        // A failure, too, is reported a frame later, not while the code above is still on its way.
        co_await engine::next_frame();
        if (!was_ready || m_stand_in.flag("fail_to_display")) {
            on_event.send(ad_event::display_failed, unit);
            co_return;
        }
        const engine::node card = engine::instantiate("ui/stand_ins/test_ad", engine::scenes::lasting_root());
        card.set("rewarded", unit.format == ad_format::rewarded);
        on_event.send(ad_event::displayed, unit);
        on_revenue_paid.send(unit.format, impression_of(unit));
        // Listeners hear `displayed`, the revenue, perhaps `reward_received` from within `play`,
        // and `hidden` last, when the card is gone.
        co_await play(card, unit);
        card.destroy();
        on_event.send(ad_event::hidden, unit);
    }

    engine::task<> play(engine::node card, ad_unit unit) {
        // Shared with the button handlers, which may outlive this coroutine's frame.
        const auto closed = std::make_shared<bool>(false);
        for (const char* name : {"ad_close", "ad_done"})
            engine::button(card.child(name)).on_click().add([closed] { *closed = true; });

        double watched = 0;
        while (watched < c_ad_seconds && !*closed) {
            // Rounded up, so the count starts at 3 and shows 2 after 1.2 seconds (1.8 left); it
            // does not reach 0 before the ad is complete.
            card.set("secondsLeft", static_cast<int>(std::ceil(c_ad_seconds - watched)));
            card.set("progress", watched / c_ad_seconds);
            co_await engine::next_frame();
            // A pause of ten seconds adds only 0.25, so completing an ad takes at least twelve
            // frames.
            watched += std::min<double>(engine::clock::real_delta(), c_longest_frame_seconds);
        }
        // Only the time decides: closing after two seconds earns nothing, but a close in the very
        // frame that reaches three seconds still counts as completed.
        const bool completed = watched >= c_ad_seconds;
        if (completed) {
            card.set("secondsLeft", 0);
            card.set("progress", 1.0);
            if (unit.format == ad_format::rewarded)
                on_event.send(ad_event::reward_received, unit);
        }
        // After an early close the flag is already set; after a completed ad this keeps the card
        // up until the player closes it.
        co_await engine::wait_until([closed] { return *closed; });
        m_stand_in.record("closed", {{"unit", unit.id}, {"completed", completed}});
    }

    ad_impression impression_of(const ad_unit& unit) const {
        const std::string network = m_stand_in.text("network");
        return {.network_name = network,
                .unit_id = unit.id,
                .format = format_name(unit),
                .revenue_usd = m_stand_in.number("revenue_usd"),
                .text = "test " + format_name(unit) + " ad of " + network + " in unit " + unit.id};
    }

    stand_in m_stand_in{"ad_mediation"};
    // Ids of the units that are loaded and not yet shown. Loading a unit twice still allows one
    // show only.
    std::set<std::string> m_ready;
};

} // namespace

std::unique_ptr<ad_service> ad_service::make_stand_in() {
    return std::make_unique<ad_stand_in>();
}

} // namespace platform
