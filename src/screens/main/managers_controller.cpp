/*
 * Fills the two tabs of the managers window and carries out the hiring. The builders choose which
 * managers still have something to offer, and add_row turns each into a row whose button runs the
 * hire function of its manager_kind. A successful hire is reported, saved, hidden from the list
 * and celebrated; a failed one leaves everything as it was. The energy list is built on showing,
 * the dark energy list when its tab is selected.
 */
#include "screens/main/managers_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/animator.h"
#include "engine/tween.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sounder2.h"
#include "online/social_service.h"
#include "screens/main/upgrade_texts.h"
#include "screens/main/upgrades_controller.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace orvanta {
namespace {

/// What sets one kind of manager apart.
struct manager_kind {
    // Formatted with the name of the business and the discount in percent.
    const char* description_key;
    // Decides whether the purchase goes through the dark energy question or happens at once.
    bool is_dark_energy;
    /// Pays and takes effect; false when the price is out of reach.
    bool (*hire)(const logic::villain& manager);
};

// Hands `hired` back unchanged, so the hire functions can wrap their call in it; a failed hire
// notifies no one.
bool unlock_avatar_if(bool hired, const logic::villain& manager) {
    if (hired)
        social_service::instance().notify_manager_bought(application::common().world_index, manager.localization_id);
    return hired;
}

bool hire_regular(const logic::villain& manager) {
    const bool hired = unlock_avatar_if(logic::current().hire_villain(manager), manager);
    // The flag is set only after a successful hire, since && skips the exchange otherwise. The
    // event is therefore sent for the first regular manager alone.
    if (hired && !std::exchange(application::common().first_ever_manager_bought, true))
        analytics::log_event("first_every_manager_bought");
    return hired;
}

bool hire_mega_discount(const logic::villain& manager) {
    return unlock_avatar_if(logic::current().hire_mega_discount_villain(manager), manager);
}

bool hire_small_discount(const logic::villain& manager) {
    return unlock_avatar_if(logic::current().hire_small_discount_villain(manager), manager);
}

bool hire_fast_activate(const logic::villain&) {
    return logic::current().hire_fast_activate_villain();
}

// For managers tied to a business. The fast activate manager doesn't pass through here; its row
// depends on fast_upgrade instead.
const world_data::business_desc& business_of(const logic::villain& manager) {
    return application::world().businesses.at(manager.disaster_id);
}

/// The row goes away with the purchase; the others stay where they are in the list. Rows below those in view come
/// in the frames after. `hired` plays the moment once the manager is on the job; `made` hears of the row's button.
void add_row(upgrade_list& list, const logic::villain& manager, const manager_kind& kind,
             std::function<void(const logic::villain&)> hired, std::function<void(engine::button)> made = {}) {
    // An empty holder at first: the row is made later, perhaps in another frame, yet the hire
    // closure already needs a way to hide it. The last callback below fills it in.
    const auto row = std::make_shared<engine::ref<upgrade_item_controller>>();
    // The manager and its kind are copied, so the closure stays valid after the builder's loop has
    // moved on.
    const auto hire = [row, manager, kind, hired = std::move(hired)] {
        if (!kind.hire(manager))
            return;
        mmp::try_fire_one_time_event(application::common().world_index, manager.localization_id);
        application::instance().save();
        (*row)->set_active(false);
        hired(manager);
    };
    // A negative id, for a manager without a business of its own, is shown with business 0.
    const int business = std::max(manager.disaster_id, 0);
    // The discount's share is written as the game writes its other numbers: "99.999".
    const double discount = 100 * (1 - world_data::business_desc::mega_discount(application::common().world_index));
    upgrade_offer offer{.icon = manager.icon,
                        .name = localization::localize(manager.localization_id),
                        .description =
                            localization::format(kind.description_key, upgrade_texts::business_name(business),
                                                 fmt::format("{:g}", discount)),
                        .price = manager.price,
                        .is_dark_energy = kind.is_dark_energy,
                        .disaster_index = business};
    list.add_in_turn(
        std::move(offer),
        [hire, price = manager.price, kind] {
            sounder2::instance().play_villain_upgrade_button_click();
            // Dark energy may need the player's consent first, so the hire is handed over as a
            // callback; ordinary energy is spent at once.
            if (kind.is_dark_energy)
                upgrades_controller::call_or_ask_to_spend_dark_energy(price, true, hire);
            else
                hire();
        },
        [row, made = std::move(made)](const engine::ref<upgrade_item_controller>& added) {
            *row = added;
            if (made)
                made(added->m_buy_button);
        });
}

} // namespace

