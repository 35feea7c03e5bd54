/*
 * Shows what a spin won on a card and, for a chip win, streams chip icons into the progress bar. A
 * new reward first hides the old one; then a coroutine waits briefly, fills and animates the card,
 * and goes on into the chip stream. The stream clones a template chip for each launch, and each
 * chip destroys itself after its path and fade. The caller's callback is emptied as it is taken,
 * so that it runs once, when the first chip is done. The reward wheel's tweener uses the same
 * stream with its own count and timing.
 */
#include "events/slot/slot_reward_panel.h"

#include "engine/tween.h"
#include "events/big/big_event_provider_interfaces.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"

#include <array>
#include <memory>
#include <string>

namespace orvanta::slot {

namespace {

const engine::audio_clip c_coin_fly_sound("sound/slot_chip_fly");

struct stream_pace {
    int count;
    float delay;
};

/// Ids 9 to 15 are the chip combinations; every other id streams as the first column.
constexpr std::array<stream_pace, 8> c_pace = {{
    {5, 0.2f},
    {8, 0.15f},
    {8, 0.15f},
    {15, 0.1f},
    {15, 0.1f},
    {8, 0.15f},
    {15, 0.1f},
    {25, 0.065f},
}};

// The table starts with the entry for all other ids, so id 9 reads index 1 and id 15 reads index
// 7. For 15 that is 25 chips at 0.065 s, the last one leaving 1.56 s after the first.
stream_pace pace_of(int combination_id) {
    return combination_id >= 9 && combination_id <= 15 ? c_pace[combination_id - 8] : c_pace[0];
}

} // namespace

engine::task<> fly_chips(chip_stream stream, engine::image icon, engine::node parent, engine::node middle,
                         engine::node target, std::function<void()> on_first_arrived) {
    if (stream.start_delay > 0)
        co_await engine::wait_seconds(stream.start_delay);
    // Shared, because each chip's completion handler holds a copy, and the first to finish must
    // empty it for all the others.
    const auto first = std::make_shared<std::function<void()>>(std::move(on_first_arrived));
    const engine::node blueprint = parent.child("m_chip_template");
    const auto centre_in_parent = [&parent](const engine::node& of) { return of.bounds_in(parent).center(); };
    for (int i = 0; i < stream.count; ++i) {
        const engine::image chip = blueprint.clone(parent);
        // Half the size is taken off each point below, so that the chip's centre and not its
        // corner follows the path.
        const engine::vec2 half = chip.size() * 0.5f;
        chip.set_source(icon.source());
        chip.set_position(centre_in_parent(icon) - half);
        chip.set_scale(1);
        chip.set_active(true);
        sounder2::instance().play(c_coin_fly_sound);
        engine::tween::sequence(chip)
            .append(engine::tween::path(chip, {centre_in_parent(middle) - half, centre_in_parent(target) - half},
                                        stream.flight_time)
                        .with_ease(engine::ease::linear))
            .append(engine::tween::fade(chip, 0, slot_reward_panel::c_bitcoins_tweens_fade_time))
            .on_complete([chip, first] {
                if (*first)
                    std::exchange(*first, {})();
                chip.destroy();
            })
            .on_kill([chip] { chip.destroy(); });
        // No wait follows the last chip, so the task ends when that chip leaves, not when it
        // lands.
        if (i + 1 < stream.count)
            co_await engine::wait_seconds(stream.delay);
    }
}

int slot_reward_panel::get_bitchip_tweens_count(int combination_id) {
    return pace_of(combination_id).count;
}

float slot_reward_panel::get_bitchip_spawn_delay(int combination_id) {
    return pace_of(combination_id).delay;
}

std::string slot_reward_panel::icon_of(std::string_view item_id) const {
    return m_data_provider ? m_data_provider->get_item_icon(item_id) : std::string();
}

void slot_reward_panel::hide() {
    // Stopped first: an announcement still in its opening wait would otherwise show the card again
    // after it was cleared.
    m_announcing.stop();
    clear_card();
}

void slot_reward_panel::clear_card() {
    m_big_win = false;
    engine::tween::kill_all(m_card);
    m_card.set_active(false);
    m_rays.set_active(false);
}

void slot_reward_panel::set_reward(slot_combination kind, std::int64_t value, int combination_id,
                                   std::function<void()> on_first_chip) {
    hide();
    m_on_first_bitchip_reached_progress = std::move(on_first_chip);
    m_announcing = start(announce(kind, value, combination_id));
}

engine::task<> slot_reward_panel::announce(slot_combination kind, std::int64_t value, int combination_id) {
    co_await engine::wait_seconds(c_animator_hide_duration_sec);
    using enum slot_combination;
    const auto text_and_icon = [&]() -> std::pair<std::string, std::string> {
        switch (kind) {
        case add_gold: return {std::to_string(value), icon_of("gold")};
        case add_energy: return {std::to_string(value), icon_of("energy")};
        case add_timewarp:
            return {localization::localize("TIME_WARP_EXPRESS") + " x" + std::to_string(value), icon_of("time_warp")};
        case add_bitchip: return {NumberExtensions::ToSpaceSeparatedString(value), icon_of("bitchip")};
        case run_hacker_minigame: return {localization::localize("SLOT_MINIGAME"), icon_of("hacker")};
        case run_wheel_minigame: return {localization::localize("SLOT_WHEEL"), icon_of("casino")};
        case none: break;
        }
        return {};
    };
    // After an empty spin the card stays hidden, as set_reward left it.
    if (kind == none)
        co_return;
    const auto [text, icon] = text_and_icon();
    m_value.set_text(text);
    // Without an icon the card keeps its previous picture, for example when no data provider is
    // set.
    if (!icon.empty())
        m_icon.set_source(icon);
    m_big_win = kind == add_bitchip && combination_id == c_bigwin_combination_id;
    m_card.set_active(true);
    m_rays.set_active(m_big_win);
    m_card.set_scale(0.6f);
    m_card.set_opacity(0);
    engine::tween::fade(m_card, 1, 0.15f);
    engine::tween::scale(m_card, m_big_win ? 1.15f : 1, m_big_win ? 0.5f : 0.3f).with_ease(engine::ease::out_back);
    if (kind != add_bitchip)
        co_return;
    // For a big win the first chip leaves 2.25 s after the card appears, flies for 0.25 s and
    // fades for 0.1 s, so the callback comes at about 2.6 s.
    chip_stream stream{.count = get_bitchip_tweens_count(combination_id),
                       .delay = get_bitchip_spawn_delay(combination_id),
                       .start_delay = m_big_win ? c_bitcoins_tweens_start_delay_big_win : c_bitcoins_tweens_start_delay,
                       .flight_time = c_bitcoins_tweens_transition_time};
    co_await fly_chips(stream, m_icon, m_spawn_parent, m_transition_mid1, m_transition_target, [this] {
        if (m_on_first_bitchip_reached_progress)
            std::exchange(m_on_first_bitchip_reached_progress, {})();
    });
}

void slots_bitchip_tweener::spawn_tweens(float start_delay, std::function<void()> on_first_arrived) {
    start(fly_chips({.count = m_count, .delay = m_delay, .start_delay = start_delay, .flight_time = m_duration}, m_icon,
                    m_spawn_parent, m_transition_mid, m_transition_target, std::move(on_first_arrived)));
}

} // namespace orvanta::slot
