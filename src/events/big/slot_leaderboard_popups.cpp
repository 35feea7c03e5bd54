/*
 * Shows a big event's leaderboard in three places: a button with the player's live rank, a popup
 * with the running round's board, and a popup with a finished round's result and its reward. Both
 * popups fill the same kind of scroll list, which copies the entries and makes its rows over
 * several frames. The player's own row is kept out of the scrolled rows: it lies in an overlay,
 * and an empty spacer in the list marks where it belongs. The views work on the provider through a
 * plain pointer, so it has to outlive their use of it.
 */
#include "events/big/slot_leaderboard_popups.h"

#include "app/time/network_time.h"
#include "economy/avatars_model.h"
#include "economy/rewards_mediator.h"
#include "economy/screen.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_leaderboard.h"
#include "events/big/big_event_provider_interfaces.h"
#include "events/leaderboard/leaderboard_generator.h"
#include "events/leaderboard/leaderboard_models.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/number_widgets.h"
#include "online/social_service.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace orvanta {
namespace {

using big_event_type = big_events_api::big_event_type;

std::string score_text(int score) {
    return NumberExtensions::ToSpaceSeparatedString(static_cast<std::int64_t>(score));
}

// A rank without a frame colour of its own hides the frame. The tint is set only when the lookup
// succeeded, since the colour holds nothing useful otherwise.
void show_frame(const engine::image& frame, int rank) {
    if (!frame)
        return;
    engine::color color;
    const bool known = slot_leaderboard_visuals_provider::instance().try_get_rank_avatar_frame_color(rank, color);
    frame.set_active(known);
    if (known)
        frame.set_tint(color);
}

// An empty avatar leaves the image as it is, with whatever picture it had before.
void show_avatar(const engine::image& image, const std::string& avatar) {
    if (image && !avatar.empty())
        image.set_source(avatar);
}

// The tolerance grows with the values: around 500 it is about 0.0005. The tiny second bound keeps
// it above zero, so that two zeros still compare as equal under the strict less-than.
bool approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

} // namespace

// The button

void slot_leaderboard_button_controller::init(i_leaderboard_data_provider* data_provider, big_event_type event_type) {
    m_data_provider = data_provider;
    m_event_type = event_type;
    // The state is read before it is applied, and applied without animation, so a button that
    // opens already revealed does not fade its rank in. Later changes are found by refresh against
    // this value.
    m_is_revealed = is_leaderboard_revealed();
    apply_revealed_state(false);
    refresh();
}

bool slot_leaderboard_button_controller::is_leaderboard_revealed() const {
    return big_events_api::instance().was_event_tutor_finished(m_event_type);
}

void slot_leaderboard_button_controller::refresh() {
    // Before init there is no provider, and a refresh then changes nothing.
    if (!m_data_provider)
        return;
    const bool active = m_data_provider->is_leaderboard_feature_active();
    self().set_active(active);
    if (!active)
        return;
    // Only a change since the last look is animated. When the tutorial finishes while the button
    // is on screen, the next refresh takes the grey off, fades the rank in and folds the tooltip
    // away.
    if (const bool revealed = is_leaderboard_revealed(); revealed != m_is_revealed) {
        m_is_revealed = revealed;
        apply_revealed_state(true);
    }
    if (m_is_revealed)
        update_rank();
}

void slot_leaderboard_button_controller::apply_revealed_state(bool animated) {
    m_button_image.set_greyscale(!m_is_revealed);
    if (m_is_revealed)
        update_rank();
    set_container_visible(m_rank_container, m_is_revealed, animated);
    hide_tooltip(animated);
}

void slot_leaderboard_button_controller::set_container_visible(const engine::node& container, bool is_visible,
                                                               bool animated) const {
    // A fade still running would go on writing the opacity after the new state is set, so it is
    // ended first.
    engine::tween::kill_all(container);
    if (!animated) {
        // The opacity is put back to full even when hiding, because a fade cut short may have left
        // the container half transparent.
        container.set_opacity(1);
        container.set_active(is_visible);
        return;
    }
    if (is_visible) {
        container.set_opacity(0);
        container.set_active(true);
        engine::tween::fade(container, 1, c_fade_duration);
    } else {
        // The container stays active until the fade has ended, otherwise it would vanish at once.
        // The callback holds its own copy of the node handle, as the reference ends with this
        // call.
        engine::tween::fade(container, 0, c_fade_duration).on_complete([container] { container.set_active(false); });
    }
}

