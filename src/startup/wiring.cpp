/*
 * Joins the lower layers to the features and screens above them. connect_layers fills in function
 * slots, subscribes handlers and registers migration steps, so that the save, economy and
 * interface code can reach ads, social services and windows through what is put there. It runs
 * once per run, from launch, before the boot scene is loaded. For that reason it mostly hands over
 * functions to be called later, not values read now.
 */
#include "startup/wiring.h"

#include "app/config/config.h"
#include "app/context/context.h"
#include "app/context/game_covers.h"
#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "app/save/document_facts.h"
#include "app/save/migrations.h"
#include "app/time/network_time.h"
#include "app/time/wait_internet_connection.h"
#include "devtools/developer_windows.h"
#include "economy/logic.h"
#include "economy/screen.h"
#include "engine/per_run.h"
#include "events/big/big_events_api.h"
#include "events/big/big_events_economy.h"
#include "events/core/core_events_economy.h"
#include "foundation/reactive/subscriptions.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/number_widgets.h"
#include "online/achievements.h"
#include "online/avatar_migration.h"
#include "online/google_play_games.h"
#include "online/social_economy.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ads.h"
#include "services/ads/ads_economy.h"
#include "services/measurement/economy_reports.h"
#include "services/social_network.h"
#include "services/ui/reward_receive_controller.h"
#include "shop/smart_offers/smart_offers_economy.h"
#include "startup/loading_screen.h"
#include "startup/startup_screen.h"

#include <memory>
#include <utility>

namespace orvanta {
namespace {

/// The handlers of this run on the lower layers' streams.
struct wiring_state {
    // Turned on by the first connect_layers of the run. Without it a second call would subscribe
    // the handlers again, and 500 gold spent would count as 1000 for the task.
    bool m_connected = false;
    // Lives in the per-run state, not in connect_layers, because the handlers have to go on
    // hearing events after that function returns.
    subscriptions m_subscriptions;
};

// Answers the questions that user_id has about accounts by passing them on to Google Play Games
// and the social network. It keeps no state of its own.
class feature_identity_sources : public identity_sources {
public:
    engine::task<std::string> game_services_auth_code(bool manual_auth) override {
        return google_play_games::authenticate_and_request_server_side_access(manual_auth);
    }
    bool is_logged_in() override { return social_network::is_logged_in(); }
    engine::task<std::string> login() override { return social_network::login(); }
    std::string social_user_id() override { return social_network::get_social_user_id(); }
    std::string social_user_token() override { return social_network::get_social_user_token(); }
    engine::task<std::string> first_name() override { return social_network::get_social_first_name(); }
    engine::task<std::optional<std::string>> profile_picture() override {
        return social_network::load_profile_picture();
    }
};

// The screen is looked up at the moment of the call, as it does not exist yet when the layers are
// connected. Without one, nothing is shown.
void show_destination(int world_index) {
    if (const auto screen = loading_screen::instance())
        screen->show_destination(world_index);
}

// Without a loading screen this ends at once and loads no scene, so the loading scene has to be up
// before it is called.
engine::task<> load_game() {
    if (const auto screen = loading_screen::instance())
        co_await screen->load_game();
}

// At the start of the run the startup screen covers the game, and after a change of world the
// loading screen does. Each hide empties its own slot, so calling this again does no harm.
void hide_covers() {
    if (const auto cover = startup_screen::instance())
        cover->hide();
    if (const auto cover = loading_screen::instance())
        cover->hide();
}

/// The ads' triggers of older versions are cleared, and the ads that are not ready load anew.
void reset_ad_triggers() {
    if (!config::current().ad_hcpm_use_triggers)
        return;
    // Clearing comes first, so that it does not touch the loads begun by the next call.
    ad_mediation::instance().clear(false);
    ad_mediation::instance().load_non_ready_ad_on_trigger(true, true);
}

void count_big_event_tasks(subscriptions& handlers) {
    const document_facts& facts = document_facts::instance();
    facts.on_gold_spent.subscribe(handlers, [](std::int64_t value) {
        // Progress grows by the amount and not by one for each event: spending 500 gold at once
        // and spending 200 and then 300 both add 500.
        big_events_api::instance().inc_task_progress(big_events_constants::c_task_spend_gold_id, value);
    });
    facts.on_cryptocoin_earned.subscribe(handlers, [](std::int64_t value) {
        big_events_api::instance().inc_task_progress(big_events_constants::c_task_earn_cryptocoin_id, value);
    });
}

engine::task<> show_connection_window() {
    co_await window<wait_internet_connection>()->show_and_wait_connection();
}

/// The features hear what the economy did, and answer what it asks of them. For one fact the listeners hear it in
/// this order.
void listen_to_economy(subscriptions& handlers) {
    achievements::listen_to_economy(handlers);
    measurement::listen_to_economy(handlers);
    social::listen_to_economy(handlers);
    smart_offers::listen_to_economy(handlers);
    big_events::listen_to_economy(handlers);
    core_events::listen_to_economy(handlers);
    ad_service::listen_to_economy(handlers);
    economy_screen::connection_window() = show_connection_window;
    economy_screen::reward_window() = [](const reward_collection& rewards, bool interstitial_after,
                                         std::function<void()> on_gathered) {
        // Started and not awaited, so the economy code goes on while the window is open. It can
        // learn through on_gathered that the rewards were taken; the callback is moved because the
        // window needs it after this lambda has returned.
        engine::start(window<reward_receive_controller>()->show_and_wait(rewards, interstitial_after, {},
                                                                         std::move(on_gathered)));
    };
}

} // namespace

void connect_layers() {
    wiring_state& state = engine::per_run<wiring_state>();
    // A harness may open its session and then launch the game on it.
    if (std::exchange(state.m_connected, true))
        return;

    game_covers& covers = game_covers::instance();
    // These slots let code that knows nothing of the two cover screens show, load behind and hide
    // them.
    covers.show_destination = &show_destination;
    covers.load_game = &load_game;
    covers.hide = &hide_covers;

    // Only registers the step; the ads are not initialized at this point.
    context::set_on_initialize([] { ads::instance().initialize(); });
    count_big_event_tasks(state.m_subscriptions);
    listen_to_economy(state.m_subscriptions);
    devtools::fill_in_developer_windows();
    // Registered here, ahead of the start-up, whose apply_configuration waits until no migration
    // is in progress. The second step reads the configuration, so it depends on that being set up.
    migrations::add_feature_step(3, &unlock_earned_avatars);
    migrations::add_feature_step(4, &reset_ad_triggers);

    player_standing& player = player_standing::instance();
    // The function is handed over, not its answer, since the start-up has not yet called
    // initialize_save_data when launch connects the layers.
    player.is_payer = &logic::is_user_payer;
    player.has_no_ads_pass = &ads::is_covered_by_pass;
    // Ownership passes to user_id, so the sources need no place in wiring_state.
    user_id::instance().set_sources(std::make_unique<feature_identity_sources>());

    sound_switches& switches = sound_switches::instance();
    // The lambda puts off the access to the system settings until a sound asks for it, after the
    // wiring is done.
    switches.sounds = [] { return application::system().sounds.data(); };
    switches.music = [] { return application::system().music.data(); };
    number_widget_sources& numbers = number_widget_sources::instance();
    numbers.scientific_notation = [] { return application::system().scientific_notation.data(); };
    // Read from the current configuration at each call, so a value that arrives with the remote
    // configuration counts without wiring again.
    numbers.use_new_numbers_format = [] { return config::current().use_new_numbers_format; };
    numbers.now_seconds = &network_time::now_seconds;
}

} // namespace orvanta
