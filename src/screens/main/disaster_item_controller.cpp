/*
 * Reads the economy anew and writes it into the widgets of one business's row. update() does this
 * work: on_create calls it once, on_update calls it while the row lies near the view, and
 * on_after_update calls it for a resting row that has come near since. Colours, the count of
 * levels on offer, the bar's fill and the level's text are compared with what was last shown and
 * written only on a change. The effects stand apart from this and play when a caller asks.
 */
#include "screens/main/disaster_item_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {

void disaster_item_controller::effect::play() {
    constexpr double c_shortest_gap = 0.1;
    // A call that comes too soon is dropped, not put off, and does not move last_played: with taps
    // every 0.06 s, bursts come at 0, 0.12 and 0.24 s. The start value of -1 lets the first call
    // through even at time zero.
    if (engine::clock::time() - last_played < c_shortest_gap)
        return;
    last_played = engine::clock::time();
    // Each burst is a copy, so a new one does not cut short the last; destroying it afterwards
    // keeps the copies from adding up.
    const engine::particles burst = blueprint.clone();
    burst.burst();
    burst.destroy_after(1);
}

void disaster_item_controller::show_payout(double amount) const {
    constexpr float c_seconds = 0.8f;
    const engine::node rising = m_payout_effect.clone();
    engine::label(rising.child("m_amount")).set_text("+" + helpers::get_number_and_name_as_string(amount));
    // The shift and the sequence below run side by side: the amount rises for 0.8 s, keeps its
    // opacity for the first 0.4 s and fades over the other 0.4 s, so it has faded out when it is
    // destroyed.
    engine::tween::shift(rising, {0, -70}, c_seconds).with_ease(engine::ease::out_cubic);
    engine::tween::sequence(rising)
        .append_pause(c_seconds * 0.5f)
        .append(engine::tween::fade(rising, 0, c_seconds * 0.5f));
    rising.destroy_after(c_seconds);
}

void disaster_item_controller::show_milestone_effect() {
    m_milestone_effect.play();
    // Two scalings of one tile would fight over its size, so a running one is ended first. Both
    // steps below aim at fixed sizes, so a tile stopped halfway still comes back to 1.
    engine::tween::kill_all(m_tile);
    engine::tween::sequence(m_tile)
        .append(engine::tween::scale(m_tile, 1.18f, 0.12f))
        .append(engine::tween::scale(m_tile, 1, 0.35f).with_ease(engine::ease::out_back));
}

void disaster_item_controller::on_create() {
    rest_while_covered();
    const std::string name_key = "DN_" + std::to_string(m_index);
    self().set_name("business_" + std::to_string(m_index));
    self().set("shade", m_index);
    self().set("icon", logic::current().m_disasters[m_index].icon);
    engine::label(bind("m_run_button/m_name")).set_key(name_key);
    engine::label(bind("m_notactive_name")).set_key(name_key);
    for (const engine::node& number : {m_buy_price2->self(), m_upgrade_price2->self(), m_production_long2->self()})
        number.set_active(config::current().use_new_numbers_format);
    // A row created far from the view rests from its first on_update, so without this call it
    // would keep the template's content until it came near.
    update();
}

void disaster_item_controller::on_update() {
    m_resting = !is_near_view();
    if (!m_resting)
        update();
}

void disaster_item_controller::on_after_update() {
    // Only a row that rested in this frame's on_update needs this; the others are up to date
    // already.
    if (m_resting && is_near_view()) {
        m_resting = false;
        update();
    }
}

bool disaster_item_controller::is_near_view() const {
    const float height = self().size().y;
    const float top = self().position().y + m_rows.position().y + m_scrolling.position().y;
    // The sum is the row's top measured from the view's top. With rows 100 high and a view of 800,
    // a row is near between -200 and 900: at -200 its lower edge lies one height above the view,
    // at 900 its top lies one height below.
    return top > -2 * height && top < m_view.size().y + height;
}

void disaster_item_controller::update() {
    const world_data& world = application::world();
    const bool owned = world.businesses[m_index].active;
    const level_offer offer = level_offer::for_business(m_index);
    update_colors();
    m_active_group.set_active(owned);
    m_notactive_buy_button.set_active(!owned);
    m_locked_filter.set_active(offer.price > world.money);
    // A business not yet owned has only its price to show; the cycle, the level and the upgrade
    // offer stay unwritten until it is bought.
    if (!owned)
        return m_buy_price2->set_big_number(offer.price);

    update_cycle();
    update_level();
    m_max_lable.set_active(offer.maxed);
    m_upgrade_button.set_active(!offer.maxed);
    m_upgrade_button.set_interactable(offer.can_buy);
    m_upgrade_price2->set_big_number(offer.price);
    if (std::exchange(m_shown_levels, offer.levels) != offer.levels)
        m_upgrade_multiplier.set_text("x" + std::to_string(offer.levels));
}

