/*
 * Turns a prize wheel to a sector given beforehand, then shows the prize. `fill` records the
 * target's id and value; the coroutine `rotate_and_generate_reward` times the phases, while
 * `update_motion` moves the angle frame by frame, and the two meet in the shared state, where idle
 * tells the coroutine that the wheel has settled. The event window on top supplies the items and
 * starts the turn on a tap. It raises `m_is_reward_ready` when the turn is over, which releases
 * the waiting `set_rewards_and_wait` and brings up the reward popup.
 */
#include "events/big/wheel_controller.h"

#include "economy/rewards_mediator.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "events/big/big_event_provider_interfaces.h"
#include "events/big/slot_popup_base.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"
#include "services/ads/ads.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {
namespace {

// The number of layer names that are tried, from `m_blur_0` to `m_blur_2`; a template may have
// fewer, and the missing ones are skipped.
constexpr int c_blur_layer_count = 3;

void play(const engine::audio_clip& clip, bool loop = false) {
    sounder2::instance().play(clip, loop);
}

} // namespace

float wheel_controller::reduce(float angle) {
    // The floor makes this work for negative angles too: -90 gives -90 + 360 = 270, and 730 gives
    // 10. The clamp catches rounding at the ends, so 360 itself is a possible result.
    return std::clamp(angle - 360 * std::floor(angle / 360), 0.0f, 360.0f);
}

// A small overshoot that eases back: out past the sector by a few degrees, then home.
float wheel_controller::roll_back_offset(float seconds) {
    // Both ends give 0, the sine at the start and the factor (1 - t) at the end, so the angle does
    // not jump when the settling begins or stops. Halfway the offset is 4 * 1 * 0.5 = 2 degrees;
    // the peak, about 2.3, comes a little earlier.
    const float t = std::clamp(seconds / c_roll_back_seconds, 0.0f, 1.0f);
    return 4.0f * std::sin(t * 3.14159265f) * (1 - t);
}

std::array<wheel_controller::sector, wheel_controller::c_sector_count>
wheel_controller::sectors_of(const engine::node& face) {
    // This runs while the members are being initialized, with `m_wheel_rotator` as the face, so
    // that node has to stay declared before `m_sectors`.
    std::array<sector, c_sector_count> sectors;
    for (int index = 0; index < c_sector_count; ++index) {
        const engine::node holder = face.child(fmt::format("sector_{}", index));
        sectors[index] = {holder.child("m_icon"), face.child(fmt::format("amount_{}/m_count", index)),
                          holder.find("m_glow")};
    }
    return sectors;
}

void wheel_controller::on_enable() {
    if (m_wheel_blur_layers.empty()) {
        for (int index = 0; index < c_blur_layer_count; ++index)
            if (const engine::node layer = self().find(fmt::format("m_blur_{}", index)))
                m_wheel_blur_layers.push_back({layer, sectors_of(layer)});
    }
    // State and speed are cleared before the rotation is set, because `set_rotation` updates the
    // blur from both of them.
    m_current_state = wheel_state::idle;
    m_current_rotation_speed = 0;
    set_rotation(0);
    reset_blur();
    show_highlight(-1);
}

engine::task<std::pair<std::string, std::int64_t>> wheel_controller::set_rewards_and_wait(std::vector<wheel_item> items,
                                                                                          int target, bool use_icons,
                                                                                          bool use_scaling,
                                                                                          bool auto_run) {
    // Lowered before anything else, or the flag left up by the previous turn would end the wait
    // below at once.
    m_is_reward_ready = false;
    m_use_scaling_animation = use_scaling;
    fill(items, target, use_icons);
    if (auto_run) {
        co_await rotate_and_generate_reward();
        m_is_reward_ready = true;
    } else {
        co_await engine::wait_until([this] { return m_is_reward_ready; });
    }
    co_return std::pair(m_target_reward_item, m_target_reward_value);
}