engine::task<> managers_controller::show() {
    restart_bindings();
    // On the frame in which the window is made, the lists leave part of their rows to the next
    // frame to keep it short.
    if (is_made_in_this_frame()) {
        m_energy_items->share_rows_with_next_frame();
        m_dark_energy_items->share_rows_with_next_frame();
    }
    m_tab_button_energy_villains->subscribe(m_subscriptions);
    // Subscribed before the energy tab is selected below. Building on selection also drops offers
    // that were taken up since the last visit.
    m_tab_button_dark_energy_villains->subscribe(m_subscriptions, [this](bool selected) {
        if (selected)
            build_dark_energy_items();
    });
    build_energy_items();
    m_tab_button_energy_villains->select();
    m_energy_items->scroll_to_top();
    m_dark_energy_items->scroll_to_top();
    co_await appear();
}

void managers_controller::build_energy_items() {
    m_energy_items->clear();
    // The old button went with the cleared rows. It stays empty if the manager of business 0 is
    // already hired.
    m_first_manager_button = {};
    for (const logic::villain& manager : logic::current().m_villains) {
        if (business_of(manager).has_manager)
            continue;
        // Stays empty for the other businesses, and add_row then skips the call.
        std::function<void(engine::button)> made;
        if (manager.disaster_id == 0)
            made = [this](engine::button button) { m_first_manager_button = std::move(button); };
        add_row(*m_energy_items, manager, {"MANAGER_RULES", false, hire_regular}, celebration(), std::move(made));
    }
    const char* discount_key = application::common().is_main_world() ? "MANAGER_CHEAPER_99" : "MANAGER_CHEAPER_25";
    for (const logic::villain& manager : logic::current().m_mega_discount_villains)
        if (!business_of(manager).has_cheaper_manager)
            add_row(*m_energy_items, manager, {discount_key, false, hire_mega_discount}, celebration());
}

void managers_controller::build_dark_energy_items() {
    const logic& rules = logic::current();
    m_dark_energy_items->clear();
    for (const logic::villain& manager : rules.m_small_discount_villains)
        if (!business_of(manager).has_small_cheaper_manager)
            add_row(*m_dark_energy_items, manager, {"MANAGER_CHEAPER_10", true, hire_small_discount}, celebration());
    // Offered only in a main world that has no fast upgrade yet.
    if (rules.m_fast_activate_villain && !application::world().fast_upgrade && !application::common().is_game_event())
        add_row(*m_dark_energy_items, *rules.m_fast_activate_villain, {"MANAGER_FA", true, hire_fast_activate},
                celebration());
}

std::function<void(const logic::villain&)> managers_controller::celebration() const {
    // Captures the effect's node rather than the controller, so the function doesn't depend on
    // `this`.
    return [moment = m_hired_effect](const logic::villain& manager) {
        constexpr float c_seconds = 1.1f;
        // Each hire plays on its own clone, so quick hires in a row can overlap.
        const engine::node shown = moment.clone();
        engine::image(shown.child("m_icon")).set_source(manager.icon);
        engine::particles(shown.child("m_stars")).burst();
        shown.set_scale(0.3f);
        // Growing takes 0.3 s, the pause 1.1 - 0.55 = 0.55 s and the fade 0.25 s: together 1.1 s,
        // exactly when the clone is destroyed. A change to either tween must be matched in the
        // 0.55.
        engine::tween::sequence(shown)
            .append(engine::tween::scale(shown, 1, 0.3f).with_ease(engine::ease::out_back))
            .append_pause(c_seconds - 0.55f)
            .append(engine::tween::fade(shown, 0, 0.25f));
        shown.destroy_after(c_seconds);
    };
}

void managers_controller::on_update() {
    // Marks both tabs as visited on each update, so changes that arrive while the window is open
    // count as seen too.
    logic::current().m_changes_notifier.visited("villains_energy");
    logic::current().m_changes_notifier.visited("villains_dark_energy");
}

void managers_controller::on_hiding() {
    m_energy_items->unbind();
    m_dark_energy_items->unbind();
    application::instance().save();
}

} // namespace orvanta