void slot_leaderboard_button_controller::update_rank() {
    // Making the round's board is the costliest part of an event window's first opening: it comes a frame later.
    if (m_data_provider->is_leaderboard_to_be_made()) {
        m_rank_text.set_text("-");
        m_arrow.set_active(false);
        // Refreshing again while the board is still to be made must not start a second task; the
        // one already running will fill in the rank.
        if (!m_rank_later.is_running())
            m_rank_later = start(show_rank_later());
        return;
    }
    show_rank();
}

engine::task<> slot_leaderboard_button_controller::show_rank_later() {
    // Its models are read in one frame, the board is made and saved in the next.
    co_await engine::next_frame();
    tavrun::leaderboard::leaderboards_models_registry::instance();
    co_await engine::next_frame();
    // Two frames have passed since the start, so both conditions are checked anew. show_rank uses
    // the provider without a check of its own.
    if (m_data_provider && m_is_revealed)
        show_rank();
}

void slot_leaderboard_button_controller::show_rank() {
    // The tracking is brought up to date before the direction is read below, so that the arrow
    // belongs to the rank shown beside it.
    m_data_provider->update_rank_change_tracking();
    const tavrun::leaderboard::ILeaderboard* board = m_data_provider->get_live_leaderboard();
    if (!board) {
        m_rank_text.set_text("-");
        m_arrow.set_active(false);
        return;
    }
    m_rank_text.set_text(std::to_string(board->player_rank()));
    // A positive direction shows the up arrow and a negative one the down arrow; zero hides the
    // arrow and leaves its picture alone.
    const int direction = m_data_provider->get_rank_change_direction();
    m_arrow.set_active(direction != 0);
    if (direction != 0)
        m_arrow.set_source(direction > 0 ? c_arrow_up_sprite : c_arrow_down_sprite);
}

// Makes the tooltip on first need and answers whether there is one. Without a place to put it the
// answer is false, and show_tooltip gives up.
bool slot_leaderboard_button_controller::make_tooltip() {
    if (!m_tooltip_container && m_tooltip_place) {
        // Its text is laid out when it is made: a screen whose tutorial is done never needs it.
        m_tooltip_container = engine::instantiate(c_tooltip_template, m_tooltip_place);
        m_tooltip_container.set_active(false);
    }
    return static_cast<bool>(m_tooltip_container);
}

void slot_leaderboard_button_controller::show_tooltip() {
    // The tooltip belongs to the locked state: once the rank is revealed, a call does nothing.
    if (m_is_revealed || !make_tooltip())
        return;
    // Both the pending timeout and a running tween are ended first. An old timeout would close the
    // tooltip too early, and an old tween would fight the new one over the scale.
    m_hide_tooltip_coroutine.stop();
    m_tooltip_tween.kill();
    // A tooltip caught while it is closing grows on from its present size: at a scale of 0.4 it
    // runs from 0.4 to 1 instead of jumping back to 0.
    const float from = m_tooltip_container.is_active() ? m_tooltip_container.scale().x : 0;
    m_tooltip_container.set_active(true);
    set_tooltip_spread(from);
    m_tooltip_tween = engine::tween::run(m_tooltip_container, c_tooltip_show_duration, [this, from](float t) {
                          set_tooltip_spread(std::lerp(from, 1.0f, t));
                      }).with_ease(engine::ease::out_back);
    m_hide_tooltip_coroutine = start(hide_tooltip_in_timeout());
}

void slot_leaderboard_button_controller::set_tooltip_spread(float spread) const {
    // One number drives both scale and opacity. The easing overshoots, so the spread can leave the
    // range from 0 to 1: at 1.1 the tooltip is drawn a tenth larger, while its opacity stays at 1.
    m_tooltip_container.set_scale(spread);
    m_tooltip_container.set_opacity(std::clamp(spread, 0.0f, 1.0f));
}

