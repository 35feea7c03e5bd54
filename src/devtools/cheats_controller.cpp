/*
 * Fills a scrolling list with clones of four row templates and keeps their labels current. The row
 * methods go through `add_row`, which records each clone for removal at the next opening and, if
 * it has a text function, puts it in `m_rows` for `on_update` to refresh. Click handlers live in
 * `m_subscriptions`.
 */
#include "devtools/cheats_controller.h"

#include "foundation/reactive/button_extensions.h"

#include <utility>

namespace orvanta {

engine::task<> cheats_controller::show_and_wait() {
    const auto turn = co_await take_turn();
    for (const engine::node& item : std::exchange(m_game_object_list, {}))
        item.destroy();
    // These labels belong to the nodes just destroyed, and `on_update` would go on writing to
    // them.
    m_rows.clear();
    for (const engine::node& row_template :
         {m_button_item_template, m_text_item_template, m_tiny_text_item_template, m_empty_space_item_template})
        row_template.set_active(false);

    // Has to come before `build_rows`, which adds the new rows' handlers to the same set.
    m_subscriptions.cancel();
    build_rows();
    engine::scroll_view(bind("m_list")).set_scrolled(0);
    co_await appear();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
}

engine::node cheats_controller::add_row(const engine::node& row_template, std::function<std::string()> get_text_func) {
    const engine::node item = m_game_object_list.emplace_back(row_template.clone());
    // The size already includes this row, so the first is "m_row_1"; empty spaces are counted too.
    item.set_name("m_row_" + std::to_string(m_game_object_list.size()));
    if (get_text_func) {
        const engine::label text(item);
        // The first text is set here, before the function is moved into `m_rows`, so the row
        // doesn't show the template's text until the next update.
        text.set_text(get_text_func());
        m_rows.push_back({text, std::move(get_text_func)});
    }
    return item;
}

void cheats_controller::add_text(std::function<std::string()> get_text_func) {
    add_row(m_text_item_template, std::move(get_text_func));
}

void cheats_controller::add_tiny_text(std::function<std::string()> get_text_func) {
    add_row(m_tiny_text_item_template, std::move(get_text_func));
}

void cheats_controller::add_button(std::function<std::string()> get_text_func, std::function<void()> on_click) {
    const engine::button item = add_row(m_button_item_template, std::move(get_text_func));
    button_extensions::on_click(item, m_subscriptions, std::move(on_click));
}

void cheats_controller::add_empty_space() {
    add_row(m_empty_space_item_template, {});
}

void cheats_controller::on_update() {
    for (const row& shown : m_rows)
        shown.text.set_text(shown.get_text_func());
}

} // namespace orvanta
