#pragma once

#include "engine/task.h"
#include "foundation/reactive/stream.h"
#include "online/friends_state.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

namespace data {
struct avatars_model;
}
struct world_data;

namespace social_config {
/// The gold for each invited friend.
int get_invite_award_by_country_code(std::string_view country_code);
} // namespace social_config

/// The player's profile and friends. All of it is kept in the preferences; the web service only hears of a player who
/// was invited or has invited somebody. What a request changes is finished even if the flow that awaits it ends.
class social_service {
public:
    static constexpr int min_user_nick_len = 3;
    static constexpr int max_user_nick_len = 15;
    static constexpr const char* default_avatar_id = "a_default";
    /// The install campaign of those who came through an invite link.
    static constexpr const char* adjust_campaign_id = "general_referral_campaign";

    struct friends_reward {
        std::int64_t gold = 0;
        /// For each main world.
        std::array<double, 3> income{};
    };
    struct summary_income {
        std::int64_t gold = 0;
        double income = 0;
    };

    static social_service& instance();
    social_service();
    ~social_service();

    // Identity
    std::string user_id() const;
    /// Empty while it is unknown.
    static std::string current_country_code();
    static void set_current_country_code(const std::string& code);

    // Nick
    std::string user_nick() const;
    /// Returns whether it was taken. An invited player's nick must also be accepted by the web service.
    engine::task<bool> update_user_nick(std::string nick);

    // Avatars
    const data::avatars_model& avatar_models() const { return *m_avatar_models; }
    std::string current_avatar_id() const;
    void set_current_avatar_id(const std::string& avatar_id);
    bool is_avatar_unlocked(const std::string& avatar_id) const;
    bool is_avatar_new(const std::string& avatar_id) const;
    void unlock_avatar(const std::string& avatar_id);
    void set_avatar_old(const std::string& avatar_id);
    bool has_new_avatars() const;
    void set_has_new_avatars(bool has_new);
    void clear_unlocked_avatars();
    /// `manager_id` is the manager's localization id.
    void notify_manager_bought(int world_id, const std::string& manager_id);
    void notify_world_opened(int world_id);

    // The invited player. These return at once, and do nothing for other players.
    bool was_user_ivited() const;
    std::string user_parent_id() const;
    /// Whether the player is registered under the inviter.
    bool was_init() const;
    void init_social_if_need();
    void notify_tutorial_finished();
    /// Takes one of `social_tasks`.
    void notify_task_completed(int task_id);
    void flush_incomes_and_pending_tasks(bool with_tasks);
    social_task_status get_task_status(int task_id) const;

    // The inviter
    /// Empty when no link is configured.
    std::string invite_friend_link() const;
    int social_invite_gold() const;
    /// Whether the invite link was ever handed out. Until then the web service is not asked about friends.
    bool can_have_children() const;
    void set_can_have_children(bool can_have);
    /// Returns at once; `firends_state_updated` tells of a new state.
    void update_friends_state_and_rewards_if_need();
    /// The state fetched in this run, or else the one kept from an earlier run.
    const std::optional<friends_state>& get_actual_friends_state();
    int friends_count();
    int friends_of_friends_count();
    int get_task_competed_count(int task_index);
    summary_income friends_summary_income();
    /// The most rewarding friend first.
    std::vector<friend_profile> get_friends_profiles();
    bool has_rewards_from_friends() const;
    /// Pays and saves the rewards, and returns what to show. Gives nothing when there are none, when the web service
    /// refuses the share, and while an earlier acceptance is in flight.
    engine::task<std::optional<friends_reward>> accept_friends_rewards();
    /// A world that has had its game over takes nothing.
    static bool top_up_world_income(world_data& world, double income);

    // Both carry the avatar's id.
    stream<std::string> avatar_unlocked;
    stream<std::string> avatar_changed;
    empty_stream firends_state_updated;

private:
    engine::task<> register_under_inviter();
    engine::task<> report_task(int task_id);
    engine::task<> report_pending_tasks();

    engine::task<> fetch_friends_state();
    std::int64_t pay_invites_and_tasks();
    engine::task<std::optional<friends_reward>> claim_share(std::int64_t gold_paid);
    void mark_state_paid();

    std::unique_ptr<data::avatars_model> m_avatar_models;
    std::optional<friends_state> m_acutal_friends_state;
    /// In game time.
    std::optional<double> m_last_flush_income_time;
    engine::flow m_registration;
    bool m_is_accepting = false;
};

} // namespace orvanta