engine::task<> slot_leaderboard_button_controller::hide_tooltip_in_timeout() {
    co_await engine::wait_seconds(c_tooltip_stay_time);
    // The handle is let go before hide_tooltip, which stops whatever it holds; otherwise this
    // coroutine would stop itself in the middle of its own work.
    m_hide_tooltip_coroutine = {};
    hide_tooltip(true);
}

void slot_leaderboard_button_controller::hide_tooltip(bool animated) {
    // A hide from elsewhere also cancels the timeout, so that it cannot fire later into a tooltip
    // that has been opened again.
    m_hide_tooltip_coroutine.stop();
    m_tooltip_tween.kill();
    if (!m_tooltip_container.is_active())
        return;
    if (!animated) {
        finish_hiding_tooltip();
        return;
    }
    // Closing starts from the present scale, so a tooltip that was still opening shrinks from
    // where it had got to.
    const float from = m_tooltip_container.scale().x;
    m_tooltip_tween = engine::tween::run(m_tooltip_container, c_tooltip_hide_duration,
                                         [this, from](float t) { set_tooltip_spread(std::lerp(from, 0.0f, t)); })
                          .with_ease(engine::ease::in_back)
                          .on_complete([this] { finish_hiding_tooltip(); });
}

void slot_leaderboard_button_controller::finish_hiding_tooltip() {
    // The scale and opacity go back to full with the tooltip switched off, so no trace of the
    // closing animation is left on it. show_tooltip takes 0 as its start for an inactive tooltip
    // and does not read this scale.
    m_tooltip_tween = {};
    m_tooltip_container.set_scale(1);
    m_tooltip_container.set_opacity(1);
    m_tooltip_container.set_active(false);
}

// Rows

void slot_leaderboard_item_view::init(int rank, const std::string& display_name, int score, const std::string& avatar,
                                      const std::string& score_icon, const i_resource_icon_provider& icon_provider,
                                      const ordered_map<int>* reward) {
    set_rank(rank);
    set_top_rank_decorations(rank, icon_provider);
    show_entry(rank, display_name, score, avatar, score_icon);
    set_reward_icons(reward, icon_provider);
}

void slot_leaderboard_item_view::set_rank(int rank) const {
    const std::string icon = slot_leaderboard_visuals_provider::instance().get_rank_icon(rank);
    // A rank is shown either as an icon or as a number. The number steps in when the rank has no
    // icon and also when the row's template has no image for it.
    const bool shows_icon = m_rank_image && !icon.empty();
    if (m_rank_image) {
        m_rank_image.set_active(shows_icon);
        if (shows_icon)
            m_rank_image.set_source(icon);
    }
    m_rank_text.set_active(!shows_icon);
    if (!shows_icon)
        m_rank_text.set_text(std::to_string(rank));
}

void slot_leaderboard_item_view::set_top_rank_decorations(int rank,
                                                          const i_resource_icon_provider& icon_provider) const {
    // A rank without a background of its own keeps the picture that the template came with.
    if (m_background)
        if (const std::string picture = icon_provider.get_rank_background(rank); !picture.empty())
            m_background.set_source(picture);
    // The flag is set to false as well as true, so the row's look follows the rank it was last
    // given. Ranks below 1 get no medal.
    self().set("medal", rank >= 1 && rank <= big_events_constants::c_leaderboard_last_podium_rank_count);
}

void slot_leaderboard_item_view::set_reward_icons(const ordered_map<int>* reward,
                                                  const i_resource_icon_provider& icon_provider) {
    // A row whose template has no place for rewards is left without them.
    if (!self().find("m_reward_template"))
        return;
    // A rank outside the reward tiers comes with a null reward. It then asks for zero icons, so
    // the loop below does not run and the pointer is not followed.
    const auto views = m_rewards.make(reward ? reward->size() : 0);
    for (std::size_t index = 0; index < views.size(); ++index)
        views[index]->init(icon_provider, reward->at(index).first, reward->at(index).second);
}

void slot_leaderboard_entry_view::show_entry(int rank, const std::string& display_name, int score,
                                             const std::string& avatar, const std::string& score_icon) const {
    show_frame(m_avatar_frame, rank);
    show_avatar(m_avatar, avatar);
    m_name_text.set_text(display_name);
    m_score_item_icon.set_source(score_icon);
    m_score_text.set_text(score_text(score));
}

// Names and faces

