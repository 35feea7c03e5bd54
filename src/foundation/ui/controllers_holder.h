#pragma once

#include "engine/component.h"
#include "engine/runtime.h"
#include "engine/task.h"
#include "foundation/ui/one_per_run.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace orvanta {

/// Whether this frame came on time and is still early: one in which some milliseconds of work made ahead fit.
bool has_time_to_spare();

/// Builds windows on first use and keeps them for as long as its scene lives. A window class names its template in
/// `c_template`, and in `c_layer` any layer other than `layer_0`.
class controllers_holder : public engine::component {
public:
    /// From the bottom up. The main screen's header and bottom bar lie between `panels` and `layer_0`.
    enum class layer { panels, layer_0, layer_1 };

    /// The one `T`, or nothing while it has never been asked for.
    template <class T>
    engine::ref<T> existing() const {
        // The main screen asks in every frame, most often for windows never built; so the place found, or that there
        // is none among so many, is kept.
        found_at& known = m_found[typeid(T)];
        const bool gone = known.index < m_unique_popups.size() && !m_unique_popups[known.index];
        if (gone || (known.index == c_nowhere && known.among != m_unique_popups.size())) {
            known = {c_nowhere, m_unique_popups.size()};
            for (std::size_t index = 0; index < m_unique_popups.size() && known.index == c_nowhere; ++index)
                if (dynamic_cast<T*>(m_unique_popups[index].get()))
                    known.index = index;
        }
        return known.index == c_nowhere ? nullptr : dynamic_cast<T*>(m_unique_popups[known.index].get());
    }
    /// The one `T`, built now if need be.
    template <class T>
    engine::ref<T> get(layer where = layer_of<T>()) {
        engine::ref<T> popup = existing<T>();
        if (!popup)
            m_unique_popups.push_back(popup = create_new<T>(where));
        return popup;
    }
    /// The same, moved above its siblings.
    template <class T>
    engine::ref<T> unique(layer where = layer_of<T>()) {
        const engine::ref<T> popup = get<T>(where);
        popup->self().set_as_last_sibling();
        return popup;
    }
    /// Builds the one `T`, hidden, in a later frame that has time to spare, and fills it in (its `prepare`) a part in
    /// each of the next such frames, then draws it once unseen, so that its first showing only refreshes what changed
    /// and shows it. In real time only: a stepped run builds and fills each window when it is first shown, the same in
    /// every run.
    template <class T>
    void build_ahead(layer where = layer_of<T>()) {
        if (engine::is_stepped())
            return;
        std::function<bool(int)> prepare;
        if constexpr (requires(T& window) { window.prepare(0); })
            prepare = [this](int part) {
                const engine::ref<T> built = existing<T>();
                return built && !built->is_active() && built->prepare(part);
            };
        m_ahead.push_back({T::c_template, [this, where] { get<T>(where); }, std::move(prepare),
                           [this] { return draw_unseen<T>(existing<T>()); }});
        if (m_ahead.size() == 1)
            start(build_ahead_in_turn());
    }
    /// Another `T`, which the holder does not remember.
    template <class T>
    engine::ref<T> create_new(layer where = layer_of<T>()) const {
        return engine::spawn<T>(T::c_template, layer_node(where));
    }

    const engine::node& layer_node(layer which) const { return m_layers[static_cast<int>(which)]; }

private:
    struct ahead {
        std::string template_path;
        std::function<void()> build;
        /// Empty for a window with nothing to fill in ahead.
        std::function<bool(int)> prepare;
        std::function<engine::task<>()> draw_unseen;
    };

    engine::task<> build_ahead_in_turn();
    template <class T>
    static engine::task<> draw_unseen(engine::ref<T> built) {
        if (built)
            co_await built->draw_unseen();
    }

    template <class T>
    static constexpr layer layer_of() {
        if constexpr (requires { T::c_layer; })
            return T::c_layer;
        return layer::layer_0;
    }

    std::array<engine::node, 3> m_layers = {bind("m_panels"), bind("m_layer_0"), bind("m_layer_1")};
    struct found_at {
        std::size_t index = c_nowhere;
        std::size_t among = c_nowhere;
    };
    static constexpr std::size_t c_nowhere = SIZE_MAX;

    std::vector<engine::ref<engine::component>> m_unique_popups;
    mutable std::unordered_map<std::type_index, found_at> m_found;
    std::deque<ahead> m_ahead;
};

/// The holder of the game scene.
class popups2 : public one_per_run<popups2, controllers_holder> {};

/// The game scene's window of that class: `co_await window<message_dialog>()->show_and_wait(text)`.
template <class T>
engine::ref<T> window() {
    return popups2::instance()->get<T>();
}

/// Asks without building the window.
template <class T>
bool is_window_shown() {
    const auto holder = popups2::instance();
    const auto found = holder ? holder->existing<T>() : nullptr;
    if constexpr (requires { found->is_shown(); })
        return found && found->is_shown();
    return found && found->is_active();
}

/// Builds windows under its own node, from the template that is named like the class in one of three folders.
class windows : public one_per_run<windows> {
public:
    enum class layout { games, screens, popups };

    template <class T>
    engine::ref<T> load(layout folder, bool active) const {
        const engine::ref<T> made = engine::spawn<T>(path_of(folder, T::c_template), self());
        made->set_active(active);
        return made;
    }

    static std::string path_of(layout folder, std::string_view own_template);
};

/// Builds games under its own node, active or not as their template says.
class games : public one_per_run<games> {
public:
    template <class T>
    engine::ref<T> load() const {
        return engine::spawn<T>(windows::path_of(windows::layout::games, T::c_template), self());
    }
};

/// Builds screens under its own node, from their own templates.
class screens : public one_per_run<screens> {
public:
    template <class T>
    engine::ref<T> create(bool active) const {
        const engine::ref<T> made = engine::spawn<T>(T::c_template, self());
        made->set_active(active);
        return made;
    }
};

} // namespace orvanta