void wheel_controller::fill(const std::vector<wheel_item>& items, int target, bool use_icons) {
    // The target should be the index of an item that gets a sector. The id and value handed out
    // later are stored in the loop when it passes that index; otherwise they keep their former
    // contents.
    m_target_reward_index = target;
    if (std::ssize(items) > c_sector_count)
        debug::error("The wheel has {} sectors; {} items were given", c_sector_count, items.size());
    // Items beyond the sixth are ignored, and with fewer than six the remaining sectors keep what
    // they showed before.
    for (int index = 0; index < std::min<int>(c_sector_count, std::ssize(items)); ++index) {
        const wheel_item& item = items[index];
        std::string own_icon;
        if (use_icons) {
            // The provider's own icon is kept apart from the one found through the reward mapping.
            // The blur layers use the former if there is one, else they copy whatever the main
            // sector shows, which also covers a call without icons.
            own_icon = m_data_provider ? m_data_provider->get_item_icon(item.id) : std::string();
            std::string icon = own_icon;
            if (icon.empty()) {
                const data::reward_mapping* mapping =
                    data::rewards_mediator::instance().registry().get_reward_mapping(item.id);
                if (mapping)
                    icon = mapping->icon;
                else
                    debug::error("Cannot find mapping for slot wheel item {}", item.id);
            }
            if (!icon.empty())
                m_sectors[index].icon.set_source(icon);
        }
        m_sectors[index].count.set_text(item.display_value);
        for (const blur_layer& layer : m_wheel_blur_layers) {
            if (!own_icon.empty())
                layer.sectors[index].icon.set_source(own_icon);
            else
                layer.sectors[index].icon.set_source(m_sectors[index].icon.source());
            layer.sectors[index].count.set_text(item.display_value);
        }
        if (index == target) {
            m_target_reward_item = item.id;
            m_target_reward_value = item.value;
        }
    }
}

engine::task<> wheel_controller::rotate_and_generate_reward() {
    show_highlight(-1);
    start_rotation();
    if (m_use_scaling_animation)
        engine::tween::scale(m_wheel_scaler, m_wheel_root_rotation_scale, m_wheel_root_rotation_transition_duration);
    // This wait should last at least as long as the speeding up, as the run-on below is reckoned
    // at full speed. With the defaults, 720 / 720 = 1 second is needed and the shortest wait is 1
    // second.
    co_await engine::wait_seconds(
        engine::random::range(m_rotation_before_start_stopping_sec_min, m_rotation_before_start_stopping_sec_max));

    // Run on to the point from which the fixed braking ends on the target.
    const float v = m_rotation_per_second_max;
    const float d = m_rotation_deacceleration_per_sec;
    m_target_stop_angle = static_cast<float>(m_target_reward_index) * c_sector_angle;
    const float current = reduce(m_current_angle);
    // The distance is measured forwards. For a target at 120, a wheel at 90 has 30 to go and one
    // at 200 has 280; one exactly at 120 gets a full 360 and not 0.
    const float distance =
        m_target_stop_angle > current ? m_target_stop_angle - current : m_target_stop_angle - current + 360;
    const float run_on = reduce(v * (v / d) * 0.5f + distance);
    // The run-on is at most one turn, so at the default 720 degrees a second it adds no more than
    // half a second.
    co_await engine::wait_seconds(run_on / v);

    stop_rotation();
    // `stop_rotation` has already left the main phase by now, so idle is reached here through
    // braking and settling in `update_motion`.
    co_await engine::wait_until([this] { return m_current_state == wheel_state::idle; });
    play(m_win_sound);
    if (m_use_scaling_animation)
        engine::tween::scale(m_wheel_scaler, 1.0f, m_wheel_root_rotation_transition_duration);
    show_highlight(m_target_reward_index);
    // Both waits run whether or not the wheel was scaled; with the defaults the turn completes 2
    // seconds after the wheel comes to rest.
    co_await engine::wait_seconds(m_wheel_root_rotation_transition_duration);
    co_await engine::wait_seconds(m_wheel_hide_timeout);
}

void wheel_controller::start_rotation() {
    m_current_rotation_speed = 0;
    m_current_state = wheel_state::main_phase;
    play(m_start_sound);
    m_loop_after_start = start(play_loop_after_start());
}

engine::task<> wheel_controller::play_loop_after_start() {
    co_await engine::wait_while([this] { return sounder2::instance().is_playing(m_start_sound); });
    // The start sound may outlast the main phase, for example after `reset_rotation`, which does
    // not stop this flow. A loop begun then would play on over a wheel at rest.
    if (m_current_state == wheel_state::main_phase)
        play(m_loop_sound, true);
}

