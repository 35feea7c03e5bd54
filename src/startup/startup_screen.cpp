#include "startup/startup_screen.h"

#include "app/config/remote_config.h"
#include "app/context/context.h"
#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "app/save/migrations.h"
#include "app/time/network_time.h"
#include "app/time/server_time_service.h"
#include "build_settings.h"
#include "economy/world_tables.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/sound/sounder.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/click_handling.h"
#include "foundation/util/debug.h"
#include "online/social_service.h"
#include "platform/device.h"
#include "platform/services/online_services.h"
#include "platform/services/sign_in_service.h"
#include "platform/settings.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ads.h"
#include "services/cloud_services.h"
#include "services/measurement/analytics.h"
#include "services/measurement/consent.h"
#include "services/measurement/mmp.h"
#include "services/notifications.h"
#include "services/social_network.h"
#include "shop/purchaser.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "startup/startup_identity.h"

#include <cstdint>
#include <utility>

namespace orvanta {
namespace {

constexpr int c_frame_rate = 59;
// While the start-up steps wait for services that answer in the next frame, frames come faster, for a little while.
constexpr int c_starting_frame_rate = 1000;
constexpr double c_starting_seconds = 1.5;
constexpr double c_identity_wait_seconds = 3;

/// The names of the languages read the whole table of texts once more, which the start can do without.
engine::task<> preload_language_names_later() {
    co_await engine::wait_seconds(1);
    if (application::instance().s_preloaded_language_names.empty())
        application::instance().preload_language_names();
}

engine::task<> log_installation_id() {
    if (const auto id = co_await platform::sign_in_service::instance().installation_id())
        debug::log("Installation ID: {}", *id);
}

engine::task<> after_game_scene_load(std::shared_ptr<const engine::scenes::load_state> loading) {
    co_await engine::wait_until([&] { return loading->is_done; });
    if (config::current().social_enable)
        social_service::instance().update_friends_state_and_rewards_if_need();
}

std::string developer_build_mark() {
    const auto text = engine::resources::optional_text("BuildNumber");
    auto number = strings::to_integer(text.value_or(""));
    if (number && !std::in_range<std::int32_t>(*number))
        number.reset();
    return (!text ? "()" : number ? fmt::format(" (#{})", *number) : "") + " DEV BUILD";
}

/// The low bits of the local time, counted in ticks of 100 ns from the start of the year 1.
std::uint64_t seed_from_local_time() {
    const auto local = engine::clock::utc_now() + engine::clock::local_offset();
    const auto since_year_one = local.time_since_epoch() - std::chrono::seconds(helpers::c_earliest_second);
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since_year_one);
    return static_cast<std::uint64_t>(ticks.count()) & 0xFFFF;
}

/// For players who came far enough before there was an early offer.
void unlock_early_offer_if_earned() {
    if (!config::current().use_offer_early_start || application::common().is_early_offer_unlocked)
        return;
    const world_data first = world_data::load(0);
    if (first.businesses.size() > 4 && (first.businesses[4].level > 2 || first.num_investor_claims > 0)) {
        application::common().is_early_offer_unlocked = true;
        application::common().save();
    }
}

} // namespace

void accept_privacy_and_terms_controller::on_create() {
    m_message.add<text_link_opener>();
}

std::string accept_privacy_and_terms_controller::as_link(const std::string& text, const std::string& link) {
    return fmt::format("<link=\"{}\"><u>{}</u></link>", link, text);
}

engine::task<> accept_privacy_and_terms_controller::show_and_wait() {
    const auto link = [](const char* key, const char* setting) {
        return as_link(localization::localize(key), platform::settings::text(setting));
    };
    m_message.set_text(localization::format("GDPR_POPUP_DESC", link("TERMS_OF_USE_LINK_LBL", "links/terms_of_use"),
                                            link("PRIVACY_POLICY_LINK_LBL", "links/privacy_policy")));
    co_await appear();
    co_await first_click(m_accept_button);
    co_await disappear();
}

engine::task<> hurry_while_starting() {
    if (engine::is_stepped())
        co_return;
    engine::clock::set_target_frame_rate(c_starting_frame_rate);
    const double until = engine::clock::real_time() + c_starting_seconds;
    // Until the main screen's first frame is out, uncovered.
    co_await engine::wait_until([until] {
        return engine::clock::real_time() > until ||
               (engine::scenes::current_name() == "game" && !startup_screen::instance());
    });
    co_await engine::next_frame();
    engine::clock::set_target_frame_rate(c_frame_rate);
}

engine::ref<startup_screen> startup_screen::instance() {
    return engine::per_run<engine::ref<startup_screen>>();
}

void startup_screen::on_create() {
    engine::per_run<engine::ref<startup_screen>>() = this;
    m_version.set_text(localization::format("VERSION_X", build_settings::c_version));
    button_extensions::listen(m_no_internet_ok, [] {
        engine::quit();
        debug::log("Quit");
    });
    button_extensions::listen(m_copy_id, [this] { copy_id(); });

    engine::random::seed(seed_from_local_time());
    // Unstepped, the hurry from the launch sets it when it is over.
    if (engine::is_stepped())
        engine::clock::set_target_frame_rate(c_frame_rate);
    application::instance().m_screen_safe_area = engine::screen::safe_area();
    network_time::instance().initialize(make_time_source());
    sounder::instance();
    sounder2::instance();
    for (const std::string& line :
         {platform::device::id(), std::string(build_settings::c_version), platform::device::data_folder()})
        debug::log("{}", line);
    self().keep_across_scenes();
}

