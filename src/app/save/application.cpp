/*
 * Loads the system, common and world documents into one object, repairs a few of their rules,
 * writes them back, and moves the player between worlds. The common document names the world, so
 * it is loaded before the world document, and each world save uses its world_index. A change of
 * world runs as a coroutine: it stores what must be kept, writes the new index, then calls
 * initialize_save_data again to reload all three documents from storage. The remaining methods
 * read the loaded documents and the configuration to answer questions about offers, rewards and
 * links.
 */
#include "app/save/application.h"

#include "app/config/config.h"
#include "app/context/game_covers.h"
#include "app/save/migrations.h"
#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "build_settings.h"
#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "platform/device.h"
#include "platform/settings.h"

#include <algorithm>
#include <filesystem>

namespace orvanta {
namespace {

/// By offer version, from -1 up.
constexpr const char* c_adaptive_offers[] = {"cheaperthanever", "sooo.special.offer", "pack1", "ultimate.offer.0",
                                             "pack2",           "ultimate.offer.1",   "pack3", "ultimate.offer.2",
                                             "pack4",           "ultimate.offer.3",   "pack5"};

std::string store_id(std::string_view name) {
    return std::string(helpers::c_product_prefix).append(name);
}

} // namespace

application& application::instance() {
    return engine::per_run<application>();
}

void application::initialize_save_data() {
    debug::log("initialize");
    // This method runs again at each change of world. The exchange lets only the first run add the
    // hook, so one frame never gets two of them.
    if (!std::exchange(m_watches_frames, true))
        engine::on_before_commit().add([this] {
            // The flag is lowered as it is read, so several payments in one frame cost a single
            // save and the next frame starts without a request.
            if (std::exchange(m_save_at_end_of_frame, false))
                save();
        });

    // Must come before the loads: it writes the records that they read.
    convert_combined_legacy_file();
    m_system = system_data::load();
    m_common = common_data::load();
    m_world = world_data::load(m_common.world_index);
    // The language handler set up here reads world_index from the common document, which is why
    // that one is loaded by now.
    m_system.initialize();
    if (m_system.version.data() < system_data::current_version)
        migrations::migrate();
    m_system.app_version = build_settings::c_version;
    // World 0 is always open. Counting first keeps it from being added twice when the document
    // already lists it.
    if (std::ranges::count(m_common.unlocked_worlds, 0) == 0)
        m_common.unlocked_worlds.push_back(0);
    // Lessons that ended early, or a save rebuilt after damage, left a step that would keep the profile shut.
    if (!m_common.tutorial && m_common.tutorial_step < common_data::first_lessons_done_step)
        m_common.tutorial_step = common_data::first_lessons_done_step;
    // Stores the changes made above. A plain save could stamp the world with a time away although
    // the player has just come in.
    backup();
}

// The oldest versions kept the fields of all three documents under one root element.
void application::convert_combined_legacy_file() {
    const std::string file = platform::device::data_folder() + "/application_data.xml";
    std::error_code ignored;
    // With a stored document the file is only a leftover, and older than what the player has now.
    if (!std::filesystem::exists(file, ignored) || stored_record::exists("common_data_json"))
        return;
    try {
        // All three documents are parsed before the first one is stored, so a failure in any of
        // them throws while storage is still untouched.
        const data_tree all = data_tree::from_xml(serializer::detail::read_file(file, true));
        const auto system = record_mapping::read_new<system_data>(all);
        const auto common = record_mapping::read_new<common_data>(all);
        record_mapping::read_new<world_data>(all).save(common.world_index);
        system.save();
        // Stored last, because the check at the top looks for this record: a conversion cut short
        // before this point is tried again at the next start.
        common.save();
    } catch (const std::exception& failure) {
        return debug::error("application_data.xml cannot be read and is left alone: {}", failure.what());
    }
    platform::preferences().commit_to_disk();
    // The old file goes only after the preferences report the commit as done; until then it may be
    // the sole copy on disk.
    if (platform::preferences().is_committed())
        std::filesystem::remove(file, ignored);
}

void application::save() {
    m_world.save(m_common.world_index);
    m_system.save();
    m_common.save();
}

void application::backup() {
    m_world.backup(m_common.world_index);
    m_system.backup();
    m_common.backup();
}

// A call made while another change is running returns at once and does nothing, so finishing the
// wait does not prove that the player is in world_index.
engine::task<> application::change_world(int world_index, bool save_current_world) {
    if (m_is_world_scene_loading)
        co_return;
    m_world_changing = m_is_world_scene_loading = true;
    // On a flow of its own: the caller's is often inside a window, and would end with the scene.
    co_await engine::start(switch_scenes(world_index, save_current_world));
}

engine::task<> application::leave_finished_event() {
    // Raised before change_world, since switch_scenes picks it up partway through. The finished
    // event world is not saved on the way out.
    m_deletes_events_on_switch = true;
    co_await change_world(0, false);
}

engine::task<> application::switch_scenes(int world_index, bool save_current_world) {
    // Lowers the flag however the coroutine ends, even by an exception; otherwise every later
    // change of world would be refused.
    const engine::scope_guard done([this] { m_is_world_scene_loading = false; });
    sounder2::instance().stop_all();
    const auto loading = engine::scenes::load("loading");
    co_await engine::wait_until([&] { return loading->is_done; });

    // Must run before world_index is overwritten below, or the old world would be stored under the
    // key of the new one.
    if (save_current_world)
        m_world.save(m_common.world_index);
    // Comes after the save above, which could otherwise write an event world back once it had been
    // deleted.
    if (std::exchange(m_deletes_events_on_switch, false))
        delete_all_events_saves();
    m_common.world_index = world_index;
    // The reload below replaces both documents with their stored text, so the new index and any
    // unsaved change have to be in storage first.
    m_system.save();
    m_common.save();
    initialize_save_data();

    // Both hooks may be unset, so each is tested before its call.
    if (game_covers::instance().show_destination)
        game_covers::instance().show_destination(world_index);
    co_await engine::wait_seconds(1);
    if (game_covers::instance().load_game)
        co_await game_covers::instance().load_game();
}

void application::delete_all_events_saves() {
    // Both ends belong to the range: 10 through 102, which is 93 indices.
    for (int index = events_start_index; index <= events_end_index; ++index)
        if (world_data::is_world_exists(index))
            world_data::delete_world(index);
}

void application::debug_erase(int world_index) {
    world_data::erase(world_index);
    system_data::erase();
    common_data::erase();
}

void application::push_pending_reward(std::int64_t gold, std::int64_t multiplier, std::string message) {
    instance().m_pending_rewards.push_back({gold, multiplier, std::move(message)});
}

void application::add_developer_debug_message(std::string text) {
    if (config::current().developer_build && config::current().show_log)
        m_developer_debug_messages.push_back(std::move(text));
}

void application::preload_language_names() {
    using enum localization::language_name;
    // Clearing first lets the method run again without listing each language twice.
    s_preloaded_language_names.clear();
    const auto names = localization::get_key_in_every_language("CURRENT_LANGUAGE");
    // The braces give the order of the result, while names is indexed by the enum's own value; the
    // two orders need not agree.
    for (const auto language : {english, german, french, spanish_latin_dialect, portuguese, japanese, korean, russian})
        s_preloaded_language_names.emplace_back(language, names[static_cast<int>(language)]);
}

bool application::is_cross_promo_unlocked() const {
    // The size test comes first because index 6 exists only in a list of at least seven.
    const bool has_seventh_business = m_world.businesses.size() > 6 && m_world.businesses[6].level > 0;
    return m_common.world_index != 0 || has_seventh_business || m_world.num_investor_claims > 0;
}

std::optional<std::string> application::current_offer_name() const {
    if (m_common.offer_available <= 0)
        return std::nullopt;
    const std::int64_t version = m_common.offer_version;
    // Versions -1 to 9 map to indices 0 to 10. Version -1 gives "cheaperthanever", 2 gives
    // "ultimate.offer.0" and 9 gives "pack5". Outside that range, or with adaptive offers off, the
    // number itself is used, so version 10 gives "pack10". A new entry at the end of the list
    // widens the range by itself.
    const bool adaptive =
        config::current().adaptive_offers && version >= -1 && version < std::ssize(c_adaptive_offers) - 1;
    return store_id(adaptive ? c_adaptive_offers[version + 1] : "pack" + std::to_string(version));
}

std::optional<std::string> application::current_investors_offer_name() const {
    // Only versions 1 and 2 have a store id; any other number counts as no offer, even while
    // investors_offer_available is above 0.
    const std::int64_t version = m_common.investors_offer_version;
    if (!config::current().investor_packs || m_common.investors_offer_available <= 0 || (version != 1 && version != 2))
        return std::nullopt;
    return store_id("investors.power.pack." + std::to_string(version));
}

std::string application::fixed_url(const std::string& text) {
    return strings::url_encode(text);
}

std::string application::get_store_url() {
    return platform::settings::text("links/store_page");
}

std::string application::get_mailus_url() {
    const std::string address = platform::settings::text("links/support_mail");
    if (address.empty())
        return "";
    // Argument 1, a line of 36 dashes, is used twice to frame the device details, which leaves the
    // player's own text outside the frame.
    const std::string body =
        fmt::format("{0}\n{1}\nDevice Type: {2}\nDevice OS: {3}\nBuild: {4}\nSupport ID: {5}\n{1}\n\n\n",
                    localization::localize("SUPPORT_EMAIL_BODY"), std::string(36, '-'), platform::device::model(),
                    platform::device::operating_system(), build_settings::c_version, system().user_id_str);
    // Subject and body are encoded because they hold spaces and line breaks, which a mailto link
    // cannot carry as they are. The address goes in unchanged.
    return "mailto:" + address + "?subject=" + fixed_url(get_game_name()) + "&body=" + fixed_url(body);
}

} // namespace orvanta
