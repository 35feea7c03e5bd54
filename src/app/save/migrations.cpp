/*
 * Takes the saves through one version step after another, in a coroutine that `migrate` starts and
 * `in_progress` watches. Each step waits for configuration, then runs the built-in code for
 * version 2 or the function registered for its version. The new version is stored only after the
 * last step, so a run cut short starts over from the old one.
 */
#include "app/save/migrations.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/per_run.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

#include <map>

namespace orvanta::migrations {
namespace {

struct migration_state {
    engine::flow run;
    std::map<int, void (*)()> feature_steps;
};

/// The special offer's versions were renumbered when the adaptive offers came in between.
void migrate_1_to_2() {
    common_data& common = application::common();
    const config& settings = config::current();
    // Without purchases the offer starts again at version 1. With purchases but no adaptive
    // offers, the versions stay as they are.
    if (common.purchases.empty()) {
        common.offer_available = common.offer_version = 1;
        common.offer_end_time = 0;
    } else if (settings.adaptive_offers) {
        // Old version n becomes 2n - 1, within the bounds: with bounds 1 and 9, 3 becomes 5, while
        // 7 gives 13 and is held at 9.
        if (common.offer_version > 0)
            common.offer_version =
                math::clamp(2 * std::min(common.offer_version, settings.max_progressive_offer_version) - 1,
                            settings.min_progressive_offer_version, settings.max_progressive_offer_version);
        common.max_offer_version_bought = 1;
    }
    common.save();
}

engine::task<> run_all_steps() {
    // From stored version 1 with current version 4 the steps are 2, 3 and 4; a negative stored
    // version counts as 0.
    for (int version = std::max(application::system().version.data(), 0) + 1; version <= system_data::current_version;
         ++version) {
        try {
            co_await migrate_to(version);
        } catch (const std::exception& failure) {
            debug::error("Unexpected migration exception:{}", failure.what());
        }
    }
    // Reached after a failed step too, so that step is not tried again at the next start.
    application::system().version.set(system_data::current_version);
    application::system().save();
}

} // namespace

void migrate() {
    // A call during a run does nothing, so the flow in progress is not replaced.
    if (!in_progress())
        engine::per_run<migration_state>().run = engine::start(run_all_steps());
}

void add_feature_step(int version, void (*step)()) {
    // A second step for the same version replaces the first.
    engine::per_run<migration_state>().feature_steps[version] = step;
}

bool in_progress() {
    return engine::per_run<migration_state>().run.is_running();
}

engine::task<> migrate_to(int version) {
    debug::log("Migrate to version :{}", version);
    co_await engine::wait_until([] { return config::current().is_initialized(); });
    const auto& feature_steps = engine::per_run<migration_state>().feature_steps;
    // Version 2 never looks in the map, so a feature step added for it would not be called.
    if (version == 2)
        migrate_1_to_2();
    else if (const auto found = feature_steps.find(version); found != feature_steps.end())
        found->second();
}

} // namespace orvanta::migrations