// In an event the world's boost alone decides, for all rows alike. Elsewhere power crystal is also
// a matter of the whole world and is tested first; reality crystal goes by the single business.
disaster_item_controller::finish disaster_item_controller::current_finish() const {
    const world_data& world = application::world();
    if (application::common().is_game_event()) {
        using boost = world_data::event_boost_t;
        return world.event_boost == boost::platinum_boost ? finish::power_crystal
               : world.event_boost == boost::golden_boost ? finish::reality_crystal
                                                          : finish::plain;
    }
    if (world.cryptocoin_upgrades >= 1 && logic::current().is_all_disasters_used_reality_crystal())
        return finish::power_crystal;
    return world.businesses[m_index].megatoken_upgrades_count >= 1 ? finish::reality_crystal : finish::plain;
}

void disaster_item_controller::apply_color_preset(const disaster_color_preset& preset) const {
    const auto apply = [this](const char* property, const disaster_color_preset::preset& change) {
        // The new colour is made from the one the row has now, so a second preset works on the
        // result of the first.
        self().set(property, change.get_modified_color(self().get_color(property)));
    };
    apply("cycleColor", preset.m_progress_fill);
    apply("levelColor", preset.m_level_progress_fill);
    apply("levelBackColor", preset.m_level_progress_back);
    apply("buttonColor", preset.m_level_up_button);
    apply("panelColor", preset.m_background_panel);
}

void disaster_item_controller::update_colors() {
    const finish wanted = current_finish();
    // Since presets build on the present colours, this is more than a saving: without it they
    // would be applied again in every frame. m_finish starts empty, so the first call passes even
    // for a plain row.
    if (wanted == m_finish)
        return;
    m_finish = wanted;
    apply_color_preset(logic::current().m_world_color_preset);
    if (wanted != finish::plain)
        apply_color_preset(disaster_color_preset::load(
            wanted == finish::power_crystal ? "data/power_crystal_colors" : "data/reality_crystal_colors"));
    bind("m_silver_cryptocoin_upgrade_holder").set_active(wanted == finish::power_crystal);
}

void disaster_item_controller::update_cycle() const {
    const logic& rules = logic::current();
    const world_data::business_desc& business = application::world().businesses[m_index];
    // With a cycle of 4 s and a timer of 2.5 s, the bar stands at 0.625 and the time left reads 2
    // s, which is 1.5 rounded up.
    const double cycle = rules.get_duration(m_index, rules.get_effective_speed_multiplier());
    const bool per_second = business.has_manager && cycle < logic::c_small_duration;

    m_run_highlight.set_active(!business.in_progress && !business.has_manager);
    m_progress_animated.set_active(per_second);
    // A bar that runs in every frame is written only when it moves: a full one, as all are late in the game, never.
    if (const float fill = per_second ? 1 : static_cast<float>(math::saturate(business.timer / cycle));
        std::exchange(m_shown_fill, fill) != fill)
        m_progress_slider.set_value(fill);
    m_time.set_active(!per_second);
    // Rounded up, so that a cycle shorter than a second does not read "0s".
    if (!per_second)
        m_time.set_text(m_cycle_left.of(
            std::max<std::int64_t>(1, math::saturating_cast<std::int64_t>(std::ceil(cycle - business.timer)))));
    // With 50 earned in a second and a duration of 4, the row shows 200 for the cycle, or 50 with
    // the ending once it counts by the second.
    m_production_long2->set_big_number(
        helpers::clamped(business.production_in_sec * (per_second ? 1 : business.duration)),
        per_second ? per_second_ending() : "");
}

const std::string& disaster_item_controller::per_second_ending() const {
    if (m_per_second_language != localization::language()) {
        m_per_second_language = localization::language();
        m_per_second = " " + localization::localize("PER_SECOND");
    }
    return m_per_second;
}

void disaster_item_controller::update_level() const {
    const int level = application::world().businesses[m_index].level;
    // The milestones between which it lies are looked up again only when the level or the world's tables change.
    const std::tuple shown{level, &logic::current(), application::common().world_index};
    // The start value holds a null address, which a reference to the rules cannot give, so the
    // first call always goes on.
    if (std::exchange(m_shown_level, shown) == shown)
        return;
    const int previous = logic::current().get_prev(m_index, level);
    const int next = logic::current().get_next(m_index, level);
    // Between milestones 25 and 50, level 30 reads "30/50" with the bar at 0.2. At 50 itself it
    // would read "50/50" with a full bar; a level above the milestone found stands alone, also
    // with a full bar.
    m_level.set_text(next < level ? std::to_string(level) : std::to_string(level) + "/" + std::to_string(next));
    m_level_progress.set_value(level >= next ? 1 : static_cast<float>(math::linstep<double>(previous, next, level)));
}

} // namespace orvanta
