/*
 * Builds the named game states of the gallery, each as a function that drives a `sitting` of the
 * game until the state is on screen. Small step factories tap, scroll, relaunch or open windows,
 * and `+` joins them so that they run from left to right. For a slot or dice round the steps
 * relaunch with the event on, move to a week of it, change its data and then open the window. A
 * relaunch makes the game's objects anew, so steps look up windows and providers as they run.
 * `exhibits()` gathers the lists once and hands out that one result.
 */
#include "gallery/gallery.h"

#include "app/config/big_event_params.h"
#include "app/config/big_event_settings.h"
#include "app/config/config.h"
#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "devtools/cheats_input_field_controller.h"
#include "devtools/log_controller.h"
#include "economy/logic.h"
#include "engine/per_run.h"
#include "engine/scenes.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_leaderboard.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
#include "events/big/i_slots_holder.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/big/slot_offer_popups.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_shop_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "events/big/wheel_controller.h"
#include "events/core/event_controller.h"
#include "events/core/event_popups.h"
#include "events/core/feature_popups.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_gift_popup.h"
#include "events/dice/dice_mini_slot_controller.h"
#include "events/dice/dice_reward_popup.h"
#include "events/slot/slot_debug_popup.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slot_tutorials_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/dialogs.h"
#include "online/windows/ask_server_or_local_controller.h"
#include "online/windows/friends_controller.h"
#include "online/windows/promotion_windows.h"
#include "platform/device.h"
#include "screens/main/adventures_controller.h"
#include "screens/main/boost_popups.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/game_over_controller.h"
#include "screens/main/prestige_popups.h"
#include "screens/main/upgrades_controller.h"
#include "screens/meta/menu_controller.h"
#include "screens/meta/spare_popups.h"
#include "services/ads/ad_popups.h"
#include "services/ads/ads.h"
#include "services/free_rewards/free_reward_popups.h"
#include "services/ui/reward_receive_controller.h"
#include "services/ui/small_popups.h"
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
#include "startup/loading_screen.h"

#include <algorithm>

