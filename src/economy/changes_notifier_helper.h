#pragma once

#include "engine/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// Shows a badge while one of its names counts as changed, none of the suppressing names does and the first tutorial
/// is over. Put it on the badge's parent: on the badge itself it would stop looking once the badge is hidden.
class changes_notifier_helper : public engine::component {
public:
    /// Both lists are separated by commas, without blanks.
    changes_notifier_helper(engine::node badge, std::string_view changes_name,
                            std::string_view disable_changes_name = {});

private:
    void on_create() override;
    void on_update() override;
    void refresh() const;

    engine::node m_controlled_object;
    std::vector<std::string> m_names;
    std::vector<std::string> m_disable_names;
    float m_timer = 0;
};

} // namespace orvanta
