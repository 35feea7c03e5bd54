#include "gallery/gallery.h"

#include "app/config/config.h"
#include "app/context/context.h"
#include "app/save/application.h"
#include "app/startup/loading_screen.h"
#include "app/time/network_time.h"
#include "devtools/cheats_input_field_controller.h"
#include "devtools/log_controller.h"
#include "economy/logic.h"
#include "engine/scenes.h"
#include "events/core/event_controller.h"
#include "events/core/event_popups.h"
#include "foundation/ui/dialogs.h"
#include "foundation/ui/reward_receive_controller.h"
#include "online/windows/ask_server_or_local_controller.h"
#include "online/windows/friends_controller.h"
#include "online/windows/promotion_windows.h"
#include "platform/device.h"
#include "screens/main/adventures_controller.h"
#include "screens/main/animation_popups.h"
#include "screens/main/boost_popups.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/game_over_controller.h"
#include "screens/main/prestige_popups.h"
#include "screens/main/small_popups.h"
#include "screens/main/upgrades_controller.h"
#include "screens/meta/feature_popups.h"
#include "screens/meta/menu_controller.h"
#include "screens/meta/spare_popups.h"
#include "services/ads/ad_popups.h"
#include "services/ads/ads.h"
#include "services/free_rewards/free_reward_popups.h"
#include "shop/offers/event_offer_controller.h"
#include "shop/offers/first_time_buyer_special_offer_controller.h"
#include "shop/offers/investors_power_pack_offer_controller.h"
#include "shop/offers/special_offer_controller.h"
#include "shop/offers/warps_controller.h"
#include "shop/purchasing.h"
#include "shop/shop_controller.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "shop/window/boost_for_crystals.h"
#include "shop/window/pass_rows.h"
#include "shop/window/permanent_no_ads_pass.h"

#include <algorithm>