std::string slot_leaderboard_names::player_avatar() {
    // The face is looked up when a row is filled, so it is the avatar chosen at that moment, not
    // one kept with the round.
    social_service& social = social_service::instance();
    return social.avatar_models().get_or_default(social.current_avatar_id()).icon;
}

// The actor id serves as an index into the avatars, so an entry needs to carry only the id for its
// face to be found.
std::string slot_leaderboard_names::bot_avatar(int actor_id) {
    return social_service::instance().avatar_models().get_by_index(actor_id).icon;
}

// The list

void slot_leaderboard_scroll_list::hold_rows_below_view_while(std::function<bool()> holds) {
    // The first c_rows_in_view rows are made whatever `holds` says; from then on rows wait for as
    // long as it returns true. The callback is kept by the list, so what it captures must live as
    // long as the list.
    m_making.hold_while([this, holds = std::move(holds)] { return m_made >= c_rows_in_view && holds(); });
}

void slot_leaderboard_scroll_list::set_data(const i_leaderboard_display_provider* data_provider,
                                            const std::vector<slot_leaderboard_result_entry>* entries) {
    m_data_provider = data_provider;
    // The old rows go even when there is nothing new to show, so passing null entries is the way
    // to empty the list.
    clear_items();
    if (!entries || !data_provider)
        return;
    // The rows are made over later frames, when the caller's vector may be gone, so the list works
    // from its own copy.
    m_entries = *entries;
    if (const auto mine = std::ranges::find_if(m_entries, &slot_leaderboard_result_entry::is_player);
        mine != m_entries.end())
        make_player_row(static_cast<int>(mine - m_entries.begin()));
    m_making.make(c_rows_at_once, c_rows_per_frame, [this] { return make_next_row(); });
    m_scroll.set_scrolled(0);
    // The row is placed now, so that it does not appear for a frame at the position its clone came
    // with.
    update_player_row_pin();
}

void slot_leaderboard_scroll_list::make_player_row(int index) {
    const slot_leaderboard_result_entry& entry = m_entries[index];
    // A template without a row of its own for the player uses the common one.
    const engine::node& prototype = m_player_item_prototype ? m_player_item_prototype : m_item_prototype;
    m_player_row = prototype.clone(m_player_row_overlay);
    m_player_row.set_name("player_row");
    m_player_row.set_active(true);
    // Being in m_items, the row is destroyed with the others in clear_items.
    m_items.push_back(m_player_row);
    set_item_data(m_player_row, entry);
    m_player_rank_index = index;
}

bool slot_leaderboard_scroll_list::is_making_rows_in_view() const {
    // The second half keeps the answer true to the end of any frame in which a row was made,
    // including the last one, so a caller waiting for a quiet frame does not get the one that did
    // the work.
    return (m_making.is_making() && m_made < c_rows_in_view) || m_row_made_in_frame == engine::clock::frame();
}

bool slot_leaderboard_scroll_list::make_next_row() {
    // False tells the maker that the entries are used up.
    if (m_made >= std::ssize(m_entries))
        return false;
    m_row_made_in_frame = engine::clock::frame();
    // m_made counts the player's spacer like any other row, so it is also the index of the next
    // entry. With the player third, the third call makes the spacer and the fourth goes on with
    // the fourth entry.
    const slot_leaderboard_result_entry& entry = m_entries[m_made++];
    if (entry.is_player) {
        // Its row lies above the list; an empty row keeps its place.
        m_player_row_spacer = m_spacer_prototype.clone();
        m_player_row_spacer.set_name("player_row_spacer");
        m_player_row_spacer.set_active(true);
        return true;
    }
    const engine::node item = m_item_prototype.clone();
    item.set_name("row_" + std::to_string(entry.rank));
    item.set_active(true);
    m_items.push_back(item);
    set_item_data(item, entry);
    return true;
}

