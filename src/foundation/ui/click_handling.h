#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/stream.h"

#include <functional>
#include <optional>

namespace orvanta {

/// On a TouchArea over the whole screen: lets taps reach one control and swallows the others.
class click_filter_helper : public engine::component {
public:
    click_filter_helper();

    /// An empty node blocks every tap.
    void set_acceptable_object(const engine::node& control);
    const engine::node& acceptable_object() const { return m_acceptable_object; }

    /// Without filtering, a tap anywhere counts as one on the acceptable object.
    bool m_do_filtering = true;

private:
    engine::node m_acceptable_object;
};

class button_on_pointer_click : public engine::component {
public:
    button_on_pointer_click();

    empty_stream on_pointer_click;
};

/// On a price button: gold while the player can pay, slate, as out of reach, while not. It stays open to taps, which
/// are to say what is missing.
class price_reach : public engine::component {
public:
    explicit price_reach(std::function<bool()> affordable);

private:
    void on_update() override;

    std::function<bool()> m_affordable;
    std::optional<bool> m_shown;
};

/// On a TouchArea around a rich label: opens the link under a tap.
class text_link_opener : public engine::component {
public:
    text_link_opener();
};

} // namespace orvanta

namespace duskmoor2 {

/// Calls an action on a press and release without a drag.
class click_proxy : public engine::component {
public:
    click_proxy();

    std::function<void()> on_click;
};

} // namespace duskmoor2