void wheel_controller::stop_rotation() {
    m_current_state = wheel_state::stopping;
    m_start_stopping_time = engine::clock::time();
    // The waiting flow is stopped before the loop sound, so that it cannot start the loop again
    // afterwards.
    m_loop_after_start.stop();
    sounder2::instance().stop(m_loop_sound);
    play(m_end_sound);
}

void wheel_controller::reset_rotation() {
    m_current_state = wheel_state::idle;
    m_current_rotation_speed = 0;
    set_rotation(0);
    reset_blur();
}

void wheel_controller::set_rotation(float angle) {
    // The angle is stored as given and grows past 360 during a turn; code that compares it with
    // the target passes it through `reduce` first.
    m_current_angle = angle;
    m_wheel_rotator.set_rotation(angle);
    if (m_use_blur)
        update_blur();
}

void wheel_controller::on_update() {
    update_motion(engine::clock::delta(), engine::clock::time());
}

void wheel_controller::update_motion(float delta, double now) {
    const float v = m_rotation_per_second_max;
    const float d = m_rotation_deacceleration_per_sec;
    switch (m_current_state) {
    case wheel_state::main_phase:
        if (m_current_rotation_speed < v)
            m_current_rotation_speed = std::min(m_current_rotation_speed + m_rotation_acceleration_per_sec * delta, v);
        if (m_current_rotation_speed > 0)
            set_rotation(m_current_angle + m_current_rotation_speed * delta);
        break;
    case wheel_state::stopping:
        if (m_current_rotation_speed > 0) {
            // Down to a quarter of full speed the braking is fixed. With the defaults that takes
            // 0.75 seconds, from 720 to 180 degrees a second, and leaves 0.25 seconds for the
            // corrected part.
            if (m_current_rotation_speed > 0.25f * v) {
                m_current_rotation_speed -= d * delta;
            } else {
                // Brake so as to arrive on the target when the nominal stopping time is up.
                const float left = static_cast<float>(m_start_stopping_time + v / d - now);
                if (left <= 0) {
                    m_current_rotation_speed = 0;
                } else {
                    const float current = reduce(m_current_angle);
                    const float distance = m_target_stop_angle > current ? m_target_stop_angle - current
                                                                         : m_target_stop_angle - current + 360;
                    // This is the deceleration that covers the distance in the time left, worked
                    // out anew in each frame to absorb uneven frame times. With 0.25 seconds left,
                    // a speed of 180 and 22.5 degrees to go, it is |22.5 - 45| * 2 / 0.0625 = 720,
                    // the same as the fixed braking.
                    m_current_rotation_speed -=
                        delta * std::abs((distance - m_current_rotation_speed * left) * 2 / (left * left));
                }
            }
        }
        if (m_current_rotation_speed > 0) {
            set_rotation(m_current_angle + m_current_rotation_speed * delta);
        } else {
            m_current_rotation_speed = 0;
            // Whatever error remains is dropped by placing the wheel exactly on the target. This
            // also brings the angle back from its accumulated turns to that of the sector.
            set_rotation(m_target_stop_angle);
            m_current_state = wheel_state::rolling_back;
            // The field is used again, now as the start of the settling.
            m_start_stopping_time = now;
        }
        break;
    case wheel_state::rolling_back:
        if (m_start_stopping_time + c_roll_back_seconds - now > 0) {
            set_rotation(m_target_stop_angle + roll_back_offset(static_cast<float>(now - m_start_stopping_time)));
        } else {
            set_rotation(m_target_stop_angle);
            m_current_state = wheel_state::idle;
        }
        break;
    case wheel_state::idle: break;
    }
}

float wheel_controller::blur_strength() const {
    const float v = m_rotation_per_second_max;
    // Settling counts as rest, so the face is sharp while it eases home. The test of `v` also
    // keeps a maximum of 0 out of the division below.
    if (m_current_state == wheel_state::idle || m_current_state == wheel_state::rolling_back ||
        m_current_rotation_speed <= 0 || v <= 0)
        return 0;
    return std::clamp(m_current_rotation_speed / v, 0.0f, 1.0f);
}