void slot_leaderboard_scroll_list::set_item_data(const engine::node& item,
                                                 const slot_leaderboard_result_entry& entry) const {
    // The player's entry carries no name, as its text comes from the localization; a bot entry
    // without one shows an empty name.
    const std::string name =
        entry.is_player ? localization::localize("YOU") : entry.display_name.value_or(std::string());
    const std::string avatar =
        entry.is_player ? slot_leaderboard_names::player_avatar() : slot_leaderboard_names::bot_avatar(entry.actor_id);
    const slot_leaderboard_reward_tier* tier = m_data_provider->get_leaderboard_reward_tier(entry.rank);
    item.set("mine", entry.is_player);
    // The provider and the tier are handed on for this call. A missing tier becomes a null reward,
    // which the row shows as no icons.
    item.add<slot_leaderboard_item_view>()->init(
        entry.rank, name, entry.score, avatar,
        m_data_provider->get_item_icon(m_data_provider->leaderboard_score_item_id()), *m_data_provider,
        tier ? &tier->rewards : nullptr);
}

void slot_leaderboard_scroll_list::clear_items() {
    // The making is stopped before the entries are cleared, so that no further row is made from a
    // list that is being taken down.
    m_making.stop();
    m_entries.clear();
    m_made = 0;
    // The member is emptied before the loop, so that m_items holds no node that is already being
    // destroyed.
    for (const engine::node& item : std::exchange(m_items, {})) {
        item.set_active(false);
        item.destroy();
    }
    m_player_row = {};
    // -1 stands for no player row; make_player_row sets the real index if the new entries hold the
    // player.
    m_player_rank_index = -1;
    m_is_player_row_docked = m_is_player_row_docked_at_top = false;
    // The flags on the node are reset together with the members. update_player_row_pin writes them
    // only on a change, so a leftover flag would otherwise stay on.
    self().set("docked", false);
    self().set("dockedAtTop", false);
    if (m_player_row_spacer) {
        m_player_row_spacer.set_active(false);
        m_player_row_spacer.destroy();
    }
    m_player_row_spacer = {};
    // The prototypes are only there to be cloned. They stay hidden, and each clone is switched on
    // by itself.
    m_item_prototype.set_active(false);
    if (m_player_item_prototype)
        m_player_item_prototype.set_active(false);
}

float slot_leaderboard_scroll_list::player_row_natural_y() const {
    return m_player_row_spacer ? m_player_row_spacer.bounds_in(m_player_row_overlay).y : 0;
}

// Runs after the frame's scrolling, before its layout and drawing: only the player's row moves.
void slot_leaderboard_scroll_list::update_player_row_pin() {
    if (!m_player_row)
        return;
    // The lowest place at which the row is still fully inside the overlay: with an overlay 600
    // high, a row of 80 and a bottom bias of 10 it is 510.
    const float lowest = m_player_row_overlay.size().y - m_player_row.size().y - c_pinned_row_visibility_bias_bottom;
    // A place not made yet lies below the rows made, out of view.
    const engine::rect natural = m_player_row_spacer ? m_player_row_spacer.bounds_in(m_player_row_overlay)
                                                     : engine::rect{.x = 0, .y = lowest + 1};
    // The row follows its spacer between the two limits and stops at them. With a lowest place of
    // 510 and a top bias of 10, a spacer at 700 gives 510, one at 300 gives 300 and one at -30
    // gives 10.
    const float y = natural.y > lowest                             ? lowest
                    : natural.y < c_pinned_row_visibility_bias_top ? c_pinned_row_visibility_bias_top
                                                                   : natural.y;
    // The row is held at the limit in any case; the two settings decide only whether that counts
    // as docked. A spacer not made yet stands one unit below the lowest place, far enough to be
    // seen as different, so the row counts as held at the bottom.
    const bool pinned = !approximately(y, natural.y) && (y < natural.y ? m_change_viewport_multiplier_on_bottom_dock
                                                                       : m_change_viewport_multiplier_on_top_dock);
    // Pushed down from its natural place means held at the top; pushed up means held at the
    // bottom.
    const bool at_top = pinned && y > natural.y;
    // The flags are written only when they change, as this runs over and over while the list
    // scrolls.
    if (pinned != m_is_player_row_docked || at_top != m_is_player_row_docked_at_top) {
        m_is_player_row_docked = pinned;
        m_is_player_row_docked_at_top = at_top;
        self().set("docked", pinned);
        self().set("dockedAtTop", at_top);
    }
    m_player_row.set_position({natural.x, y});
}

// The live board

