#pragma once

#include "engine/in_turn.h"
#include "foundation/reactive/variable.h"
#include "foundation/ui/window_controller.h"

#include <functional>
#include <string_view>
#include <vector>

namespace orvanta {

/// The player's switches, the language, the ways to reach us and the player's id.
class settings_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/settings";

    /// Ends after the popup has closed and an interstitial has had its chance.
    engine::task<> show_and_wait();
    /// Shows only the rows that apply, so that a popup drawn unseen ahead has the height of its showing.
    bool prepare(int part) override;

private:
    void bind_switch(std::string_view name, toggle_variable& value);
    void bind_links();
    /// The way outs that are offered, and the player's id once it is known.
    void show_what_applies();
    /// Such a button closes the popup; `show_what_applies` says whether it is there.
    void bind_way_out(std::string_view name, std::function<void()> action);

    engine::button m_close_button = bind("m_close");
    engine::label m_user_id = bind("m_user_id");
    engine::node m_copied = bind("m_copied");
};

/// Lists the languages, each in its own words.
class language_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/language";

    engine::task<> show_and_wait();

private:
    /// Makes the row of the next language; false when every language has one.
    bool make_next_item();

    engine::button m_close_button = bind("m_close");
    engine::node m_language_button_template = bind("m_language_button_template");
    std::vector<engine::node> m_items;
    /// A name in a script of its own loads a font in the frame that first lays it out, so the rows come one a frame.
    engine::in_turn m_making;
};

} // namespace orvanta
