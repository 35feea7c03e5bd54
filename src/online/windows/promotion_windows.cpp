#include "online/windows/promotion_windows.h"

#include "foundation/localization/localization.h"
#include "foundation/ui/main_screen.h"
#include "online/cross_promo.h"
#include "online/windows/promotion_actions.h"
#include "platform/device.h"

#include <algorithm>

namespace orvanta {
namespace {

using namespace cross_promo_config;

engine::task<> ask_for_account_and_verify() {
    if (const auto account_id = co_await window<okx_verification_controller>()->show_and_wait())
        engine::start(promotion_actions::verify_exchange_account(*account_id));
}

std::size_t count_characters(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

crosspromo_item::crosspromo_item(int stage, std::function<void()> on_started) : m_stage(stage) {
    self().set_name(is_exchange() ? fmt::format("okx_{}", stage) : vorrinth_cross_promo_id);
    self().set("stage", stage);
    on_click(m_go_button, [this, on_started = std::move(on_started)] {
        go();
        on_started();
    });
    on_click(m_verify_button, [] {
        if (!is_window_shown<okx_verification_controller>())
            engine::start(ask_for_account_and_verify());
    });
    on_click(m_claim_button, [this] {
        engine::start(is_exchange() ? promotion_actions::claim_exchange_stage(m_stage)
                                    : promotion_actions::claim_sister_game());
    });
}

std::string crosspromo_item::event_id() const {
    return is_exchange() ? okx_cross_promo_event_id : vorrinth_cross_promo_event_id;
}

void crosspromo_item::load_item_state() const {
    using enum cross_promo_status;
    const cross_promo_status status = cross_promo::get_status(event_id(), m_stage);
    self().set("finished", status == collected);
    m_go_button.set_active(status == not_started || status == started || status == verified);
    m_verify_button.set_active(status == started && is_exchange());
    m_claim_button.set_active(status == can_claim);
    update_texts();
}

void crosspromo_item::update_texts() const {
    const std::string suffix = is_exchange() ? fmt::format("OKX_{}", m_stage) : "VORRINTH";
    const std::string& country = cross_promo::state().okx_current_country_code;
    std::string description = localization::localize("CROSSPROMO_DESC_" + suffix);
    if (const auto thresholds = get_okx_task_by_country_code(country).Tasks;
        is_exchange() && m_stage < std::ssize(thresholds))
        description = localization::fill_in(description, {std::to_string(thresholds[m_stage])});
    const int gold =
        is_exchange() ? get_okx_reward_by_country_code(country, m_stage) : cross_promo::state().vn_gold_reward_value;

    engine::label(bind("m_name_lbl")).set_key("CROSSPROMO_NAME_" + suffix);
    engine::label(bind("m_desc_lbl")).set_text(engine::to_upper(description));
    engine::label(bind("m_reward_value")).set_text(std::to_string(gold));
}

void crosspromo_item::go() const {
    cross_promo::open_cross_promo_app(event_id());
    if (cross_promo::get_status(event_id(), m_stage) == cross_promo_status::not_started)
        cross_promo::set_started(event_id());
}

crosspromos_controller::crosspromos_controller() : window_controller(window_slide_animators) {
    if (cross_promo::is_vorrinth_cross_promo_available())
        add_item(cross_promo::c_whole_event);
    if (cross_promo::are_okx_tasks_available())
        for (int stage = 0; stage < okx_stages_count; ++stage)
            add_item(stage);
}

engine::task<> crosspromos_controller::show() {
    m_subscriptions.cancel();
    on_click(bind("m_close"), [this] { engine::start(hide()); });
    promotion_actions::on_progress().subscribe(m_subscriptions, [this] { reload_items(); });
    reload_items();
    co_await appear();
}

engine::task<> crosspromos_controller::hide() {
    main_screen::instance()->on_sliding_window_self_closed();
    co_await disappear();
}

void crosspromos_controller::add_item(int stage) {
    m_items.push_back(bind("m_item_template").clone().add<crosspromo_item>(stage, [this] { reload_items(); }));
}

void crosspromos_controller::reload_items() const {
    for (const auto& item : m_items)
        item->load_item_state();
}

engine::task<> cross_promo_controller::show_and_wait() {
    const auto turn = co_await take_turn();
    const bool can_claim = cross_promo::get_status(vorrinth_cross_promo_event_id) == cross_promo_status::can_claim;
    engine::label(bind("m_reward_amount_text")).set_text(std::to_string(cross_promo::state().vn_gold_reward_value));
    engine::label(m_play_button.child("caption")).set_key(can_claim ? "VORRINTH_CLAIM" : "VORRINTH_PLAYNOW");
    bind("m_claim_notification").set_active(can_claim);

    co_await appear();
    const bool played = co_await first_click(m_play_button, bind("m_close"), m_backdrop) == m_play_button;
    if (played && can_claim)
        engine::start(promotion_actions::claim_sister_game());
    co_await disappear();
    if (played && !can_claim)
        cross_promo::open_cross_promo_app(vorrinth_cross_promo_event_id);
}

engine::task<std::optional<std::string>> okx_verification_controller::show_and_wait() {
    m_input.set_text("");
    on_click(m_insert_btn, [this] { m_input.set_text(platform::device::clipboard_text()); });
    co_await appear();
    const bool confirmed = co_await first_click(m_ok_btn, bind("m_close")) == m_ok_btn;
    const std::string account_id = m_input.text();
    m_input.set_focused(false);
    co_await disappear();
    co_return confirmed ? std::optional(account_id) : std::nullopt;
}

void okx_verification_controller::on_update() {
    const std::string copied = platform::device::clipboard_text();
    m_insert_btn.set_interactable(copied.size() == c_required_token_len &&
                                  copied.find_first_not_of("0123456789") == std::string::npos);
    m_ok_btn.set_interactable(count_characters(m_input.text()) == c_required_token_len);
}

} // namespace orvanta
