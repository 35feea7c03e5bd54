/*
 * Keeps the table that turns a big event's type into its names, model path, round functions and
 * window functions, so that shared code can work through a row without knowing the event's
 * classes. Small templates produce one plain function per provider or window class, and the rows
 * store pointers to them. Lookups reach the two built-in rows by fixed position and search for a
 * row that a test appended. The table is a function-local static, built on first use.
 */
#include "events/big/big_event_kinds.h"

#include "app/config/big_event_params.h"
#include "app/config/config.h"
#include "events/big/enter_big_event_controller.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_tutorials_controller.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <type_traits>

namespace orvanta {
namespace {

/// The event's own class of model, as its provider keeps it.
template <class Provider>
using model_of = std::remove_cvref_t<decltype(std::declval<const Provider&>().model())>;

// The provider names its own type through `c_type`, and the row of that type supplies the model
// path. The table stores only this function's address, so the lookup runs when a round is made,
// after the table has been built.
template <class Provider>
std::unique_ptr<big_event_data_provider_base> make_live(std::int64_t start_time, bool allow_scripted_plays) {
    auto provider = std::make_unique<Provider>(model_of<Provider>::load(big_event_kind_of(Provider::c_type).model_path),
                                               start_time);
    provider->set_allow_predefined_rolls(allow_scripted_plays);
    return provider;
}

// Reads the same model as `make_live` but calls the constructor without a start time, and leaves
// the scripted-plays setting untouched.
template <class Provider>
std::unique_ptr<big_event_data_provider_base> make_display_only() {
    return std::make_unique<Provider>(model_of<Provider>::load(big_event_kind_of(Provider::c_type).model_path));
}

// Only addresses are taken here, so building the table loads no model and touches no saved round.
// A provider that lacks one of these static functions, or has it with another signature, fails to
// compile.
template <class Provider>
constexpr big_event_round_factory round_of() {
    return {.make_live = make_live<Provider>,
            .make_display_only = make_display_only<Provider>,
            .does_state_exist = Provider::does_state_exist,
            .try_capture_and_erase_expired_state = Provider::try_capture_and_erase_expired_state,
            .apply_schedule_duration_to_saved_state = Provider::apply_schedule_duration_to_saved_state};
}

// Serves both the event window and its entry popup; the task ends only after `show_and_wait` has.
template <class Window>
engine::task<> show_window() {
    co_await window<Window>()->show_and_wait();
}

// Does nothing when there is no popup holder or the window has not been built, so it can be called
// at any time without creating one.
template <class Window>
void reset_window() {
    if (const auto holder = popups2::instance())
        if (const auto built = holder->existing<Window>())
            built->reset_state(false);
}

template <class Window, class Entry>
constexpr big_event_screens screens_of() {
    return {.open_window = show_window<Window>,
            .is_window_open = is_window_shown<Window>,
            .show_entry = show_window<Entry>,
            .is_entry_shown = is_window_shown<Entry>,
            .reset_window = reset_window<Window>};
}

// A deque, because appending to it leaves references to existing elements valid: pointers handed
// out by the lookups survive a test adding a row. The slot row must stay first and the dice row
// second, since `find_big_event_kind` indexes them by position.
std::deque<big_event_kind>& kinds() {
    static std::deque<big_event_kind> rows = {
        big_event_kind{.type = big_event_type::slot,
                       .name = "slot",
                       .state_save_key = "slot_event_save_data",
                       .leaderboard_template_id = "slot_event_leaderboard",
                       .model_path = "data/slots_model",
                       .names = {slot::slots_model::c_bitchip_id, slot::slots_model::c_shop_pack_4_payer_id,
                                 slot::slots_model::c_shop_pack_4_non_payer_id,
                                 slot::slots_model::c_shop_pack_id_prefix, slot::slots_model::c_shop_ads_pack_id,
                                 slot::slots_model::c_event_action_group, "SLOT_",
                                 slot::slots_model::c_coupon_offer_localization_id,
                                 slot::slots_model::c_coupon_offer_shop_banner_localization_id, nullptr},
                       .reports = mmp::slot,
                       .energy_counted_key = "SLOT_SPINS_COUNTED",
                       .side_button_name = "m_slot_event",
                       .reset_data_label = "Reset all Slot event data",
                       .round = round_of<slot::slots_data_provider>(),
                       .screens = screens_of<slot::slot_event_controller, enter_slot_event_controller>(),
                       .tutorial_hand_icon = nullptr},
        big_event_kind{.type = big_event_type::dice,
                       .name = "dice",
                       .state_save_key = "dice_event_save_data",
                       .leaderboard_template_id = "dice_event_leaderboard",
                       .model_path = "data/dice_model",
                       .names = {dice::dice_model::c_etherchip_id, dice::dice_model::c_shop_pack_4_payer_id,
                                 dice::dice_model::c_shop_pack_4_non_payer_id, dice::dice_model::c_shop_pack_id_prefix,
                                 dice::dice_model::c_shop_ads_pack_id, dice::dice_model::c_event_action_group, "DICE_",
                                 dice::dice_model::c_coupon_offer_localization_id,
                                 dice::dice_model::c_coupon_offer_shop_banner_localization_id,
                                 dice::dice_model::c_dice_id},
                       .reports = mmp::dice,
                       .energy_counted_key = "DICE_ROLLS_COUNTED",
                       .side_button_name = "m_dice_event",
                       .reset_data_label = "Reset all dice event data",
                       .round = round_of<dice::dice_data_provider>(),
                       .screens = screens_of<dice::dice_event_controller, enter_dice_event_controller>(),
                       .tutorial_hand_icon = dice::dice_tutorials_controller::c_dice_cursor_sprite},
    };
    return rows;
}

} // namespace

const std::deque<big_event_kind>& big_event_kinds() {
    return kinds();
}

// The switch has no default, so a value outside the enumerators falls through to the search below
// it. A new built-in type needs its own case, with an index that matches its place in `kinds()`.
const big_event_kind* find_big_event_kind(big_event_type type) {
    switch (type) {
    case big_event_type::undefined: return nullptr;
    case big_event_type::slot: return &kinds()[0];
    case big_event_type::dice: return &kinds()[1];
    }
    // A kind that only a test adds.
    const auto found = std::ranges::find(kinds(), type, &big_event_kind::type);
    return found != kinds().end() ? &*found : nullptr;
}

// Always returns a usable reference: an unknown type or `undefined` is logged and gets the slot
// row. Callers that must tell "no such kind" apart should use `find_big_event_kind` and check for
// null.
const big_event_kind& big_event_kind_of(big_event_type type) {
    if (const big_event_kind* kind = find_big_event_kind(type))
        return *kind;
    debug::error("big_event_kind_of: no kind for type {}", static_cast<int>(type));
    return kinds()[0];
}

// The schedule half is passed on at every call, while the row is appended only if its type has
// none yet. A second call with the same type therefore keeps the first row.
void add_big_event_kind_for_tests(const big_event_kind& kind, const big_event_schedule_kind& schedule) {
    add_big_event_schedule_kind_for_tests(schedule);
    if (find_big_event_kind(kind.type) == nullptr)
        kinds().push_back(kind);
}

} // namespace orvanta
