#pragma once

#include "foundation/ui/base_controller.h"

#include <string>

namespace orvanta {

namespace data {
struct avatar_model;
}

/// One face in the profile's grid. A new one stays new for one visit.
class avatar_button : public engine::component {
public:
    /// The models live for the whole run.
    explicit avatar_button(const data::avatar_model& model);

    const std::string& id() const;
    const std::string& hint_key() const;
    bool is_locked() const { return self().get_bool("locked"); }

    /// Also drops the selection.
    void update_state() const;
    void set_selected(bool selected) const;

    engine::button m_button = self();

private:
    void on_disable() override { mark_as_seen(); }
    bool is_current() const;
    void mark_as_seen() const;

    const data::avatar_model& m_avatar_model;
    engine::node m_new_mark = bind("m_new_mark");
};

/// On a button: the player's avatar, with a dot while there are new ones that they have not looked at.
class player_avatar_controller : public base_controller {
private:
    void on_create() override;
    void update_avatar() const;

    engine::image m_icon = bind("m_avatar");
    engine::node m_new_notification = bind("m_new_notification");
};

} // namespace orvanta
