#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "events/slot/slots_model.h"
#include "foundation/ui/base_controller.h"

#include <cstdint>
#include <functional>

namespace orvanta {
class i_resource_icon_provider;
}

namespace orvanta::slot {

/// A stream of chip icons that fly from one place into the progress bar. It changes no state.
struct chip_stream {
    int count = 10;
    float delay = 0.1f;
    float start_delay = 0;
    float flight_time = 0.4f;
};

/// Flies copies of `icon` along a smooth path through `middle` into `target`, one after another, under `parent`.
/// `on_first_arrived` runs once, when the first chip has landed and faded.
engine::task<> fly_chips(chip_stream stream, engine::image icon, engine::node parent, engine::node middle,
                         engine::node target, std::function<void()> on_first_arrived);

/// The result of a spin above the machine: an icon, a value or a title, stronger for the big win. A chip win also
/// sends chips into the progress bar and says when the first one is there, so that the bar can start to fill.
class slot_reward_panel : public base_controller {
public:
    static constexpr float c_animator_hide_duration_sec = 1.0f / 6;
    static constexpr int c_bigwin_combination_id = 15;
    static constexpr float c_bitcoins_tweens_start_delay = 0.45f;
    static constexpr float c_bitcoins_tweens_start_delay_big_win = 2.25f;
    static constexpr float c_bitcoins_tweens_transition_time = 0.25f;
    static constexpr float c_bitcoins_tweens_fade_time = 0.1f;

    /// Shows the result and returns at once.
    void set_reward(slot_combination kind, std::int64_t value, int combination_id, std::function<void()> on_first_chip);
    void hide();
    /// Takes the last result off the screen; chips on their way fly on.
    void clear_card();

    static int get_bitchip_tweens_count(int combination_id);
    static float get_bitchip_spawn_delay(int combination_id);

    const i_resource_icon_provider* m_data_provider = nullptr;
    std::string shown_text() const { return m_value.text(); }
    bool is_big_win() const { return m_big_win; }

private:
    engine::task<> announce(slot_combination kind, std::int64_t value, int combination_id);
    std::string icon_of(std::string_view item_id) const;

    engine::image m_icon = bind("m_icon");
    engine::label m_value = bind("m_value");
    engine::node m_card = bind("m_card");
    engine::node m_rays = bind("m_rays");
    engine::node m_spawn_parent = bind("m_chips");
    engine::node m_transition_mid1 = bind("m_chip_middle");
    engine::node m_transition_target = bind("m_chip_target");
    std::function<void()> m_on_first_bitchip_reached_progress;
    engine::flow m_announcing;
    bool m_big_win = false;
};

/// The same kind of chip stream from a fixed icon, for chips won on the reward wheel.
class slots_bitchip_tweener : public base_controller {
public:
    void spawn_tweens(float start_delay, std::function<void()> on_first_arrived = {});

    int m_count = 10;
    float m_delay = 0.1f;
    float m_duration = 0.4f;

private:
    engine::image m_icon = bind("m_icon");
    engine::node m_spawn_parent = bind("m_chips");
    engine::node m_transition_mid = bind("m_chip_middle");
    engine::node m_transition_target = bind("m_chip_target");
};

} // namespace orvanta::slot