void startup_screen::on_start() {
    coroutines::execute(start_up());
}

void startup_screen::hide() {
    engine::per_run<engine::ref<startup_screen>>() = nullptr;
    // The music that the main screen asked for starts once the device is open.
    engine::open_sound_device();
    engine::scenes::preload("ui/");
    // The clips that windows play as they come and go, which would otherwise be compiled in the frame of a first tap.
    engine::scenes::preload("animations/");
    coroutines::execute(preload_language_names_later());
    self().destroy();
}

void startup_screen::copy_id() const {
    if (!cloud_ready)
        return;
    platform::device::copy_to_clipboard(user_id::instance().m_value);
    m_copied.set_active(true);
}

engine::task<> startup_screen::start_up() {
    coroutines::execute(analytics::events_dispatcher());
    application::instance().initialize_save_data();
    // For the main screen, which comes after the services have answered.
    data_helper::read_world_tables_ahead(application::common().world_index, !application::common().is_game_event());
    smart_offers::smart_offers_api::read_model_ahead();

    co_await ask_for_consent();
    co_await start_services();
    co_await apply_configuration();
    co_await notifications::instance().initialize();
    analytics::log_event("game_loading_started");
    co_await check_no_internet();
    co_await learn_identity_and_time();
    co_await load_game_scene();
}

engine::task<> startup_screen::ask_for_consent() {
    if (co_await consent::check_current_consent_information_status() == consent::status::required) {
        // The start now waits for the player, whose taps on the terms and the consent form are heard.
        engine::open_sound_device();
        using terms = accept_privacy_and_terms_controller;
        co_await engine::spawn<terms>(terms::c_template, self())->show_and_wait();
        analytics::log_event("policy_accepted");
        co_await consent::show_consent_form_if_needed_and_wait();
    }
    mmp::initialize(false);
    co_await check_no_internet();
}

engine::task<> startup_screen::start_services() {
    co_await initialize_game_services_and_wait();
    purchaser::instance().initialize();
    co_await check_no_internet();

    social_network::initialize();
    remote_config::defaults_map defaults;
    config::current().add_defaults(defaults);
    co_await check_no_internet();
    co_await cloud_services::yield_initialize(std::chrono::hours(1), std::move(defaults));
    coroutines::execute(log_installation_id());
    co_await check_no_internet();
}

engine::task<> startup_screen::apply_configuration() {
    config::current().initialize();
    context::current().refresh_dual_purpose_purchases();
    big_events_api::instance().realign_saved_start_times_with_schedule();
    co_await engine::wait_while(migrations::in_progress);

    ad_mediation::instance().initialize({}, ads::instance().m_enable_interstitials);
    if (config::current().developer_build)
        m_version.set_text(m_version.text() + developer_build_mark());
    co_await check_no_internet();

    analytics::initialize();
    analytics::log_event("analytics_is_ready");
    if (remote_config::has_fetch_failed())
        analytics::log_event("remote_config_fetch_failed");
    co_await check_no_internet();
    cloud_ready = true;
    co_await check_no_internet();
}

engine::task<> startup_screen::learn_identity_and_time() {
    coroutines::execute(request_location_async());
    // The time comes from servers of its own, so it is asked for while the identity is still on its way.
    coroutines::execute(network_time::instance().sync_time());
    const double give_up = engine::clock::time() + c_identity_wait_seconds;
    co_await engine::wait_until([=] { return user_id::instance().is_ready() || engine::clock::time() > give_up; });
    unlock_early_offer_if_earned();
    co_await engine::wait_until(
        [] { return network_time::instance().is_fetched() || network_time::instance().is_used_local_time(); });
}

engine::task<> startup_screen::load_game_scene() {
    const auto loading = engine::scenes::load("game");
    // Apart from this screen, which the main screen may hide before the next frame is out.
    coroutines::execute(after_game_scene_load(loading));
    while (!loading->is_done) {
        m_progress_bar_slider.set_value(loading->progress);
        co_await engine::next_frame();
    }
    m_progress_bar_slider.set_value(1);
}

engine::task<> startup_screen::check_no_internet() {
    const bool offline = !internet_connection::valid();
    m_no_internet.set_active(offline);
    // Online, the next step goes on in this frame.
    if (!offline)
        co_return;
    // A wait that may be long goes at the usual pace.
    engine::clock::set_target_frame_rate(c_frame_rate);
    co_await engine::wait_until(internet_connection::valid);
    m_no_internet.set_active(false);
    co_await engine::next_frame();
}

engine::task<> startup_screen::initialize_game_services_and_wait() {
    debug::log("online services: starting");
    const bool started = co_await platform::online_services::instance().initialize("production");
    debug::log("online services: {}", started ? "ready" : "failed");
}

} // namespace orvanta