namespace gallery {
namespace {

using namespace orvanta;
using smart_offers::smart_offer_type;
using step = std::function<void(sitting&)>;

// Remote values as JSON text. They reach the game through a relaunch, so `with` stands ahead of
// the taps that depend on them, as in the friends exhibits.
constexpr auto c_friends_on = R"({"social_enable": true})";
// For a step that must come in the frame after another.
constexpr double c_one_frame = 1.0 / 60;
constexpr auto c_smart_offers_on =
    R"({"system_offers": {"system_offers": {"active": true, "lifetime_offers": 86400, "offers_cd": 500}}})";
constexpr auto c_exchange_on =
    R"({"okx_task": {"okx_task": {"ALL": {"Tasks": [5, 100, 15000], "Rewards": [55, 220, 330], "Available": true}}}})";

// An exhibit is a few of these steps, one after the other.

step operator+(step first, step second) {
    // Both halves are moved into the new closure, so a chain owns its parts: `a + b + c` becomes
    // ((a, b), c) and still runs a, b, c. A plain lambda on one side is converted to a step, which
    // is how `offer_on_sale` and `wheel` join a chain.
    return [first = std::move(first), second = std::move(second)](sitting& game) {
        first(game);
        second(game);
    };
}

// The step keeps the pointer and not the characters, so the path must live as long as the list of
// exhibits. String literals do; the `c_str()` of a local string would not. The same goes for the
// other factories that take a `const char*`.
step tap(const char* path) {
    return [path](sitting& game) { game.tap(path); };
}

// A progress of 1 is the end of the list, as in "main_0_end"; a fraction such as 0.27 stops on the
// way there.
step scroll(const char* path, float progress) {
    return [=](sitting& game) { game.scroll(path, progress); };
}

step with(const char* remote_values) {
    return [remote_values](sitting& game) { game.relaunch(remote_values); };
}

step in_world(int world_index) {
    return [world_index](sitting& game) { game.enter_world(world_index); };
}

// Counts on an event being there, as `value()` is taken without a test.
int running_event() {
    return logic::current().get_current_event().value().world_index;
}

// The world index is asked for inside the step, so it belongs to the game running at that moment
// and not to the time when the list was built.
step in_event() {
    return [](sitting& game) { game.enter_world(running_event()); };
}

template <class Window>
step show(auto... arguments) {
    // The window is looked up inside the inner lambda, when the sitting calls it. The arguments
    // are copied into both closures, so nothing refers back to the factory's call, which has long
    // returned by then.
    return [=](sitting& game) { game.open([=] { return window<Window>()->show(arguments...); }); };
}

// Differs from `show` only in the call that opens the window. Which of the two fits depends on the
// methods that the window offers.
template <class Window>
step show_and_wait(auto... arguments) {
    return [=](sitting& game) { game.open([=] { return window<Window>()->show_and_wait(arguments...); }); };
}

/// For a window that takes a text.
template <class Window>
step say(const char* key) {
    // The text is formatted when the window opens, so it comes out in the language of that moment.
    // The 30 goes in as the one argument whatever the key is, so a key whose text needs other
    // arguments does not fit here.
    return [key](sitting& game) {
        game.open([key] { return window<Window>()->show_and_wait(localization::format(key, 30)); });
    };
}

// Gives `open` 0.9 seconds in place of its usual settling time, so that the animation is caught on
// its way and not after its end.
template <class Window>
step midway() {
    return [](sitting& game) { game.open([] { return window<Window>()->show_and_wait(); }, 0.9); };
}

// Makes a widget in the scene's "m_layer_1", lets `fill` work on it in the same frame, then gives
// it 1 second. `fill` may also be a pointer to a member function, as with
// `&loading_indicator::show`, because std::function calls that on the widget it is given. The
// caller names the type, as a lambda gives nothing to deduce it from.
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
    // The clock is read as the step runs. Read while the list is built, it would leave each offer
    // less time the later its exhibit is shown.
    return [version](sitting&) {
        common_data& common = application::common();
        common.offer_version = version;
        common.offer_available = common.investors_offer_available = 1;
        // The three offers end together, 47'000 seconds from now, so a countdown starts at 13
        // hours, 3 minutes and 20 seconds.
        common.offer_end_time = common.investors_offer_end_time = common.first_time_offer_end_time =
            network_time::now_seconds() + 47'000;
    };
}

// Saves a state in which an offer of this type is already active, then relaunches so that the new
// launch starts from it. The save has to come first: the relaunch replaces the game's objects, and
// what is on disk by then is what the new ones can find.
step smart_offer_on_sale(smart_offer_type type) {
    return [type](sitting& game) {
        const auto& model = smart_offers_api::instance().data_provider().model();
        // The model must hold an offer of this type, as the result of the search is dereferenced
        // at once. With several of them the first one counts.
        const auto& offer = *std::ranges::find(model.offers, type, &smart_offers::smart_offer_model::type);
        // A provider of its own over the same model, used just to write the state; it ends with
        // this step, and the saved state carries on.
        smart_offers::smart_offers_data_provider stored(model);
        // The state is replaced as a whole, so nothing stays of an offer that was active earlier.
        // The id and the type both come from the same offer and have to agree.
        stored.state() = {.is_initialized = true,
                          .runtime_state = smart_offers::smart_offers_runtime_state::active,
                          .active_offer_state = {
                              {.id = offer.id, .type = type, .expiration_time = network_time::now_seconds() + 47'000}}};
        stored.save_state();
        game.relaunch(c_smart_offers_on);
    };
}

step shop_at(shop_section section) {
    // Jumps to the start of a section. Places between the sections are reached by a `scroll` after
    // this step, as in "shop_warps", and an event's shop by entering the event's world before it.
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
             // The services answer after a delay of 60 while the game runs for 1 second, so
             // start-up is still waiting for them when the picture is due.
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
             // Opened with no settling time, so that the wait below begins before the loading
             // scene can have come and gone. Waiting for the scene's name does not depend on how
             // long the old world takes to leave.
             game.open(application::instance().change_world(1, true), 0);
             game.run_until([] { return engine::scenes::current_name() == "loading"; });
             // Most of the way to the world ahead.
             game.run(0.8);
         }},
        {"loading_indicator", spawn<loading_indicator>(&loading_indicator::show)},
        {"no_connection",
         [](sitting& game) {
             // The connection is cut before the wait begins. In the other order the wait could
             // find the network reachable and end without showing its window.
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

// An empty step is a full exhibit: "main_0" is the sitting as it stands before any step. The
// others start from that same state, so their first taps name buttons of the main screen.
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
                     // Buys just the levels that are missing up to the next mark. If the business
                     // stands at 40 and `get_next` gives 50, it buys 10 and lands on the mark
                     // itself. The number is worked out from the current level, so the exhibit
                     // does not depend on what the player starts with.
                     const int level = application::world().businesses[6].level;
                     logic::current().upgrade_num(6, logic::current().get_next(6, level) - level, true);
                 },
                 1);
         }},
        {"time_away",
         [](sitting& game) {
             // An absence of 27'720 seconds is 7 hours and 42 minutes. The 2 seconds after it give
             // the game time to put up its window.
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

// These windows are opened straight away with sample amounts. The arguments are kept in their
// deduced types until the window opens, which is why 1250 is written as `std::int64_t{1250}`: a
// bare 1250 would be stored as an int.
std::vector<exhibit> dialogs() {
    return {
        {"message", show<message_popup_controller>()},
        {"notice", say<message_dialog>("NO_SENSE_TO_TIMEWARP")},
        {"question",
         [](sitting& game) {
             // `open` is given what `show_and_wait` returns, while `show` and its kin give it a
             // function to call; it takes both. The question is put together from two texts: the
             // counted form of 30 goes into the warning as its argument.
             game.open(window<yes_no_dialog>()->show_and_wait(
                 localization::format("WARN_OF_SPENDING_GOLD_X", localization::counted("MIND_CRYSTALS_COUNTED", 30))));
         }},
        {"congratulation", say<common_congrats>("NO_SENSE_TO_TIMEWARP")},
        {"not_enough", show_and_wait<not_enough_controller>(not_enough_controller::enum_not_enough_element::megatoken)},
        {"not_enough_gold", show_and_wait<not_enough_crystals>(std::int64_t{1250})},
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

// Where a window depends on some value, the step that sets it stands first: "free_reward" writes
// the amount before its window opens, and "promotions" relaunches with the tasks before it shows
// the list and taps in it.
std::vector<exhibit> meta_screens() {
    // The relaunch that turns the friends on has to come before the tap on their button. Both
    // exhibits with tabs build on this one step.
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
        // Gives a pack that the catalogue does hold the id that the offer asks for. This changes
        // the catalogue of the running game, so it must come before the window opens and with no
        // relaunch between them. The pack's own id must be in the catalogue, as the result is used
        // unchecked.
        context::current().find_purchase("com.pellwyn.orvanta.pack1")->m_id =
            first_time_buyer_special_offer_controller::c_product_id;
    };
    // Kept in a variable and not returned at once, because the loop below adds two more exhibits
    // for each type of smart offer.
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
    // The first entry spells out `std::pair`, from which the list gets its element type, a `const
    // char*` with an offer type. The other entries can then be bare braces.
    for (const auto& [name, type] : {std::pair{"standard", smart_offer_type::standard},
                                     {"one_plus_one", smart_offer_type::one_plus_one},
                                     {"triple", smart_offer_type::tripple}}) {
        // The tap stands after the relaunch inside `smart_offer_on_sale`, since the button belongs
        // to the launch in which the offer is active. The name starts from a std::string because
        // two character pointers cannot be added: "offer_" and "triple" give "offer_triple".
        all.push_back({std::string("offer_") + name,
                       smart_offer_on_sale(type) + tap("m_smart_offer") + step([](sitting& game) { game.run(2); })});
        // The same offer again, this time seen from the top of the shop.
        all.push_back({std::string("shop_") + name, smart_offer_on_sale(type) + shop_at(shop_section::top)});
    }
    return all;
}

constexpr auto c_slot_on = R"({"use_slot_event": true})";
// The booster's settings are JSON kept as a string inside the JSON, hence the escaped quotes. The
// line break falls between a key and its value, where JSON allows white space; within the inner
// string it would not be valid.
constexpr auto c_slot_offers_on = R"({"use_slot_event": true, "slot_event_offers_booster":
    "{\"slot_event_offers_booster\": {\"active\": true, \"multiplier\": 2, \"time_generation\": 9999999}}"})";

/// An event window that only shows: the popups of the pictures need one to talk back to.
class exhibit_holder final : public slot::i_slots_holder {
public:
    // What a popup reports here is dropped, so showing it changes neither the round nor any count
    // of what was given.
    void top_up_energy(int, item_source) override {}
    void top_up_bitchips(std::int64_t) override {}
    // Popups that ask the holder are told 0, whatever the round holds. Exhibits that depend on an
    // amount of energy set it in the round and open the event's own window.
    int current_energy() const override { return 0; }
    void set_energy(int) override {}
    void request_location(std::string) override {}
    void update_notifications() override {}
    // The one override that asks the game, since the booster exhibits turn on a multiplier that
    // the popups should agree with. It asks whichever event is current, so the dice's popups can
    // use this holder too. With no event current it gives 1, which leaves an amount as it is.
    float get_checkout_booster_multiplier() override {
        big_event_data_provider_base* current = big_events_api::instance().get_current_data_provider();
        return current ? current->get_checkout_booster_multiplier() : 1;
    }
    void redeem_checkout_booster_offer() override {}
    void on_task_analytics(std::string, std::string, int) override {}
    void on_energy_analytics(std::string, int, std::string, std::string) override {}
    void on_reward_analytics(int, bool) override {}

    // Looks up the provider at each call and dereferences it, so it needs a launch that has the
    // slot's data. Do not keep the reference across a relaunch, which makes a new provider.
    static slot::slots_data_provider& round() {
        return *big_events_api::instance().data_provider<slot::slots_data_provider>();
    }
};

// Popups get a reference to this holder and may call it while they are open. An object local to
// the lambda that prepares them would be gone by then.
exhibit_holder& holder() {
    return engine::per_run<exhibit_holder>();
}

/// Lets time pass until a round of that event runs (or, `before` it, is announced), as the shipped schedule gives the
/// slot's and the dice's weeks by turns.
void to_a_week_of(sitting& game, big_events_api::big_event_type type, const char* remote_values, bool before) {
    // Three jumps cover the longest way when the two events take turns. To reach a slot round from
    // the gap before a dice week, the first jump goes into that week, the second past its end and
    // the third into the slot's week. After the third there is no further look at which event
    // runs.
    for (int weeks = 0; weeks < 3; ++weeks) {
        // A launch makes the game's objects anew.
        big_events_api& events = big_events_api::instance();
        if (!before && events.current_event_type() == type)
            return;
        // A gap between rounds is not enough by itself: the next round may be the other event's,
        // or it may be too early for the announcement. So both are asked for as well.
        if (before && events.current_event_type() == big_events_api::big_event_type::undefined &&
            logic::get_scheduled_big_event_type_to_announce() == type && events.is_event_announce_active(type))
            return;
        // A running round is left behind by 18 hours: with 2 days to go, the jump is 66 hours. In
        // a gap, the jump goes an hour past the next start, so that the round is well under way.
        // When an announcement is wanted and this gap does not have it, the jump goes a day into
        // the next round, and the following pass goes on past its end.
        if (const std::int64_t left = events.current_event_time_left_sec(); left > 0)
            game.away(static_cast<double>(left + helpers::c_hour * 18));
        else if (!before)
            game.away(static_cast<double>(events.current_event_time_to_start_sec() + helpers::c_hour));
        else
            game.away(static_cast<double>(events.current_event_time_to_start_sec() + helpers::c_day));
        // The relaunch lets the game work out its current event from the new time. It gets the
        // same remote values again, so that the event is still switched on.
        game.relaunch(remote_values);
    }
}

/// A player who knows the event: its first entry may be closed only by the way in, and its tutorial would lead on.
void past_first_slot_entry(sitting& game) {
    // Left out, the last argument means finished; the tutorial steps pass `false` to take this
    // back. Callers do this before their relaunch, so the new launch already knows the player.
    game.in_a_frame([] { big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::slot); });
}

/// Some way into a slot round: chips, claimed milestones and tasks under way.
step in_slot_round(const char* remote_values = c_slot_on, bool played = true) {
    // The round's data is written last, because both the relaunch here and those inside
    // `to_a_week_of` replace the provider, and moving in time could end the round that was
    // changed.
    return [=](sitting& game) {
        past_first_slot_entry(game);
        game.relaunch(remote_values);
        to_a_week_of(game, big_events_api::big_event_type::slot, remote_values, false);
        // Entry popups and tutorials want the round as a player first meets it, so they stop here.
        if (!played)
            return;
        game.in_a_frame([] {
            slot::slots_data_provider& round = exhibit_holder::round();
            round.add_event_chips(645'000);
            // Written straight into the state, so these milestones count as claimed without any
            // reward being paid for them.
            round.state().last_clamed_reward_index = 2;
            round.advance_task("make_spins", 37);
            round.advance_task("watch_ad", 3);
            round.advance_task("spend_gold", 260);
            // Stands after the last change: a direct write to `state()` passes the provider by, so
            // it has to be told that something changed.
            round.mark_dirty();
        });
    };
}

// Stops in the gap ahead of the round, while it is being announced, which is what the last
// argument asks for. There is no round to fill at that point, so unlike `in_slot_round` it writes
// no data.
step before_slot_round() {
    return [](sitting& game) {
        past_first_slot_entry(game);
        game.relaunch(c_slot_on);
        to_a_week_of(game, big_events_api::big_event_type::slot, c_slot_on, true);
    };
}

/// The slot event's own window, opened as its side button opens it.
step slot_window(double settle_seconds = 1.5) {
    return [settle_seconds](sitting& game) {
        // Gives the entry popup a second to come up by itself. Without it the check below could
        // run too early, and the popup would then appear over the window opened here.
        game.run(1);
        if (is_window_shown<enter_slot_event_controller>()) {
            // The round's entry popup came by itself: its way in is the player's.
            game.tap("m_go_to_button");
            game.run(settle_seconds);
            return;
        }
        // No popup came, so the window is opened directly. Both ways end with the same settling
        // time, so later steps need not know which one was taken.
        game.open([] { return window<slot::slot_event_controller>()->show_and_wait(); }, settle_seconds);
    };
}

/// A tap of spin on a spin that is forced to that combination, and the seconds after it.
step slot_spin(int combination_id, double seconds) {
    return [=](sitting& game) {
        // No time passes between forcing the result and the tap, so nothing else can use up the
        // forced result first.
        game.in_a_frame([combination_id] { exhibit_holder::round().set_predefined_rolls(combination_id, 1); }, 0);
        game.tap("m_spin");
        game.run(seconds);
    };
}

/// A new player of the event, at that stage of its tutorial.
/// A press of a control of the tasks popup, caught `seconds` after it.
step click_in_tasks(const char* path, double seconds) {
    return [=](sitting& game) {
        // `tap` takes no time, so a press that must be caught 0.3 or 0.6 seconds later is made in
        // a frame of its own with that time after it. The path starts at the popup and not at the
        // scene, and the popup must be open.
        game.in_a_frame([path] { engine::button(window<slot_tasks_popup>()->self().find(path)).click(); }, seconds);
    };
}

// Goes after `in_slot_round`, which marks the tutorial as finished, and before `slot_window`, so
// that the window opens into the lesson. Between the two there must be no further call that
// finishes the tutorial.
step slot_tutorial_at(int stage) {
    return [stage](sitting& game) {
        game.in_a_frame([stage] {
            big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::slot, false);
            big_event_tutorials_controller_base::set_stage(big_events_api::big_event_type::slot, stage);
        });
    };
}

// For popups that need data before they are shown: `prepare` runs first, in the same call that
// opens the popup, and the other arguments go to `show_and_wait`. The popup's type is named at
// each use, so one generic lambda such as `offers` can prepare several kinds.
template <class Popup>
step slot_popup(std::function<void(Popup&)> prepare, auto... arguments) {
    return [=](sitting& game) {
        game.open([=] {
            const auto popup = window<Popup>();
            prepare(*popup);
            return popup->show_and_wait(arguments...);
        });
    };
}

/// The result of the slot round, or of a dice round, as the main screen shows it at a start: the player's place, or
/// one below the prizes.
step leaderboard_result(big_events_api::big_event_type type, int rank) {
    // Works from the saved history and needs no running round; "dice_leaderboard_result" uses it
    // with no step before it. Ranks count from 1.
    return [=](sitting& game) {
        game.in_a_frame([=] {
            big_events_api& events = big_events_api::instance();
            // This is a copy. Nothing of what follows counts until `save_leaderboard_history` puts
            // it back.
            slot_leaderboard_cycle_history history = events.get_leaderboard_history(type);
            std::vector<slot_leaderboard_result_entry> top;
            // The scores fall from place to place, so the table stays in order whichever of the
            // five places the player takes.
            const int scores[] = {1'902'400, 1'644'150, 1'310'900, 1'208'300, 985'450};
            // Names and ids are computed from the index, so they are the same in every run: the
            // numbers after the name are 12, 29, 46, 63 and 80, the ids 3, 10, 17, 24 and 31.
            for (int index = 0; index < 5; ++index)
                top.push_back({.rank = index + 1,
                               .display_name = localization::localize("PLAYER") + " " + std::to_string(17 * index + 12),
                               .score = scores[index],
                               .actor_id = index * 7 + 3});
            ordered_map<int> reward;
            // Within the first five the player replaces the row of that place: rank 2 goes into
            // `top[1]` with 1'644'150. Further down, as with 9 or 73, the player becomes a sixth
            // row, and 96'300 keeps it below the fifth place's 985'450.
            if (rank <= 5)
                top[rank - 1] = {.rank = rank, .score = scores[rank - 1], .is_player = true};
            else
                top.push_back({.rank = rank, .score = 96'300, .is_player = true});
            // The reward comes from the settings of the event asked for, so it follows them when
            // they change. A rank without a tier leaves the reward empty, which is the result of a
            // player below the prizes.
            if (const auto* tier = big_event_leaderboard::find_reward_tier(
                    config::current().big_event(big_event_kind_of(type).name).leaderboard, rank))
                reward = tier->rewards;
            history.set_pending_reward(rank, reward, top);
            events.save_leaderboard_history(type, history);
        });
        // The popup is told the event and not the result, so the history must be saved before it
        // opens.
        game.open([type] {
            const auto popup = window<slot_leaderboard_reward_popup>();
            popup->init(type, big_events_api::instance().get_leaderboard_display_provider(type));
            return popup->show_and_wait();
        });
    };
}

std::vector<exhibit> slot_event() {
    // The round and the holder are looked up when the popup is prepared, by which time the event's
    // launch has been made.
    const auto shop = [](slot_shop_popup& popup) { popup.init(exhibit_holder::round(), holder()); };
    // Generic, because the trigger offer and the checkout booster are different types with the
    // same `init`.
    const auto offers = [](auto& popup) { popup.init(exhibit_holder::round(), holder()); };
    const auto offer_on_sale = [](sitting& game) {
        game.in_a_frame([] {
            slot::slots_data_provider& round = exhibit_holder::round();
            // The tier says which offer is on and the time says since when. With the present as
            // its start, the offer still has its full time to run.
            round.base_state().trigger_offer.active_tier_id = "slot_pack_5";
            round.base_state().trigger_offer.generated_time = network_time::now_seconds();
            round.mark_dirty();
        });
    };
    const auto wheel = [](sitting& game) {
        game.open([] {
            // The wheel opens through `play` and not `show_and_wait`, so `slot_popup` does not fit
            // it.
            const auto panel = window<slot_wheel_controller>();
            panel->init(exhibit_holder::round());
            return panel->play(2);
        });
    };
    // The seconds given to `slot_spin` choose the moment of one and the same spin: combination 12
    // is still turning at 0.8, pays its chips at 3.2 and shows its win at 4.1. A change to the
    // length of those animations means a change here. Exhibits with the booster use
    // `c_slot_offers_on`, as the plain values do not mention it.
    return {
        {"slot_entry", in_slot_round(c_slot_on, false) + show_and_wait<enter_slot_event_controller>()},
        {"slot_announcement", before_slot_round() + show_and_wait<enter_slot_event_controller>()},
        {"slot_rewards", in_slot_round() + slot_popup<slot_rewards_popup>(
                                               [](slot_rewards_popup& popup) { popup.init(exhibit_holder::round()); })},
        {"slot_shop", in_slot_round() + slot_popup<slot_shop_popup>(shop)},
        {"slot_shop_booster", in_slot_round(c_slot_offers_on) + slot_popup<slot_shop_popup>(shop)},
        // What a store pack gave, with the booster's energy.
        {"slot_shop_store_pack", in_slot_round(c_slot_offers_on) + slot_window() + tap("m_redeem_button") +
                                     tap("slot_pack_4/m_buy_button") + tap("store_confirm") +
                                     step([](sitting& game) { game.run(1); })},
        {"slot_tasks", in_slot_round() + slot_popup<slot_tasks_popup>([](slot_tasks_popup& popup) {
                           popup.init(exhibit_holder::round(), holder());
                       })},
        {"slot_trigger_offer", in_slot_round() + offer_on_sale + slot_popup<slot_trigger_offer_popup>(offers)},
        {"slot_checkout_booster", in_slot_round(c_slot_offers_on) + slot_popup<slot_checkout_booster_popup>(offers)},
        {"slot_wheel", in_slot_round() + wheel},
        {"slot_wheel_turning", in_slot_round() + wheel + tap("m_run_btn") + step([](sitting& game) { game.run(0.3); }),
         true},
        {"slot_window", in_slot_round() + slot_window()},
        {"slot_window_spinning", in_slot_round() + slot_window() + slot_spin(12, 0.8)},
        {"slot_window_chips", in_slot_round() + slot_window() + slot_spin(12, 3.2)},
        {"slot_window_small_win", in_slot_round() + slot_window() + slot_spin(7, 3.0)},
        {"slot_window_good_win", in_slot_round() + slot_window() + slot_spin(12, 4.1)},
        {"slot_window_big_win", in_slot_round() + slot_window() + slot_spin(15, 4.5)},
        {"slot_window_energy", in_slot_round() + slot_window() + slot_spin(4, 3.4)},
        {"slot_window_factor", in_slot_round() + slot_window() + step([](sitting& game) {
                                   // The factor that may be chosen depends on the energy, so there
                                   // must be plenty before the two taps that raise it.
                                   game.in_a_frame([] { exhibit_holder::round().state().current_energy = 400; });
                               }) + tap("m_factor") +
                                   tap("m_factor")},
        // Auto-spin steps the factor down to what the energy left may choose, and the button shows it.
        {"slot_window_factor_step",
         in_slot_round() + slot_window() + step([](sitting& game) {
             game.in_a_frame([] { exhibit_holder::round().state().current_energy = 400; });
         }) + tap("m_factor") +
             tap("m_factor") + step([](sitting& game) {
                 game.in_a_frame(
                     [] {
                         // The energy falls after the taps have raised the factor, and auto-spin
                         // starts in the same frame. Had it been low from the start, the taps
                         // could not have reached a factor to step down from.
                         exhibit_holder::round().state().current_energy = 27;
                         exhibit_holder::round().set_predefined_rolls(12, 3);
                         window<slot::slot_event_controller>()->machine().start_spin(true);
                     },
                     0);
                 // The two taps leave the factor at 3, so another value means that auto-spin has
                 // stepped it down. Should the taps come to give a different factor, this wait
                 // would end at once and the picture would be too early. The 0.2 seconds after it
                 // let the button show the new value.
                 game.run_until([] { return window<slot::slot_event_controller>()->machine().current_factor() != 3; });
                 game.run(0.2);
             }),
         true},
        {"slot_safe", in_slot_round() + slot_window() + slot_spin(1, 6)},
        {"slot_safe_opened", in_slot_round() + slot_window() + slot_spin(1, 4.5) + tap("m_cell_1") + tap("m_cell_5") +
                                 step([](sitting& game) { game.run(0.6); })},
        {"slot_safe_prize", in_slot_round() + slot_window() + slot_spin(1, 4.5) + tap("m_cell_1") + tap("m_cell_5") +
                                tap("m_cell_7") + step([](sitting& game) { game.run(4); })},
        {"slot_rules", in_slot_round() + slot_window() + tap("m_help")},
        // A claimed task says what it paid, and its energy flies into the machine's label once the tasks close.
        {"slot_task_claimed",
         in_slot_round() + slot_window() + tap("m_tasks") + click_in_tasks("task_enter_game/m_claim_button", 0.3),
         true},
        {"slot_task_energy_flight",
         in_slot_round() + slot_window() + tap("m_tasks") + tap("task_enter_game/m_claim_button") +
             click_in_tasks("m_close", 0.6),
         true},
        {"slot_leaderboard", in_slot_round() + slot_window() + tap("m_leaderboard")},
        {"slot_leaderboard_end", in_slot_round() + slot_window() + tap("m_leaderboard") + scroll("m_rows", 1)},
        {"slot_leaderboard_result", in_slot_round() + leaderboard_result(big_events_api::big_event_type::slot, 2)},
        {"slot_leaderboard_result_outside",
         in_slot_round() + leaderboard_result(big_events_api::big_event_type::slot, 73)},
        {"dice_leaderboard_result", leaderboard_result(big_events_api::big_event_type::dice, 9)},
        {"slot_tutorial_tasks", in_slot_round(c_slot_on, false) + slot_tutorial_at(0) + slot_window(2)},
        {"slot_tutorial_spin", in_slot_round(c_slot_on, false) + slot_tutorial_at(2) + slot_window(2)},
        // The lesson's scripted spins keep the factor: the button looks locked and a tap on it says why.
        {"slot_tutorial_factor",
         in_slot_round(c_slot_on, false) + slot_tutorial_at(2) + step([](sitting& game) {
             // Set before the window opens, so that the window comes up with the factor already
             // locked.
             game.in_a_frame([] { exhibit_holder::round().set_allow_predefined_rolls(true); });
         }) + slot_window(2) +
             step([](sitting& game) {
                 // Pressed through the window's own button, with 0.5 seconds after it, to catch
                 // the message while it is up.
                 game.in_a_frame([] { window<slot::slot_event_controller>()->factor_button().click(); }, 0.5);
             })},
        {"slot_tutorial_shop", in_slot_round(c_slot_on, false) + slot_tutorial_at(6) + slot_window(2)},
        {"slot_prize",
         in_slot_round() + slot_popup<slot_wheel_reward_popup>(
                               [](slot_wheel_reward_popup& popup) { popup.init(exhibit_holder::round()); },
                               std::string("bitchip"), std::int64_t{12'500}, false, false)},
    };
}

constexpr auto c_dice_on = R"({"use_dice_event": true})";
constexpr auto c_dice_offers_on = R"({"use_dice_event": true, "dice_event_offers_booster":
    "{\"slot_event_offers_booster\": {\"active\": true, \"multiplier\": 2, \"time_generation\": 9999999}}"})";

// Like the slot's `round()`, this is looked up at each call, because a relaunch makes a new
// provider. It needs a launch that has the dice's data.
dice::dice_data_provider& dice_round() {
    return *big_events_api::instance().data_provider<dice::dice_data_provider>();
}

/// Some way into a dice round: chips, claimed milestones, tasks under way, the pawn some tiles on.
step in_dice_round(const char* remote_values = c_dice_on, bool played = true) {
    return [=](sitting& game) {
        // Comes before the relaunch, so that the new launch starts with a player who has finished
        // the tutorial.
        game.in_a_frame(
            [] { big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::dice); });
        game.relaunch(remote_values);
        to_a_week_of(game, big_events_api::big_event_type::dice, remote_values, false);
        if (!played)
            return;
        game.in_a_frame([] {
            dice::dice_data_provider& round = dice_round();
            // Turns off the lesson's scripted rolls; "dice_tutorial_factor" turns them on again to
            // show the locked factor. The exhibits still force their own rolls after this.
            round.set_allow_predefined_rolls(false);
            // The pawn's place is kept twice, as an index and as the id of the tile there. Both
            // are written, with the id read from the tile at that index, or the two would
            // disagree.
            round.state().current_tile_index = 9;
            round.state().current_tile_id = round.state().dice_game_tile_states.at(9).id;
            round.add_event_chips(645'000);
            round.state().last_clamed_reward_index = 2;
            round.advance_task("make_spins", 37);
            round.advance_task("watch_ad", 3);
            round.advance_task("spend_gold", 260);
            round.mark_dirty();
        });
    };
}

// The dice's match for `before_slot_round`: it ends in the gap while the round is announced and
// leaves the round's data alone.
step before_dice_round() {
    return [](sitting& game) {
        game.in_a_frame(
            [] { big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::dice); });
        game.relaunch(c_dice_on);
        to_a_week_of(game, big_events_api::big_event_type::dice, c_dice_on, true);
    };
}

/// The dice event's own window, opened as its side button opens it.
step dice_window(double settle_seconds = 1.5) {
    return [settle_seconds](sitting& game) {
        game.run(1);
        // If the entry popup came up in that second, its button leads in. Opening the window as
        // well would open it a second time.
        if (is_window_shown<enter_dice_event_controller>()) {
            game.tap("m_go_to_button");
            game.run(settle_seconds);
            return;
        }
        game.open([] { return window<dice::dice_event_controller>()->show_and_wait(); }, settle_seconds);
    };
}

/// Puts the pawn, before the window opens, three tiles short of the first tile of that kind on the board, so that a
/// roll onto it takes the same time in every run.
step pawn_before(dice::dice_roll_type kind) {
    // Belongs between `in_dice_round`, which puts the pawn on tile 9, and `dice_window`, which
    // then opens with the pawn in its new place. If the board has no tile of this kind, the pawn
    // stays where it was.
    return [=](sitting& game) {
        game.in_a_frame([kind] {
            dice::dice_data_provider& round = dice_round();
            // Searched from index 0 and not from the pawn, so the same board gives the same tile
            // each time.
            for (int index = 0; index < round.board_size(); ++index)
                if (const tile_data* tile = round.tile_at(index);
                    tile && dice::get_dice_tile_type(tile->type) == kind) {
                    // The board's size is added before the remainder is taken, as C++ would give a
                    // negative one otherwise. For a tile at index 1 on a board of 40, (1 - 3 + 40)
                    // % 40 is 38, three steps before it across the end.
                    const int start = (index - 3 + round.board_size()) % round.board_size();
                    round.state().current_tile_index = start;
                    round.state().current_tile_id = round.state().dice_game_tile_states.at(start).id;
                    round.mark_dirty();
                    return;
                }
        });
    };
}

/// A tap of roll on a roll that is forced onto the first tile of that kind within reach, and the seconds after it.
step dice_roll(dice::dice_roll_type kind, double seconds) {
    return [=](sitting& game) {
        game.in_a_frame(
            [kind] {
                dice::dice_data_provider& round = dice_round();
                // Only step counts that the dice can give are tried, the smallest first, so the
                // forced roll is one that a player could make.
                for (int steps = dice::dice_data_provider::c_min_steps; steps <= dice::dice_data_provider::c_max_steps;
                     ++steps) {
                    // The pawn runs on past the end of the board: from tile 38 of 40, 5 steps lead
                    // to 43 % 40, which is tile 3.
                    const int index = (round.state().current_tile_index + steps) % round.board_size();
                    if (const tile_data* tile = round.tile_at(index);
                        tile && dice::get_dice_tile_type(tile->type) == kind) {
                        // The roll is forced by the tile it ends on and not by its number of
                        // steps. When no tile of this kind is within reach nothing is forced, and
                        // the tap makes an ordinary roll.
                        round.set_predefined_rolls(index, 1);
                        return;
                    }
                }
            },
            0);
        game.tap("m_go");
        game.run(seconds);
    };
}

step dice_tutorial_at(int stage) {
    // Undoes the finished tutorial that `in_dice_round` sets, so it goes after that step and
    // before `dice_window`.
    return [stage](sitting& game) {
        game.in_a_frame([stage] {
            big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::dice, false);
            big_event_tutorials_controller_base::set_stage(big_events_api::big_event_type::dice, stage);
        });
    };
}

/// A shared popup, shown for the dice round with the dice's pictures and texts.
template <class Popup>
step dice_popup(std::function<void(Popup&)> prepare, auto... arguments) {
    return [=](sitting& game) {
        game.open([=] {
            const auto popup = window<Popup>();
            // Set before `prepare`, so that whatever `init` fills in is already filled in for the
            // dice.
            popup->self().set("event", "dice");
            prepare(*popup);
            return popup->show_and_wait(arguments...);
        });
    };
}

/// Some rolls into a dice round, with dice enough for every factor.
step board_round() {
    return [](sitting& game) {
        game.in_a_frame(
            [] { big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::dice); });
        game.relaunch(c_dice_on);
        to_a_week_of(game, big_events_api::big_event_type::dice, c_dice_on, false);
        game.in_a_frame([] {
            dice::dice_data_provider& round = dice_round();
            round.set_allow_predefined_rolls(false);
            round.state().current_energy = 240;
            round.state().dice_rolls_count = 7;
            // Far enough along that a roll to tile 3 takes the pawn over the end of the board. As
            // in `in_dice_round`, the index and the id change together.
            round.state().current_tile_index = 20;
            round.state().current_tile_id = round.state().dice_game_tile_states.at(20).id;
            round.save_state();
        });
    };
}

/// The board on its own, on its scenery, as the dice window holds it.
step dice_board(std::function<void(dice::dice_game_controller&)> then = {}, double settle_seconds = 1) {
    return [=](sitting& game) {
        // The board is made in one frame and used in a later one, so both closures share this
        // small box for its reference. It is made inside the step, so each run of the step has a
        // board of its own.
        const auto made = std::make_shared<engine::ref<dice::dice_game_controller>>();
        // The board covers the screen: what lies under it is put away, so that its texts are not read, in a frame of
        // its own, as the window covers it in frames of its own.
        game.in_a_frame(
            [] {
                const engine::node layer = engine::scenes::current_root().child("m_layer_1");
                // Walks down from the root to the layer. At each level the child that holds the
                // layer is the next level, and its siblings are hidden. This relies on `contains`
                // being true for the node itself, so that the last step lands on the layer and the
                // loop ends. Setting `level` inside the inner loop does not cut that loop short:
                // it goes on over the children it began with, so later siblings are hidden too.
                for (engine::node level = engine::scenes::current_root(); level != layer;)
                    for (const engine::node& below : level.children())
                        if (below.contains(layer))
                            level = below;
                        else
                            below.set_active(false);
            },
            c_one_frame);
        game.in_a_frame(
            [=] {
                const engine::node layer = engine::scenes::current_root().child("m_layer_1");
                const engine::node node = engine::instantiate(dice::dice_game_controller::c_template, layer);
                node.set("scenery", true);
                // Centres the board in the layer: with a layer 1920 wide and a board 1600 wide, x
                // is 160.
                node.set_position({(layer.size().x - node.size().x) / 2, (layer.size().y - node.size().y) / 2});
                const auto board = node.add<dice::dice_game_controller>();
                board->init(&dice_round());
                // First drawn in the next frame, as in the window, which is never made and drawn in one frame.
                node.draw_from_next_frame();
                *made = board;
            },
            c_one_frame);
        // Runs in a third frame, when the board is already up, so `settle_seconds` counts from
        // what `then` starts. That is why the same roll gives the throw at 0.6 and the hopping at
        // 2.05.
        game.in_a_frame(
            [=] {
                // The default is an empty std::function, and calling one throws.
                if (then)
                    then(**made);
            },
            settle_seconds);
    };
}

std::vector<exhibit> dice_event() {
    using kind = dice::dice_roll_type;
    // `position` is a tile index, not a number of steps. The roll must be forced before the move
    // starts, since the move uses it.
    const auto roll_to = [](int position) {
        return [position](dice::dice_game_controller& board) {
            dice_round().set_predefined_rolls(position, 1);
            board.start_move(false);
        };
    };
    const auto shop = [](slot_shop_popup& popup) { popup.init(dice_round(), holder()); };
    const auto offers = [](auto& popup) { popup.init(dice_round(), holder()); };
    const auto offer_on_sale = [](sitting& game) {
        game.in_a_frame([] {
            dice::dice_data_provider& round = dice_round();
            // The tier ids belong to the event, so this one differs from the slot's although the
            // offer popup is shared.
            round.base_state().trigger_offer.active_tier_id = "dice_pack_5";
            round.base_state().trigger_offer.generated_time = network_time::now_seconds();
            round.mark_dirty();
        });
    };
    // Exhibits caught in mid-action, such as "dice_window_gift" at 3.1 seconds, first put the pawn
    // three tiles short so that its way takes a fixed time. "dice_window_gift_rewards" does
    // without: after 7 seconds the roll is over, whatever its length. For the same kind of tile,
    // 1.2 seconds shows the roll and 4.5 the chips it brought.
    return {
        {"dice_board", board_round() + dice_board()},
        {"dice_board_throw", board_round() + dice_board(roll_to(3), 0.6), true},
        {"dice_board_hopping", board_round() + dice_board(roll_to(3), 2.05), true},
        {"dice_entry", in_dice_round(c_dice_on, false) + show_and_wait<enter_dice_event_controller>()},
        {"dice_announcement", before_dice_round() + show_and_wait<enter_dice_event_controller>()},
        {"dice_rewards",
         in_dice_round() + dice_popup<slot_rewards_popup>([](slot_rewards_popup& popup) { popup.init(dice_round()); })},
        {"dice_shop", in_dice_round() + dice_popup<slot_shop_popup>(shop)},
        {"dice_shop_booster", in_dice_round(c_dice_offers_on) + dice_popup<slot_shop_popup>(shop)},
        {"dice_tasks", in_dice_round() + dice_popup<slot_tasks_popup>(
                                             [](slot_tasks_popup& popup) { popup.init(dice_round(), holder()); })},
        {"dice_trigger_offer", in_dice_round() + offer_on_sale + dice_popup<slot_trigger_offer_popup>(offers)},
        {"dice_checkout_booster", in_dice_round(c_dice_offers_on) + dice_popup<slot_checkout_booster_popup>(offers)},
        {"dice_window", in_dice_round() + dice_window()},
        {"dice_window_rolling", in_dice_round() + dice_window() + dice_roll(kind::add_ether, 1.2), true},
        {"dice_window_chips", in_dice_round() + dice_window() + dice_roll(kind::add_ether, 4.5), true},
        {"dice_window_gold", in_dice_round() + dice_window() + dice_roll(kind::add_gold, 5)},
        {"dice_window_gift",
         in_dice_round() + pawn_before(kind::add_gift) + dice_window() + dice_roll(kind::add_gift, 3.1), true},
        {"dice_window_gift_rewards", in_dice_round() + dice_window() + dice_roll(kind::add_gift, 7)},
        {"dice_window_wheel", in_dice_round() + dice_window() + dice_roll(kind::run_lucky_wheel, 6)},
        {"dice_window_mini_slot",
         in_dice_round() + pawn_before(kind::run_mini_slot) + dice_window() + dice_roll(kind::run_mini_slot, 9), true},
        {"dice_window_factor", in_dice_round() + dice_window() + step([](sitting& game) {
                                   game.in_a_frame([] { dice_round().state().current_energy = 400; });
                               }) + tap("m_factor") +
                                   tap("m_factor")},
        {"dice_rules", in_dice_round() + dice_window() + tap("m_help")},
        {"dice_leaderboard", in_dice_round() + dice_window() + tap("m_leaderboard")},
        {"dice_tutorial_tasks", in_dice_round(c_dice_on, false) + dice_tutorial_at(0) + dice_window(2)},
        {"dice_tutorial_roll", in_dice_round(c_dice_on, false) + dice_tutorial_at(2) + dice_window(2)},
        {"dice_tutorial_factor",
         in_dice_round(c_dice_on, false) + dice_tutorial_at(2) +
             step([](sitting& game) { game.in_a_frame([] { dice_round().set_allow_predefined_rolls(true); }); }) +
             dice_window(2) + step([](sitting& game) {
                 game.in_a_frame([] { window<dice::dice_event_controller>()->factor_button().click(); }, 0.5);
             })},
        {"dice_tutorial_milestone", in_dice_round(c_dice_on, false) + dice_tutorial_at(3) + step([](sitting& game) {
                                        game.in_a_frame([] {
                                            // An unplayed round has no chips from `in_dice_round`,
                                            // and this lesson is about a milestone. They are added
                                            // before the window opens, so that it finds one
                                            // reached.
                                            dice_round().add_event_chips(645'000);
                                            dice_round().mark_dirty();
                                        });
                                    }) + dice_window(2)},
        {"dice_tutorial_prizes", in_dice_round(c_dice_on, false) + dice_tutorial_at(4) + dice_window(2)},
        {"dice_tutorial_shop", in_dice_round(c_dice_on, false) + dice_tutorial_at(5) + dice_window(2)},
        {"dice_prize", in_dice_round() + dice_popup<slot_wheel_reward_popup>(
                                             [](slot_wheel_reward_popup& popup) { popup.init(dice_round()); },
                                             std::string("ether"), std::int64_t{12'500}, false, false)},
    };
}

/// One of the dice window's pieces, shown over the screen as the window shows it.
template <class Piece>
step dice_piece(const char* name, std::function<void(Piece&)> fill, double settle_seconds = 1.5) {
    return [=](sitting& game) {
        // Made hidden, and shown in a later frame, as the window makes its parts once it is up and shows them as
        // they are needed.
        const auto made = std::make_shared<engine::ref<Piece>>();
        // The piece is made in one frame and shown in another, so both closures hold the box with
        // its reference, as in `dice_board`.
        game.in_a_frame(
            [=] {
                *made = engine::spawn<Piece>(std::string("ui/events/dice/") + name,
                                             engine::scenes::current_root().child("m_layer_1"));
                (*made)->set_active(false);
            },
            c_one_frame);
        game.in_a_frame(
            [=] {
                (*made)->set_active(true);
                // Comes after the piece is made active, so an animation that `fill` starts runs on
                // a visible piece and `settle_seconds` counts from its start.
                fill(**made);
            },
            settle_seconds);
    };
}

step dice_prize(std::string item_id, std::int64_t value) {
    // An unplayed round will do, as the item and its amount are handed to the popup. `item_id` is
    // copied into the closure, because the popup is filled long after this function has returned.
    return in_dice_round(c_dice_on, false) +
           dice_piece<dice::dice_reward_popup>("DiceRewardPopup", [=](dice::dice_reward_popup& popup) {
               popup.init(&dice_round());
               popup.set_reward(item_id, value, false, "", true);
           });
}

std::vector<exhibit> dice_pieces() {
    // A roll onto the first mini slot within reach, which shows the second amount and the last multiplier.
    const step mini_slot_rolled = [](sitting& game) {
        // Does without the dice window what a roll in it would do, so that the mini slot on its
        // own finds a finished roll in the round.
        game.in_a_frame([] {
            dice::dice_data_provider& round = dice_round();
            for (int steps = dice::dice_data_provider::c_min_steps; steps <= dice::dice_data_provider::c_max_steps;
                 ++steps)
                if (const tile_data* tile =
                        round.tile_at((round.state().current_tile_index + steps) % round.board_size());
                    tile && dice::get_dice_tile_type(tile->type) == dice::dice_roll_type::run_mini_slot) {
                    round.set_predefined_rolls((round.state().current_tile_index + steps) % round.board_size(), 1);
                    break;
                }
            // Positions count from 0, so 1 is the second amount and 2 the third and last
            // multiplier.
            round.set_predefined_mini_slot_rolls(1, 1);
            round.set_predefined_mini_slot_wheel_rolls(2, 1);
            // The tile, the amount and the multiplier must all be set before this call, which
            // makes the roll from them. The next line closes the roll, as there is no window here
            // to play it out.
            round.roll(1);
            round.mark_roll_resolved();
        });
    };
    return {
        {"dice_prize_ether", dice_prize("ether", 2000)},
        {"dice_prize_dice", dice_prize("dice", 12)},
        {"dice_prize_gold", dice_prize("gold", 1500)},
        {"dice_prize_power_crystals", dice_prize("crypto_coin", 30)},
        {"dice_prize_warp", dice_prize("time_warp_express", 3)},
        {"dice_gift", in_dice_round(c_dice_on, false) + dice_piece<dice::dice_gift_popup>(
                                                            "DiceGift", [](auto&) {}, 1.2)},
        {"dice_mini_slot", in_dice_round(c_dice_on, false) + mini_slot_rolled +
                               dice_piece<dice::dice_mini_slot_controller>(
                                   "MiniSlot",
                                   [](dice::dice_mini_slot_controller& slot) {
                                       slot.init(&dice_round());
                                       // `fill` returns nothing and cannot wait, so the animation
                                       // is started and left to run during the 2.6 seconds that
                                       // follow.
                                       engine::start(slot.set_rewards_and_wait(2));
                                   },
                                   2.6)},
    };
}

std::vector<exhibit> core_events() {
    using tab = event_controller::tab_name;
    // The invitation and the final result are shown from outside the event's world; the others
    // enter it first. "event_leaderboard" goes through a claimed goal before it opens its tab.
    return {
        {"event_invitation", show_and_wait<enter_event_controller>()},
        {"event_welcome", in_event() + show_and_wait<event_welcome_controller>()},
        {"event_main", in_event()},
        {"event_goals", in_event() + show<event_controller>(tab::tab_goals)},
        // Late in the game: amounts with the longest names in every goal's bar.
        {"event_goals_large", in_event() + step([](sitting& game) {
                                  game.in_a_frame([] {
                                      for (event_goal& goal : application::world().event_goals) {
                                          // The targets of these two kinds are not amounts of
                                          // money: a goal to reach a level would otherwise ask for
                                          // level 9.9e23.
                                          if (goal.m_type == event_goal::type::enter_event ||
                                              goal.m_type == event_goal::type::reach_level_in_business)
                                              continue;
                                          goal.m_target_value = 987.654e21;
                                          // Spent and earned are both set, so each goal finds its
                                          // progress whichever it counts. 123.456 of 987.654 is
                                          // about an eighth: the bar is partly filled and the goal
                                          // stays unfinished, with both amounts written out.
                                          goal.m_money_spend = goal.m_money_earn = 123.456e21;
                                      }
                                  });
                              }) + show<event_controller>(tab::tab_goals)},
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
    // Other builds get an empty list, so `exhibits()` can add it without a test of its own.
    if (!is_built_for_developers())
        return {};
    // The cheats are reached through the menu, so the order of the two taps matters; the exhibits
    // that scroll or tap inside them go on from there.
    const step cheats = tap("m_menu_button") + tap("m_cheats_button");
    const step some_lines = [](sitting& game) {
        game.in_a_frame([] {
            // Turned on before the lines are added, so that `add_log` finds the log on.
            config::current().show_log = true;
            for (const char* line : {"user_id: signed in as 4f1c", "ads: rewarded loaded", "cloud save: pushed"})
                log_controller::add_log(line);
        });
    };
    std::vector<exhibit> tools = {
        {"cheats", cheats},
        {"cheats_end", cheats + scroll("m_list", 1)},
        {"cheats_input", cheats + tap("m_row_4")},
        {"cheats_events", show_and_wait<cheats_events_controller>()},
        {"slot_debug", in_slot_round() + slot_window() + tap("m_debug_btn")},
        {"slot_debug_choice", in_slot_round() + slot_window() + tap("m_debug_btn") + tap("m_combination_id")},
        {"slot_debug_counters", in_slot_round() + slot_window() + step([](sitting& game) {
                                    // This is a toggle, so the exhibit counts on the counters
                                    // being off when the window opens.
                                    game.in_a_frame(
                                        [] { window<slot::slot_event_controller>()->machine().toggle_slot_debug(); });
                                })},
        {"dice_debug", in_dice_round() + dice_window() + tap("m_debug_btn")},
        {"dice_debug_tiles", in_dice_round() + dice_window() + tap("m_debug_btn") + tap("m_predefined_dice_roll_id")},
        {"log", some_lines +
                    [](sitting& game) {
                        game.open([] { return popups2::instance()->create_new<log_controller>()->show_and_wait(); });
                    }},
    };
    // Marked in one place, so a tool added to the list above gets the mark without having to name
    // it.
    for (exhibit& tool : tools)
        tool.for_developers = true;
    return tools;
}

const std::vector<exhibit>& exhibits() {
    // Built at the first call and kept until the program ends. The steps hold paths, numbers and
    // functions but no objects of a running game, so one list serves any number of launches.
    static const std::vector<exhibit> s_all = [] {
        std::vector<exhibit> all;
        // The loop's list takes one pointer type from all its entries, so a new room must also be
        // a function without parameters that returns a vector of exhibits. The order here is the
        // order of the exhibits.
        for (const auto room : {start_up, main_screen, dialogs, meta_screens, shop, core_events, slot_event, dice_event,
                                dice_pieces, developer_tools})
            std::ranges::move(room(), std::back_inserter(all));
        return all;
    }();
    return s_all;
}

} // namespace gallery
