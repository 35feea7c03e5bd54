/*
 * Polls the notifier about ten times a second and switches the badge node to match. The
 * comma-separated names are split once, on construction, and each refresh asks about them anew.
 */
#include "economy/changes_notifier_helper.h"

#include "economy/logic.h"
#include "economy/shorthands.h"
#include "foundation/text/strings.h"

#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

constexpr float c_refresh_seconds = 0.1f;

bool any_changed(const std::vector<std::string>& names) {
    // Without a loaded economy no name counts as changed, so the badge is hidden.
    const auto& economy = application::instance().m_logic;
    return economy && std::ranges::any_of(
                          names, [&](const std::string& name) { return economy->m_changes_notifier.is_changed(name); });
}

} // namespace

changes_notifier_helper::changes_notifier_helper(engine::node badge, std::string_view changes_name,
                                                 std::string_view disable_changes_name)
    : m_controlled_object(std::move(badge)),
      m_names(strings::split(changes_name, ",")),
      m_disable_names(strings::split(disable_changes_name, ",")) {}

void changes_notifier_helper::on_create() {
    // Sets the badge at once instead of leaving it as it was until the first interval has passed.
    refresh();
}

void changes_notifier_helper::on_update() {
    m_timer += engine::clock::delta();
    if (m_timer > c_refresh_seconds) {
        m_timer = 0;
        refresh();
    }
}

void changes_notifier_helper::refresh() const {
    m_controlled_object.set_active(any_changed(m_names) && !any_changed(m_disable_names) &&
                                   logic::is_starting_tutorial_finished());
}

} // namespace orvanta
