#pragma once

#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/window_controller.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// One row of the promotions: a stage of the exchange, or the sister game.
class crosspromo_item : public base_controller {
public:
    /// The sister game has the stage `cross_promo::c_whole_event`. `on_started` asks for all rows to be reloaded.
    crosspromo_item(int stage, std::function<void()> on_started);

    bool is_exchange() const { return m_stage >= 0; }
    void load_item_state() const;

private:
    std::string event_id() const;
    void update_texts() const;
    void go() const;

    int m_stage;
    engine::button m_go_button = bind("m_go_button");
    engine::button m_verify_button = bind("m_verify_button");
    engine::button m_claim_button = bind("m_claim_button");
};

/// The panel of all promotions.
class crosspromos_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/online/promotions";
    static constexpr auto c_layer = controllers_holder::layer::panels;

    /// Which rows there are is decided now, so that a finished one does not vanish under the player's finger.
    crosspromos_controller();

    /// Ends when the window has slid in.
    engine::task<> show();
    engine::task<> hide();

private:
    void add_item(int stage);
    void reload_items() const;

    std::vector<engine::ref<crosspromo_item>> m_items;
};

/// Offers gold for trying our sister game.
class cross_promo_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/online/sister_game";

    engine::task<> show_and_wait();

private:
    engine::button m_play_button = bind("m_play_button");
};

/// Asks for the id of the player's exchange account.
class okx_verification_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/online/account_id";
    static constexpr std::size_t c_required_token_len = 18;

    /// Nothing when the player backs out.
    engine::task<std::optional<std::string>> show_and_wait();

private:
    void on_enable() override { on_update(); }
    void on_update() override;

    engine::button m_ok_btn = bind("m_ok");
    engine::button m_insert_btn = bind("m_insert_btn");
    engine::text_input m_input = bind("m_input");
};

} // namespace orvanta