void wheel_controller::update_blur() const {
    const float strength = blur_strength();
    // At full strength with the default tuning the face fades to 1 + (0.55 - 1) = 0.55. Three
    // layers have shares of 1/3, 2/3 and 1, so they are turned by -1, +2 and -3 degrees, with
    // opacities of 0.265, 0.23 and 0.195. At strength 0 the face is opaque and the layers are
    // invisible.
    m_wheel_rotator.set_opacity(1 + strength * (m_min_main_wheel_alpha - 1));
    const float layers = static_cast<float>(m_wheel_blur_layers.size());
    for (std::size_t index = 0; index < m_wheel_blur_layers.size(); ++index) {
        const float share = static_cast<float>(index + 1) / layers;
        const float direction = index % 2 == 0 ? c_even_blur_layer_direction : c_odd_blur_layer_direction;
        const engine::node& rotator = m_wheel_blur_layers[index].rotator;
        rotator.set_rotation(m_current_angle + direction * share * m_max_blur_offset_degrees * strength);
        rotator.set_opacity((1 - c_blur_layer_alpha_falloff * share) * m_max_blur_alpha * strength);
    }
}

void wheel_controller::reset_blur() const {
    // Done directly and not through `update_blur`, so that the layers are hidden even when
    // `m_use_blur` is off.
    m_wheel_rotator.set_opacity(1);
    for (const blur_layer& layer : m_wheel_blur_layers) {
        layer.rotator.set_opacity(0);
        layer.rotator.set_rotation(m_current_angle);
    }
}

void wheel_controller::show_highlight(int target) const {
    // No sector has the index -1, so passing it turns all the glows off.
    for (int index = 0; index < c_sector_count; ++index)
        m_sectors[index].glow.set_active(index == target);
}

slot_wheel_controller::slot_wheel_controller() = default;

void slot_wheel_controller::init(i_wheel_data_provider& data_provider) {
    // The provider is borrowed and has to outlive its use here; `items_of` reads it unchecked, so
    // `init` comes before `play`.
    m_data_provider = &data_provider;
    m_wheel_controller->init(data_provider);
}

void slot_wheel_controller::on_enable() {
    m_run_btn.set_active(true);
    m_running_root.set_active(false);
}

std::vector<wheel_controller::wheel_item> slot_wheel_controller::items_of(int factor) const {
    std::vector<wheel_controller::wheel_item> items;
    for (const slot_crypto_wheel_param& cell : m_data_provider->get_wheel_mini_game_data()) {
        // Widened before the multiplication, so that the product is formed in 64 bits. The text is
        // made from the same product: a cell of 50 with a factor of 3 shows and returns 150.
        const std::int64_t value = static_cast<std::int64_t>(cell.reward_value) * factor;
        items.push_back({cell.reward_id, value, NumberExtensions::ToSpaceSeparatedString(value)});
    }
    return items;
}

engine::task<std::pair<std::string, std::int64_t>> slot_wheel_controller::set_rewards_and_wait(int factor) {
    m_run_btn.set_active(true);
    m_running_root.set_active(false);
    // Without `auto_run` this completes when `on_run_btn_press` raises the flag, so it waits as
    // long as the player does not tap.
    co_return co_await m_wheel_controller->set_rewards_and_wait(
        items_of(factor), m_data_provider->get_wheel_reward_index(), true, true, false);
}

engine::task<> slot_wheel_controller::on_run_btn_press() {
    // Hiding the button is also the lock against a second turn, since the click handler in `play`
    // ignores a button that is not active.
    m_run_btn.set_active(false);
    m_running_root.set_active(true);
    co_await m_wheel_controller->rotate_and_generate_reward();
    m_wheel_controller->m_is_reward_ready = true;
}

engine::task<std::pair<std::string, std::int64_t>> slot_wheel_controller::play(int factor) {
    // Bound at each showing: the last one's `disappear` cancelled the subscriptions.
    m_subscriptions.cancel();
    on_click(m_run_btn, [this] {
        if (m_run_btn.is_active())
            start(on_run_btn_press());
    });
    // Filled before it comes up, so that its first frame shows every sector's prize.
    m_wheel_controller->fill(items_of(factor), m_data_provider->get_wheel_reward_index(), true);
    co_await appear();
    const auto prize = co_await set_rewards_and_wait(factor);
    const auto popup = window<slot_wheel_reward_popup>();
    popup->init(*m_data_provider);
    // The wheel stays up behind the popup and goes once the prize has been collected.
    co_await popup->show_and_wait(prize.first, prize.second, true, true);
    co_await disappear();
    co_return prize;
}

