#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <string>
#include <vector>

namespace orvanta {

/// The glow behind a reward's picture.
enum class smart_offers_reward_vfx_type { none, gold, multiplier, time_warp, investor_claims };

/// One thing that an offer holds, as the player reads it. An empty text is left out.
struct offer_reward {
    smart_offers_reward_vfx_type effect = smart_offers_reward_vfx_type::none;
    std::string icon;
    std::string title;
    /// Struck out above the title, which is then highlighted.
    std::string former_title;
    /// In the corner of the picture.
    std::string multiplier;
    std::string description;
};

/// A reward as a picture over its amount.
class smart_offers_reward_item : public engine::component {
public:
    static constexpr auto c_template = "ui/offers/reward_tile";

    void init(const offer_reward& reward) const;

private:
    engine::node m_effect = bind("m_effect");
    engine::image m_icon = bind("m_icon");
    engine::label m_title = bind("m_title");
    engine::label m_former_title = bind("m_former_title");
    engine::label m_multiplier = bind("m_multiplier");
};

/// A reward as a whole line, with room for its description.
class standard_offer_reward_item : public smart_offers_reward_item {
public:
    static constexpr auto c_template = "ui/offers/reward_row";

    void init(const offer_reward& reward, bool use_content_animation) const;

private:
    engine::label m_description = bind("m_description");
};

/// The place in a window or a shop row where rewards are listed. Each call replaces what was there.
class offer_reward_list : public engine::component {
public:
    void show_rows(const std::vector<offer_reward>& rewards, bool animated = false);
    void show_tiles(const std::vector<offer_reward>& rewards);
    void clear();

private:
    template <class Item>
    engine::ref<Item> add_item();

    std::vector<engine::node> m_items;
};

} // namespace orvanta