namespace gallery {
namespace {

using namespace orvanta;
using smart_offers::smart_offer_type;
using step = std::function<void(sitting&)>;

constexpr auto c_friends_on = R"({"social_enable": true})";
constexpr auto c_smart_offers_on =
    R"({"system_offers": {"system_offers": {"active": true, "lifetime_offers": 86400, "offers_cd": 500}}})";
constexpr auto c_exchange_on =
    R"({"okx_task": {"okx_task": {"ALL": {"Tasks": [5, 100, 15000], "Rewards": [55, 220, 330], "Available": true}}}})";

// An exhibit is a few of these steps, one after the other.

step operator+(step first, step second) {
    return [first = std::move(first), second = std::move(second)](sitting& game) {
        first(game);
        second(game);
    };
}

step tap(const char* path) {
    return [path](sitting& game) { game.tap(path); };
}

step scroll(const char* path, float progress) {
    return [=](sitting& game) { game.scroll(path, progress); };
}

step with(const char* remote_values) {
    return [remote_values](sitting& game) { game.relaunch(remote_values); };
}

step in_world(int world_index) {
    return [world_index](sitting& game) { game.enter_world(world_index); };
}

int running_event() {
    return logic::current().get_current_event().value().world_index;
}

step in_event() {
    return [](sitting& game) { game.enter_world(running_event()); };
}

template <class Window>
step show(auto... arguments) {
    return [=](sitting& game) { game.open([=] { return window<Window>()->show(arguments...); }); };
}

template <class Window>
step show_and_wait(auto... arguments) {
    return [=](sitting& game) { game.open([=] { return window<Window>()->show_and_wait(arguments...); }); };
}

/// For a window that takes a text.
template <class Window>
step say(const char* key) {
    return [key](sitting& game) {
        game.open([key] { return window<Window>()->show_and_wait(localization::format(key, 30)); });
    };
}

template <class Window>
step midway() {
    return [](sitting& game) { game.open([] { return window<Window>()->show_and_wait(); }, 0.9); };
}

template <class Widget>
step spawn(std::function<void(Widget&)> fill, auto... arguments) {
    return [=](sitting& game) {
        game.in_a_frame(
            [=] {
                fill(*engine::spawn<Widget>(Widget::c_template, engine::scenes::current_root().child("m_layer_1"),
                                            arguments...));
            },
            1);
    };
}

step offers_on_sale(std::int64_t version) {
    return [version](sitting&) {
        common_data& common = application::common();
        common.offer_version = version;
        common.offer_available = common.investors_offer_available = 1;
        common.offer_end_time = common.investors_offer_end_time = common.first_time_offer_end_time =
            network_time::now_seconds() + 47'000;
    };
}

step smart_offer_on_sale(smart_offer_type type) {
    return [type](sitting& game) {
        const auto& model = smart_offers_api::instance().data_provider().model();
        const auto& offer = *std::ranges::find(model.offers, type, &smart_offers::smart_offer_model::type);
        smart_offers::smart_offers_data_provider stored(model);
        stored.state() = {.is_initialized = true,
                          .runtime_state = smart_offers::smart_offers_runtime_state::active,
                          .active_offer_state = {
                              {.id = offer.id, .type = type, .expiration_time = network_time::now_seconds() + 47'000}}};
        stored.save_state();
        game.relaunch(c_smart_offers_on);
    };
}

step shop_at(shop_section section) {
    return [section](sitting& game) {
        game.in_a_frame([section] { disasters_controller::instance()->goto_shop_tab(section); });
    };
}

step worlds_at(adventures_tab tab) {
    return [tab](sitting& game) {
        game.in_a_frame([tab] { disasters_controller::instance()->goto_adventures_tab(tab); });
    };
}

std::vector<exhibit> start_up() {
    const step ask_for_consent = [](sitting& game) {
        game.launch("{}", R"({"stand_ins": {"consent": {"required": true}}})");
        game.run(1);
    };
    return {
        {"boot",
         [](sitting& game) {
             game.launch("{}", R"({"stand_ins": {"online_services": {"delay": 60}}})");
             game.run(1);
         }},
        {"boot_offline",
         [](sitting& game) {
             game.launch("{}", "{}", true);
             game.run(1);
         }},
        {"terms", ask_for_consent},
        {"consent_stand_in", ask_for_consent + tap("m_accept")},
        {"save_warning",
         [](sitting& game) {
             game.in_a_frame([] { engine::instantiate("ui/startup/save_warning", engine::scenes::lasting_root()); }, 1);
         }},
        {"loading",
         [](sitting& game) {
             game.open(application::instance().change_world(1, true), 0);
             game.run_until([] { return engine::scenes::current_name() == "loading"; });
         }},
        {"loading_indicator", spawn<loading_indicator>(&loading_indicator::show)},
        {"no_connection",
         [](sitting& game) {
             platform::device::set_reachable(false);
             game.open(logic::wait_internet());
         }},
        {"tutorial",
         [](sitting& game) {
             game.forget_player();
             game.run(1);
         }},
    };
}

std::vector<exhibit> main_screen() {
    return {
        {"main_0", [](sitting&) {}},
        {"main_0_end", scroll("m_businesses", 1)},
        {"main_1", in_world(1)},
        {"main_2", in_world(2)},
        {"milestone",
         [](sitting& game) {
             game.in_a_frame(
                 [] {
                     const int level = application::world().businesses[6].level;
                     logic::current().upgrade_num(6, logic::current().get_next(6, level) - level, true);
                 },
                 1);
         }},
        {"time_away",
         [](sitting& game) {
             game.away(27'720);
             game.run(2);
         }},
        {"upgrades", tap("m_upgrades_button")},
        {"upgrades_investors", show<upgrades_controller>(false, upgrades_controller::tab_name::tab_dark_energy)},
        {"upgrades_crystals", show<upgrades_controller>(false, upgrades_controller::tab_name::tab_crystals)},
        {"managers", tap("m_villains_button")},
        {"managers_investors", tap("m_villains_button") + tap("m_tab_button_dark_energy")},
        {"worlds", worlds_at(adventures_tab::tab_planets)},
        {"worlds_exchange", worlds_at(adventures_tab::tab_exchange)},
        {"worlds_reality", worlds_at(adventures_tab::tab_megatoken)},
        {"worlds_events", worlds_at(adventures_tab::tab_events)},
        {"investors", tap("m_time_travel_button")},
        {"investors_confirm", show_and_wait<using_time_stone_controller>(4.8e6, 20)},
        {"investors_ad", show_and_wait<watch_before_dark_energy_controller>(1.44e6)},
        {"game_over", show_and_wait<game_over_controller>()},
        {"boost_speed", tap("m_speed_boost")},
        {"boost_profit", tap("m_profit_boost")},
        {"boost_profit_timer", show<profit_boost_controller0>()},
        {"boost_business", show_and_wait<disaster_boost_controller>(1)},
        {"boost_for_gold", show<profit_boost_for_crystals_controller>()},
        {"animation_time_travel", midway<time_travel_animation>()},
        {"animation_time_warp", midway<time_warp_animation>()},
        {"animation_power_crystals", midway<create_power_crystals_animation>()},
        {"animation_reality_crystals", midway<create_reality_crystals_animation>()},
    };
}

std::vector<exhibit> dialogs() {
    return {
        {"message", show<message_popup_controller>()},
        {"notice", say<message_dialog>("NO_SENSE_TO_TIMEWARP")},
        {"question",
         [](sitting& game) {
             game.open(window<yes_no_dialog>()->show_and_wait(
                 localization::format("WARN_OF_SPENDING_GOLD_X", localization::counted("MIND_CRYSTALS_COUNTED", 30))));
         }},
        {"congratulation", say<common_congrats>("NO_SENSE_TO_TIMEWARP")},
        {"not_enough", show_and_wait<not_enough_controller>(not_enough_controller::enum_not_enough_element::megatoken)},
        {"not_enough_gold", show_and_wait<not_enough_crystals>()},
        {"reward_energy", show_and_wait<common_energy_congrats>(3.8204e46, 4.8e6)},
        {"reward_gold", show_and_wait<reward_receive_controller>(reward_collection{.mind_crystals = 250})},
        {"reward_warp", show_and_wait<reward_receive_controller>(reward_collection{.time_warps_7d = 2})},
        {"connection_lost", show<connection_lost>()},
        {"about_music", show<about_music_controller>()},
        {"equivalents", show<equivalent_controller>()},
        {"rate", show_and_wait<rate_app_controller>()},
        {"new_version", show_and_wait<new_version_available_controller>()},
        {"world_ready", show_and_wait<world_ready_to_unlock_message_controller>(2)},
        {"user_name", show_and_wait<user_name>("Player_2048")},
        {"group_milestone", spawn<group_milestone>(&group_milestone::fill)},
        {"cloud_or_local", show_and_wait<ask_server_or_local_controller>()},
    };
}

std::vector<exhibit> meta_screens() {
    const step friends = with(c_friends_on) + tap("m_friends_button");
    return {
        {"settings", tap("m_menu_button")},
        {"language", tap("m_menu_button") + tap("m_language_button")},
        {"menu", show<menu_controller>()},
        {"profile", tap("m_profile_button") + tap("a_bull_bearington")},
        {"milestones", tap("m_statistics_button")},
        {"milestones_list", tap("m_statistics_button") + tap("milestones_0")},
        {"statistics", tap("m_statistics_button") + tap("m_tab_button_statistics")},
        {"friends", friends},
        {"friends_tasks", friends + tap("m_tab_button_tasks")},
        {"friends_reward", show_and_wait<social_reward_receive_controller>(0, 7.25e21)},
        {"promotions", with(c_exchange_on) + show<crosspromos_controller>() + tap("okx_0/m_go_button")},
        {"promotion_account", show_and_wait<okx_verification_controller>()},
        {"promotion_verified", show<common_popup_controller>()},
        {"promotion_sister_game", show_and_wait<cross_promo_controller>()},
        {"ad_opening", show<ad_opening_message_controller>(true)},
        {"ad_not_loaded", show<ad_not_loaded_message_controller>()},
        {"ad_stand_in", [](sitting& game) { game.open(ads::instance().watch_rewarded("x2 soft")); }},
        {"free_reward", step([](sitting&) { application::common().free_reward_amount = 2; }) +
                            show_and_wait<free_reward_controller>()},
        {"investors_bonus", show_and_wait<ads_investors_bonus_controller>()},
    };
}

std::vector<exhibit> shop() {
    const step store_down = [](sitting& game) { game.relaunch("{}", R"({"stand_ins": {"store": {"delay": 9999}}})"); };
    // The catalogue does not hold it at present.
    const step list_first_purchase = [](sitting&) {
        context::current().find_purchase("com.pellwyn.orvanta.pack1")->m_id =
            first_time_buyer_special_offer_controller::c_product_id;
    };
    std::vector<exhibit> all{
        {"shop", offers_on_sale(2) + shop_at(shop_section::top)},
        {"shop_warps", shop_at(shop_section::top) + scroll("m_panels/m_scroll_rect", 0.27f)},
        {"shop_boosters", shop_at(shop_section::top) + scroll("m_panels/m_scroll_rect", 0.58f)},
        {"shop_passes", shop_at(shop_section::top) + scroll("m_panels/m_scroll_rect", 1)},
        {"shop_gold", shop_at(shop_section::list_golds)},
        {"gold_packs", show_and_wait<shop_controller>()},
        {"store_down", store_down + show_and_wait<shop_controller>()},
        {"store_down_cover", store_down + spawn<purchase_availability>([](purchase_availability&) {})},
        {"store_stand_in", [](sitting& game) { game.open(purchasing::buy_product("com.pellwyn.orvanta.pile")); }},
        {"ad_removal_button",
         with(R"({"no_ads_pass_perm": null})") + spawn<ad_removal_pass_button_controller>([](auto&) {}, "gallery")},
        {"no_ads_pass", show_and_wait<permanent_no_ads_pass_controller>()},
        {"offer_special", offers_on_sale(1) + show_and_wait<special_offer_controller>()},
        {"offer_progressive", offers_on_sale(-1) + show_and_wait<progressive_special_offer_controller>()},
        {"offer_investors", offers_on_sale(1) + show_and_wait<investors_power_pack_offer_controller>()},
        {"offer_first_purchase",
         offers_on_sale(1) + list_first_purchase + show_and_wait<first_time_buyer_special_offer_controller>()},
        {"offer_warps", show_and_wait<warps_controller>()},
    };
    for (const auto& [name, type] : {std::pair{"standard", smart_offer_type::standard},
                                     {"one_plus_one", smart_offer_type::one_plus_one},
                                     {"triple", smart_offer_type::tripple}}) {
        all.push_back({std::string("offer_") + name,
                       smart_offer_on_sale(type) + tap("m_smart_offer") + step([](sitting& game) { game.run(2); })});
        all.push_back({std::string("shop_") + name, smart_offer_on_sale(type) + shop_at(shop_section::top)});
    }
    return all;
}

std::vector<exhibit> core_events() {
    using tab = event_controller::tab_name;
    return {
        {"event_invitation", show_and_wait<enter_event_controller>()},
        {"event_welcome", in_event() + show_and_wait<event_welcome_controller>()},
        {"event_main", in_event()},
        {"event_goals", in_event() + show<event_controller>(tab::tab_goals)},
        {"event_new_goals", in_event() + show_and_wait<refresh_goals_controller>([] {})},
        {"event_leaderboard_welcome", in_event() + show_and_wait<leaderboard_welcome_controller>()},
        {"event_leaderboard",
         in_event() + tap("m_goals") + tap("m_claim_button") + show<event_controller>(tab::tab_leaderboard)},
        {"event_tiers", in_event() + show<event_controller>(tab::tab_rewards)},
        {"event_tier", in_event() + show_and_wait<tier_reward_view_controller>(1, 11)},
        {"event_shop", in_event() + shop_at(shop_section::top)},
        {"event_offer", in_event() + show_and_wait<event_offer_controller>(purchase_item::product::event_big_offer_v0)},
        {"event_finished", show_and_wait<event_finished_controller>(2, 12)},
    };
}

} // namespace

// Only a developer build can open them.
std::vector<exhibit> developer_tools() {
    if (!is_built_for_developers())
        return {};
    const step cheats = tap("m_menu_button") + tap("m_cheats_button");
    const step some_lines = [](sitting& game) {
        game.in_a_frame([] {
            config::current().show_log = true;
            for (const char* line : {"user_id: signed in as 4f1c", "ads: rewarded loaded", "cloud save: pushed"})
                log_controller::add_log(line);
        });
    };
    return {
        {"cheats", cheats},
        {"cheats_end", cheats + scroll("m_list", 1)},
        {"cheats_input", cheats + tap("m_row_4")},
        {"cheats_events", show_and_wait<cheats_events_controller>()},
        {"log", some_lines +
                    [](sitting& game) {
                        game.open([] { return popups2::instance()->create_new<log_controller>()->show_and_wait(); });
                    }},
    };
}

const std::vector<exhibit>& exhibits() {
    static const std::vector<exhibit> s_all = [] {
        std::vector<exhibit> all;
        for (const auto room : {start_up, main_screen, dialogs, meta_screens, shop, core_events, developer_tools})
            std::ranges::move(room(), std::back_inserter(all));
        return all;
    }();
    return s_all;
}

} // namespace gallery