std::string slot_wheel_reward_popup::text_of(std::string_view item_id, std::int64_t value,
                                             std::string_view energy_counted_key, bool is_energy) {
    // Spins and rolls are counted in the form their number takes: "1 Spin", "2 Spins".
    if (is_energy || item_id == "energy")
        return localization::counted(energy_counted_key, value, NumberExtensions::ToSpaceSeparatedString(value));
    // The chips are named as the rules name them, in the form of their count.
    const char* counted = item_id == "bitchip" ? "BIT_CHIPS_COUNTED"
                          : item_id == "ether" ? "ETHERCHIPS_COUNTED"
                          : item_id == "coins" ? "POWER_CRYSTALS_COUNTED"
                                               : nullptr;
    if (counted)
        return localization::counted(counted, value, NumberExtensions::ToSpaceSeparatedString(value));
    if (item_id == "time_warp_express" || item_id == "time_warp") {
        const std::string name = localization::localize("TIME_WARP_EXPRESS");
        // The count is added from two on: 1 gives the bare name, 3 gives the name followed by
        // "x3".
        return value >= 2 ? fmt::format("{} x{}", name, value) : name;
    }
    if (item_id == "gold")
        return localization::counted("MIND_CRYSTALS_COUNTED", value, NumberExtensions::ToSpaceSeparatedString(value));
    return fmt::format("{}", value);
}

void slot_wheel_reward_popup::set_reward(std::string_view item_id, std::int64_t value, bool allow_ad,
                                         bool allow_chip_animation) {
    m_allow_ad = allow_ad;
    std::string icon =
        m_data_provider ? slot_item_view::icon_of(*m_data_provider, item_id, static_cast<int>(value)) : std::string();
    // The game's picture is the fallback when the event has none. If neither is found, the image
    // is left as it was.
    if (icon.empty())
        if (const data::reward_mapping* mapping =
                data::rewards_mediator::instance().registry().get_reward_mapping(item_id))
            icon = mapping->icon;
    if (!icon.empty())
        m_icon.set_source(icon);
    m_is_bitchip = allow_chip_animation && item_id == "bitchip";
    if (m_data_provider)
        m_value.set_text(
            text_of(item_id, value, m_data_provider->energy_counted_key(), m_data_provider->is_energy_item(item_id)));
    else
        m_value.set_text(text_of(item_id, value));
}

engine::task<> slot_wheel_reward_popup::show_and_wait(std::string item_id, std::int64_t value, bool allow_ad,
                                                      bool allow_chip_animation, bool another_follows) {
    // The turn is held until the coroutine ends, and the prize is filled in after it is obtained,
    // so a call that has to wait does not overwrite a prize on show. The id is passed by value
    // because it must survive this suspension.
    const auto turn = co_await take_turn();
    set_reward(item_id, value, allow_ad, allow_chip_animation);
    m_is_closing = false;
    self().set("chipFlight", false);
    // The collect button hears a tap from the first frame of the growing in.
    co_await appear_and_first_click(m_gather_btn);
    // Raised right at the tap, ahead of the chip flight and the ad, so that the owner can go on
    // with its payout meanwhile.
    m_is_closing = true;
    if (!m_is_bitchip && !m_allow_ad) {
        // What follows comes in at once: the next prize of a set in this popup, or another popup over this one as it
        // goes.
        if (!another_follows)
            start(disappear());
        co_return;
    }
    // The chips fly to the bar before the popup goes.
    if (m_is_bitchip)
        self().set("chipFlight", true);
    co_await engine::wait_seconds(m_is_bitchip ? c_close_bitchip_timeout : c_close_timeout);
    if (m_allow_ad)
        co_await ads::instance().watch_interstitial_if_needed_and_wait_async("crypto wheel");
    co_await disappear();
}

} // namespace orvanta