void slot_leaderboard_popup::on_create() {
    // Rows below the view wait until the popup is up, which leaves the opening frames to the rows
    // that can be seen.
    m_scroll_list->hold_rows_below_view_while([this] { return !is_up(); });
    m_timer_view = bind("m_timer").add<countdown_timer_view>();
    // The template has to hold nodes m_podium_0, m_podium_1 and so on, one for each of the
    // c_podium_places places.
    for (int index = 0; index < c_podium_places; ++index)
        m_top_place_items[index] = bind("m_podium_" + std::to_string(index)).add<slot_leaderboard_podium_item_view>();
}

void slot_leaderboard_popup::refresh_content() {
    m_timer_view->initialize(
        [] { return network_time::now_seconds() + big_events_api::instance().current_event_time_left_sec(); },
        countdown_timer_view::format_type::padded);
    m_timer_view->start_timer();
    const tavrun::leaderboard::ILeaderboard* board =
        m_data_provider ? m_data_provider->get_live_leaderboard() : nullptr;
    // A short board leaves places empty: with three places and two records, the first two are
    // filled and the third is hidden. Without a board the count is 0 and all of them are hidden.
    const int count = board ? std::min(c_podium_places, board->records_count()) : 0;
    for (int index = 0; index < c_podium_places; ++index) {
        m_top_place_items[index]->self().set_active(index < count);
        if (index < count)
            set_podium_item_data(*m_top_place_items[index], board->get_record(index));
    }
    if (!board) {
        // Null entries clear the rows of an earlier opening.
        m_scroll_list->set_data(m_data_provider, nullptr);
        return;
    }
    const std::vector<slot_leaderboard_result_entry> entries = build_row_entries(*board);
    m_scroll_list->set_data(m_data_provider, &entries);
}

void slot_leaderboard_popup::set_podium_item_data(const slot_leaderboard_podium_item_view& item,
                                                  const tavrun::leaderboard::leaderboard_user_record& record) const {
    // The provider is used without a check, since a record can only have come from a board that
    // this same provider gave.
    item.init(record.rank, get_display_name(record.is_player(), record.id), record.score,
              record.is_player() ? slot_leaderboard_names::player_avatar()
                                 : slot_leaderboard_names::bot_avatar(record.id),
              m_data_provider->get_item_icon(m_data_provider->leaderboard_score_item_id()));
}

std::string slot_leaderboard_popup::get_display_name(bool is_player, int actor_id) const {
    return is_player ? localization::localize("YOU") : m_data_provider->get_leaderboard_bot_display_name(actor_id);
}

std::vector<slot_leaderboard_result_entry>
slot_leaderboard_popup::build_row_entries(const tavrun::leaderboard::ILeaderboard& board) const {
    // The rows start from the first record, so those who stand on the podium appear in the list as
    // well.
    std::vector<slot_leaderboard_result_entry> entries;
    for (int index = 0; index < board.records_count(); ++index) {
        const tavrun::leaderboard::leaderboard_user_record record = board.get_record(index);
        entries.push_back(
            {.rank = record.rank,
             .display_name = record.is_player()
                                 ? std::nullopt
                                 : std::optional(m_data_provider->get_leaderboard_bot_display_name(record.id)),
             .score = record.score,
             .is_player = record.is_player(),
             .actor_id = record.id});
    }
    return entries;
}

// The result of a finished round

void slot_leaderboard_reward_popup::init(big_event_type event_type, i_leaderboard_display_provider* data_provider) {
    // show_and_wait returns without showing anything until this has given it a provider.
    m_event_type = event_type;
    m_data_provider = data_provider;
}

