#pragma once

#include "app/config/big_event_settings.h"
#include "app/save/stored_record.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_leaderboard.h"
#include "events/big/big_event_state_loading.h"
#include "events/big/saved_round_end.h"

#include <cstdint>
#include <utility>

namespace orvanta {

/// A round read back from storage after it ended, for its leaderboard's capture.
template <class State>
class big_event_expired_round final : public i_leaderboard_round_provider {
public:
    big_event_expired_round(State state, big_event_settings settings)
        : m_state(std::move(state)), m_settings(settings) {}

    int current_chips() const override { return m_state.chips(); }
    std::int64_t round_start_time() const override { return m_state.start_time; }
    std::int64_t round_duration_sec() const override { return m_state.duration_sec(); }
    const slot_leaderboard_params* get_leaderboard_data() const override { return m_settings.leaderboard; }
    std::int64_t min_event_time_left_to_enable_cycle_s() const override { return m_settings.first_start_min_time_s; }
    void save_state() override {}

    State m_state;
    big_event_settings m_settings;
};

/// The part of a big event's round that knows the type of its saved state, `State`: how it is read, created, saved,
/// and what is done to it while no round is open. `State::c_type` names its kind.
template <class State>
class big_event_round : public big_event_data_provider_base {
public:
    State& state() { return m_state; }
    const State& state() const { return m_state; }
    big_event_state_base& base_state() override { return m_state; }
    const big_event_state_base& base_state() const override { return m_state; }

    void save_state() override {
        if (!is_live())
            return;
        m_state.prepare_for_save();
        stored_record::save(kind().state_save_key, m_state, sources().store());
        saved();
    }

    // What is done to the saved round while no provider holds it, in the game or over the sources given.
    static bool does_state_exist() { return does_state_exist(game_sources()); }
    static bool does_state_exist(const big_event_round_sources& given) {
        return stored_record::exists(of_kind().state_save_key, given.store());
    }
    /// A saved round that has run out: its leaderboard result is captured, its cycle concluded and it is deleted.
    static bool try_capture_and_erase_expired_state() { return try_capture_and_erase_expired_state(game_sources()); }
    static bool try_capture_and_erase_expired_state(const big_event_round_sources& given) {
        const big_event_kind& kind = of_kind();
        const std::int64_t now = given.now();
        const std::int64_t schedule_hours = given.schedule->duration_h();
        if (!saved_round_end::may_have_ended(kind.state_save_key, now, schedule_hours, given.store()))
            return false;
        std::optional<State> saved = load_and_sync_saved_state<State>(kind.state_save_key, given);
        if (!saved)
            return false;
        if (!saved->is_out_dated(now)) {
            saved_round_end::remember(kind.state_save_key, *saved, schedule_hours, given.store());
            return false;
        }
        big_event_expired_round<State> round(std::move(*saved), given.settings());
        big_event_leaderboard(round.m_state.leaderboard, kind.type, kind.leaderboard_template_id,
                              kind.names.chip_item_id, round, *given.schedule)
            .capture_result_if_pending();
        given.schedule->conclude_cycle(round.m_state.start_time);
        given.store().delete_key(kind.state_save_key);
        return true;
    }
    static void apply_schedule_duration_to_saved_state() { apply_schedule_duration_to_saved_state(game_sources()); }
    static void apply_schedule_duration_to_saved_state(const big_event_round_sources& given) {
        load_and_sync_saved_state<State>(of_kind().state_save_key, given);
    }

protected:
    explicit big_event_round(big_event_round_sources sources)
        : big_event_data_provider_base(of_kind(), std::move(sources)) {}
    /// The live game's sources for the kind, made once: each reaches the game of the run when it is called.
    static const big_event_round_sources& game_sources() {
        static const big_event_round_sources made = big_event_round_sources::of_game(of_kind());
        return made;
    }

    /// A new round that starts at `start_time` and lasts `duration_h` (0 for the default).
    virtual State new_round(std::int64_t start_time, std::int64_t duration_h) const = 0;
    /// Mends a round as it was read, before it is played; true when it changed and must be saved.
    virtual bool mend_read_round() { return false; }

    /// The live round, called by the event's constructor once the event's model is set: the saved one, or a new one
    /// that starts at `event_start_time`, saved at once.
    void open_live(std::int64_t event_start_time) {
        if (auto saved = load_and_sync_saved_state<State>(kind().state_save_key, sources())) {
            m_state = std::move(*saved);
            if (mend_read_round())
                mark_dirty();
        } else {
            m_state = fresh_round(event_start_time, sources().schedule->duration_h());
            m_is_new = true;
        }
        make_leaderboard();
        if (m_is_new || is_dirty())
            save_state();
        ensure_offers_cycle_decided();
        ensure_leaderboard_cycle_decided();
    }
    /// A round only for showing a leaderboard outside a round; never saved, never played.
    void open_display_only() {
        m_is_display_only = true;
        m_state = fresh_round(0, 0);
        make_leaderboard();
    }

    State m_state;

private:
    static const big_event_kind& of_kind() { return big_event_kind_of(State::c_type); }
    /// A new round, which belongs to the event world that the player is in.
    State fresh_round(std::int64_t start_time, std::int64_t duration_h) const {
        State round = new_round(start_time, duration_h);
        if (const std::optional<int> world = sources().event_world())
            round.assigned_event_world_id = *world;
        return round;
    }
    void make_leaderboard() {
        m_leaderboard =
            std::make_unique<big_event_leaderboard>(m_state.leaderboard, kind().type, kind().leaderboard_template_id,
                                                    kind().names.chip_item_id, *this, *sources().schedule);
    }
};

} // namespace orvanta
