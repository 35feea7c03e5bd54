/*
 * Draws one selectable face of the profile's grid and the button that shows the player's current
 * avatar, both from what social_service holds. Each face keeps its state as flags on its own node,
 * which update_state refills from the service. Changes come back to the second widget as the
 * service's avatar_changed and avatar_unlocked events.
 */
#include "screens/meta/avatar_widgets.h"

#include "economy/avatars_model.h"
#include "foundation/reactive/button_extensions.h"
#include "online/social_service.h"

namespace orvanta {

avatar_button::avatar_button(const data::avatar_model& model) : m_avatar_model(model) {
    self().set_name(model.id);
    self().set("icon", model.icon);
    update_state();
}

const std::string& avatar_button::id() const {
    return m_avatar_model.id;
}

const std::string& avatar_button::hint_key() const {
    return m_avatar_model.hint_key;
}

bool avatar_button::is_current() const {
    return id() == social_service::instance().current_avatar_id();
}

void avatar_button::update_state() const {
    const social_service& social = social_service::instance();
    self().set("locked", !social.is_avatar_unlocked(id()));
    self().set("current", is_current());
    self().set("selected", false);
    // is_locked reads the "locked" flag back from the node, so that flag has to be set before this
    // line.
    m_new_mark.set_active(!is_locked() && social.is_avatar_new(id()));
    m_button.set_interactable(!is_current());
}

void avatar_button::set_selected(bool selected) const {
    self().set("selected", selected);
    // Neither the selected face nor the current one can be tapped; dropping a selection frees the
    // button unless the face is the current one.
    m_button.set_interactable(!selected && !is_current());
    mark_as_seen();
}

void avatar_button::mark_as_seen() const {
    // The visible mark doubles as the record that the service is still to be told, so repeated
    // calls report a face once.
    if (!m_new_mark.is_active())
        return;
    m_new_mark.set_active(false);
    social_service::instance().set_avatar_old(id());
}

void player_avatar_controller::on_create() {
    social_service& social = social_service::instance();
    m_new_notification.set_active(social.has_new_avatars());
    social.avatar_unlocked.subscribe(m_subscriptions, [this] { m_new_notification.set_active(true); });
    social.avatar_changed.subscribe(m_subscriptions, [this] { update_avatar(); });
    button_extensions::on_click(self(), m_subscriptions, [this] {
        m_new_notification.set_active(false);
        social_service::instance().set_has_new_avatars(false);
    });
    update_avatar();
}

void player_avatar_controller::update_avatar() const {
    const social_service& social = social_service::instance();
    m_icon.set_source(social.avatar_models().get_or_default(social.current_avatar_id()).icon);
}

} // namespace orvanta
