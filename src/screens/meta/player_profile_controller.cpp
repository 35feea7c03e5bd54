/*
 * Runs the profile window, where the player edits a nick, copies the id and picks an avatar.
 * show() renews the handlers and calls prepare, which fills the fields and starts making the
 * faces. A tap on an unlocked face only selects it; the choice reaches social_service when the
 * save button is pressed. A tap on a locked face shows a hint instead, which on_update fades once
 * the grid is scrolled far enough.
 */
#include "screens/meta/player_profile_controller.h"

#include "economy/avatars_model.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/ui/notices.h"
#include "online/social_service.h"
#include "platform/device.h"
#include "screens/main/disasters_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {
namespace {

constexpr float c_hint_stay_seconds = 4;
constexpr float c_scroll_that_hides_hint = 0.125f;

social_service& social() {
    return social_service::instance();
}

} // namespace

player_profile_controller::player_profile_controller() : window_controller(window_slide_animators) {
    // Any edit makes the nick unanswered again, so the next end of editing is sent; a second end
    // without a new edit is ignored.
    m_name_input.on_edited().add([this] { m_is_nick_answered = false; });
    m_name_input.on_finished().add([this] { on_nick_entered(); });
}

engine::task<> player_profile_controller::show() {
    m_subscriptions.cancel();
    on_click(bind("m_close"), [this] { engine::start(hide()); });
    on_click(m_save_button, [this] { save_avatar(); });
    on_click(bind("m_edit_name_button"), [this] {
        // Tapping this button opens a new edit as well, so its end is answered even if no letter
        // was changed.
        m_is_nick_answered = false;
        m_name_input.set_focused(true);
    });
    on_click(bind("m_copy_id_button"), [this] {
        platform::device::copy_to_clipboard(social().user_id());
        notices::tell(m_notice, "PROFILE_ID_COPIED");
    });

    m_notice.set_active(false);
    m_hint_root.set_active(false);
    prepare_all();
    co_await appear();
}

bool player_profile_controller::prepare(int part) {
    if (part > 0)
        return false;
    m_name_input.set_text(social().user_nick());
    m_player_id.set_text(social().user_id());
    bind("m_id_row").set_active(!social().user_id().empty());
    // A window made in this frame is first drawn in the next, which makes the other half of the faces in view.
    const bool shared = is_made_in_this_frame();
    // Of 15 faces, a window made in this frame makes 7 now and leaves steps of 8 for later; an
    // older window makes up to 15 now and then 3 at a time. Faces already made are subtracted, so
    // a later showing with 15 or more makes none at once.
    const int at_once = shared ? c_avatars_at_once / 2 : c_avatars_at_once;
    // A run still going is left alone and continues from the faces it has.
    if (!m_making.is_making())
        m_making.make(std::max(0, at_once - static_cast<int>(std::ssize(m_avatars))),
                      shared ? c_avatars_at_once - at_once : c_avatars_per_frame,
                      [this] { return make_next_avatar(); });
    // New faces set their state in their constructor; this refreshes those of earlier showings and
    // drops a choice that was not saved.
    update_avatars_state();
    return true;
}

bool player_profile_controller::make_next_avatar() {
    const auto& models = social().avatar_models().avatars;
    if (m_avatars.size() >= models.size())
        return false;
    // The number of faces made is also the index of the next model, and it is read before the new
    // face is added. Faces must therefore stay in the order of the models, with none removed.
    const auto avatar =
        m_avatars.emplace_back(bind("m_avatar_template").clone().add<avatar_button>(models[m_avatars.size()]));
    button_extensions::listen(avatar->m_button, [this, avatar] { on_avatar_click(*avatar); });
    return true;
}

engine::task<> player_profile_controller::hide() {
    // Leaving the field ends the edit, so a nick that was typed is not lost.
    m_name_input.set_focused(false);
    disasters_controller::instance()->on_sliding_window_self_closed();
    co_await disappear();
}

void player_profile_controller::on_update() {
    // A hint shown at progress 0.5 stays between 0.375 and 0.625. The negative value set below
    // makes the fade start once, not in every frame.
    if (m_start_hint_pos < 0 || std::abs(m_scroll_rect.progress() - m_start_hint_pos) <= c_scroll_that_hides_hint)
        return;
    m_start_hint_pos = -1;
    notices::fade_out(m_hint_root);
}

void player_profile_controller::on_nick_entered() {
    // The flag is set before the focus is dropped, so if that ends the edit again, the second call
    // returns here.
    if (std::exchange(m_is_nick_answered, true))
        return;
    m_name_input.set_focused(false);
    engine::start(change_nick(m_name_input.text()));
}

// The nick is taken by value, since the coroutine keeps its own copy while it waits for the
// service.
engine::task<> player_profile_controller::change_nick(std::string nick) {
    const bool taken = co_await social().update_user_nick(std::move(nick));
    // A refused nick is replaced in the field by the one the service still holds.
    if (!taken)
        m_name_input.set_text(social().user_nick());
    notices::tell(m_notice, taken ? "PROFILE_NAME_CHANGED" : "PROFILE_WRONG_NAME", taken);
}

void player_profile_controller::on_avatar_click(const avatar_button& tapped) {
    m_name_input.set_focused(false);
    if (tapped.is_locked())
        return show_unlock_avatar_hint(tapped);

    m_hint_root.set_active(false);
    // The old choice is dropped before the new one is set. At first it is the current avatar,
    // whose button stays off because set_selected checks for that too.
    for (const auto& avatar : m_avatars)
        if (avatar->id() == m_selected_avatar_id)
            avatar->set_selected(false);
    tapped.set_selected(true);
    m_selected_avatar_id = tapped.id();
    m_save_button.set_interactable(true);
}

void player_profile_controller::save_avatar() {
    m_name_input.set_focused(false);
    social().set_current_avatar_id(m_selected_avatar_id);
    // Must follow the change in the service: it reads the current avatar from there to mark the
    // faces, and turns the save button off until another face is chosen.
    update_avatars_state();
    notices::tell(m_notice, "PROFILE_AVATAR_CHANGED");
}

void player_profile_controller::update_avatars_state() {
    for (const auto& avatar : m_avatars)
        avatar->update_state();
    m_selected_avatar_id = social().current_avatar_id();
    m_avatar_icon.set_source(social().avatar_models().get_or_default(m_selected_avatar_id).icon);
    m_save_button.set_interactable(false);
}

void player_profile_controller::show_unlock_avatar_hint(const avatar_button& locked) {
    engine::label(m_hint_root).set_key(locked.hint_key());
    notices::show_for(m_hint_root, c_hint_stay_seconds);
    m_start_hint_pos = m_scroll_rect.progress();

    const engine::node holder = m_hint_root.parent();
    const engine::vec2 size = m_hint_root.size();
    const engine::vec2 room = holder.size() - size;
    // The hint is centred on the face but kept inside the holder. In a holder 600 wide, a hint of
    // 200 over a face centred at 50 would start at -50 and is moved to 0; at 580 it would start at
    // 480 and stops at 400. A hint larger than its holder gives negative room, which is raised to
    // 0 because std::clamp needs its bounds in order.
    const engine::vec2 centre = locked.self().bounds_in(holder).center();
    m_hint_root.set_position({std::clamp(centre.x - size.x / 2, 0.0f, std::max(room.x, 0.0f)),
                              std::clamp(centre.y + size.y / 3, 0.0f, std::max(room.y, 0.0f))});
}

} // namespace orvanta
