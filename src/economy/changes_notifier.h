#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace orvanta {

/// The numbers behind the "new" badges. Each name watches one number and remembers what the player last saw of it.
/// Nothing is saved: every world starts with all names unseen.
class changes_notifier {
public:
    using ValueFunc = std::function<int()>;
    using ComparatorFunc = std::function<bool(int stored, int current)>;
    using RenewFunc = std::function<bool(int stored, int current)>;

    /// `changed` decides whether the badge shows, `renew` whether `tick` adopts the value without the player looking.
    void register_name(std::string name, ValueFunc value, ComparatorFunc changed, RenewFunc renew);

    /// While forced, a name counts as changed and visits leave it alone.
    void register_force_notification_override(std::string_view name);
    void remove_force_notification_override(std::string_view name);

    void visited(std::string_view name);
    void tick();
    /// False for a name that is not registered.
    bool is_changed(std::string_view name) const;

private:
    struct watch {
        ValueFunc value;
        ComparatorFunc changed;
        RenewFunc renew;
        int stored = 0;
        bool forced = false;
    };
    std::map<std::string, watch, std::less<>> m_watches;
};

} // namespace orvanta
