#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/widgets.h"

#include <cstdint>
#include <string>

/// The two rows of the shop's free gift, of which it shows one. They only show; the shop binds their buttons.
namespace orvanta {

class free_time_warp_row : public engine::component {
public:
    static constexpr auto c_template = "ui/shop/free_warp_row";

    void play_shine_animation() const { m_animator.play("Shine_anim"); }

    engine::button m_buy_button = bind("m_buy_button");
    engine::button m_use_button = bind("m_free_button");

protected:
    free_time_warp_row(const char* picture, std::int64_t warp_seconds);

    void update_worth() const;
    /// No key hides the countdown.
    void show_countdown(const char* key, std::int64_t end_time) const;
    void update_button(const char* key, bool interactable) const;

private:
    std::int64_t m_warp_seconds;
    engine::animator m_animator = bind("m_animator");
    engine::label m_that_is_text = bind("m_desc_text");
    engine::label m_next_ready_text = bind("m_next_ready_text");
    engine::label m_button_text = m_buy_button.child("caption");
};

/// A short warp for an ad, a few times a day.
class ad_time_warp_item : public free_time_warp_row {
public:
    ad_time_warp_item();

private:
    void on_update() override { update_impl(); }
    void update_impl() const;

    engine::label m_free_count_text = bind("m_free_count_text");
    engine::label m_ads_remaining_text = bind("m_ads_remaining_text");
};

/// A short warp for nothing, every few hours.
class free_gift_time_warp_item : public free_time_warp_row {
public:
    free_gift_time_warp_item();

private:
    void on_update() override { update_impl(); }
    void update_impl() const;
};

} // namespace orvanta