engine::task<> slot_leaderboard_reward_popup::show_and_wait() {
    // The turn is held until the coroutine ends. Whether a reward is pending is asked only after
    // it has been got, since an earlier showing may have taken the reward in the meantime.
    const auto turn = co_await take_turn();
    big_events_api& api = big_events_api::instance();
    if (!m_data_provider || !api.has_pending_leaderboard_reward(m_event_type))
        co_return;
    // Made in this frame, it is filled in the next, so that no frame both makes and fills it.
    if (is_made_in_this_frame())
        co_await engine::next_frame();
    // Read, not taken: it is taken in the frame that pays it.
    const slot_leaderboard_cycle_history shown = api.get_leaderboard_history(m_event_type);
    const int final_rank = shown.pending_final_rank;
    // A round that ended outside the rewarded places is pending too, with an empty reward. It is
    // still shown, with the text about how high one must finish.
    const bool has_reward = !shown.pending_reward.empty();

    m_subscriptions.cancel();
    // The list makes its own copy of the entries, so it does not depend on `shown` afterwards.
    m_scroll_list->set_data(m_data_provider, &shown.pending_top_entries);
    m_rewards_container.set_active(has_reward);
    m_no_rewards_container.set_active(!has_reward);
    if (!has_reward)
        m_no_rewarads_text.set_text(localization::format("SLOT_LEADERBOARD_NO_REWARD_DESC",
                                                         std::to_string(m_data_provider->max_rewarded_place())));
    const auto views = m_reward_icons.make(shown.pending_reward.size());
    for (std::size_t index = 0; index < views.size(); ++index)
        views[index]->init(*m_data_provider, shown.pending_reward.at(index).first,
                           shown.pending_reward.at(index).second);
    self().set("hasReward", has_reward);
    if (is_settling())
        co_await draw_unseen_before_showing();
    co_await appear();
    co_await first_click(m_close_button);

    // The result goes and its reward comes in this one frame, so that both reach the disk in its commit.
    reward_collection credited;
    bool paid = false;
    // The result is taken even when it holds no reward, so that it is not shown again. If
    // something else took it while the popup was open, `taken` is empty and nothing is credited.
    if (const auto taken = api.try_consume_pending_leaderboard_reward(m_event_type); taken && has_reward) {
        std::vector<data::reward_info> rewards;
        for (const auto& [item_id, amount] : taken->pending_reward)
            rewards.push_back({item_id, amount});
        // What is credited comes from the result just taken, not from the copy read for display.
        // The returned collection is what the reward screen shows further down.
        credited = data::rewards_mediator::instance().credit_rewards(rewards);
        paid = true;
    }
    co_await disappear();
    send_leaderboard_completion_analytics(final_rank, has_reward);
    // Nothing was credited, so there is no reward screen to open or wait for.
    if (!paid || !credited.has_any_reward())
        co_return;
    // The flag is shared with the callback, which captures copies and not `this`, so it can still
    // run if this popup and its coroutine have gone.
    const auto gathering = std::make_shared<bool>(true);
    economy_screen::show_rewards(credited, false,
                                 [gathering, type = m_event_type, reward = shown.pending_reward, final_rank] {
                                     send_reward_analytics(type, reward, final_rank);
                                     *gathering = false;
                                 });
    // The wait ends once the callback has sent the report and cleared the flag, so a caller goes
    // on only after the reward screen is done.
    co_await engine::wait_until([gathering] { return !*gathering; });
}

void slot_leaderboard_reward_popup::send_leaderboard_completion_analytics(int final_rank, bool has_reward) const {
    const mmp::minigame_reports& reports = big_event_kind_of(m_event_type).reports;
    // Each finished round shown is reported as complete with its rank; "get" is added for one that
    // had a reward.
    reports.on_leaderboard_event("complete", final_rank);
    if (has_reward)
        reports.on_leaderboard_event("get", final_rank);
}

void slot_leaderboard_reward_popup::send_reward_analytics(big_event_type type, const ordered_map<int>& reward,
                                                          int position) {
    using ids = data::rewards_mediator;
    const std::string group = big_event_kind_of(type).names.action_group;
    const std::string object = std::to_string(position);
    // Each item is reported under the rank as its object, so a third place gives "3". Items of
    // other kinds are passed over.
    for (const auto& [item_id, amount] : reward) {
        if (item_id == ids::c_crypto_coin_id)
            mmp::on_crypto_coin_event("get", group, "leaderboard", object, amount);
        else if (item_id == ids::c_gold_id)
            mmp::on_hard_event("get", group, "leaderboard", object, amount);
        else if (item_id == ids::c_time_warp_express_id || item_id == ids::c_time_warp_ad_id ||
                 item_id == ids::c_time_warp_1_day_id || item_id == ids::c_time_warp_7_day_id ||
                 item_id == ids::c_time_warp_14_day_id)
            mmp::on_boosters_event("get", group, "leaderboard", object, item_id, amount);
    }
}

} // namespace orvanta
