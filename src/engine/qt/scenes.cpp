#include "engine/scenes.h"

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <cctype>

namespace engine {

using detail::stage;

namespace {

struct scene_definition {
    std::string template_path;
    std::function<void(const node&)> populate;
};

struct scene_state {
    node scene_layer = make_node("", screen::canvas());
    node lasting_layer = make_node("", screen::canvas());
    std::map<std::string, scene_definition, std::less<>> definitions;
    std::string current_name;
    node current_root;
    std::string loading_name;
    std::shared_ptr<scenes::load_state> loading;
};

scene_state& state() {
    return per_run<scene_state>();
}

// Tests must not depend on how fast another thread compiles.
QQmlComponent* compile(std::string_view template_path) {
    return stage::current().load_template(template_path, is_stepped() ? QQmlComponent::PreferSynchronous
                                                                      : QQmlComponent::Asynchronous);
}

// A name with a capital is a part, which is compiled with whatever uses it.
bool is_part(const std::string& template_path) {
    return std::isupper(template_path[template_path.rfind('/') + 1]);
}

// One at a time, so that a template which is needed at once has only one other to wait for. They are listed in the
// next frame, as the first listing takes a while and the frame that asks for them may be the one that uncovers a
// scene.
task<> compile_in_turn(std::string prefix) {
    co_await next_frame();
    for (const std::string& path : stage::template_paths(prefix)) {
        if (is_part(path))
            continue;
        const QQmlComponent* source = compile(path);
        co_await wait_while([source] { return source->isLoading(); });
    }
}

} // namespace

void scenes::define(std::string name, std::string template_path, std::function<void(const node&)> populate) {
    state().definitions[std::move(name)] = {std::move(template_path), std::move(populate)};
}

std::shared_ptr<const scenes::load_state> scenes::load(std::string_view name) {
    if (!state().definitions.contains(name))
        throw std::invalid_argument("no scene is called " + std::string(name));
    state().loading_name = name;
    // Compiling starts at once, ahead of any template that is asked for after it.
    engine::compile(state().definitions.find(name)->second.template_path);
    if (!state().loading)
        state().loading = std::make_shared<load_state>();
    return state().loading;
}

void scenes::preload(std::string_view prefix) {
    if (!is_stepped())
        start(compile_in_turn(std::string(prefix)));
}

void scenes::compile_ahead(std::initializer_list<std::string_view> template_paths) {
    if (!is_stepped())
        for (const std::string_view path : template_paths)
            engine::compile(path);
}

void scenes::compile(std::string_view prefix) {
    for (const std::string& path : stage::template_paths(prefix))
        if (!is_part(path))
            stage::current().load_template(path, QQmlComponent::PreferSynchronous);
}

bool scenes::is_compiled(std::string_view template_path) {
    const QQmlComponent* source = stage::current().load_template(template_path, QQmlComponent::Asynchronous);
    return source && !source->isLoading();
}

const std::string& scenes::current_name() {
    return state().current_name;
}

node scenes::current_root() {
    return state().current_root;
}

node scenes::lasting_root() {
    return state().lasting_layer;
}

void detail::finish_scene_load() {
    scene_state& scenes = state();
    if (!scenes.loading)
        return;
    const scene_definition& next = scenes.definitions.at(scenes.loading_name);
    if (const QQmlComponent* source = compile(next.template_path); source && source->isLoading()) {
        scenes.loading->progress = 0.9f * static_cast<float>(source->progress());
        return;
    }

    const auto finished = std::exchange(scenes.loading, nullptr);
    scenes.current_name = scenes.loading_name;
    scenes.current_root.destroy();
    free_doomed_nodes();
    // Already while it is built, so that its pictures start as soon as they know their size.
    stage::current().draw_next_in_full();
    scenes.current_root = instantiate(next.template_path, scenes.scene_layer);
    log::guarded("the creation of a scene", [&] { next.populate(scenes.current_root); });
    stage::current().draw_next_in_full();
    *finished = {.progress = 1, .is_done = true};
}

void detail::destroy_scenes() {
    for (const node& layer : screen::canvas().children()) {
        layer.destroy();
        free_doomed_nodes();
    }
}

node screen::canvas() {
    return detail::node_of(stage::current().canvas());
}

vec2 screen::pixel_size() {
    return canvas().size() * static_cast<float>(stage::current().pixel_scale());
}

rect screen::safe_area() {
    const QRectF area = QRectF({}, stage::current().canvas()->size()).marginsRemoved(stage::current().safe_insets);
    return {static_cast<float>(area.x()), static_cast<float>(area.y()), static_cast<float>(area.width()),
            static_cast<float>(area.height())};
}

void screen::set_safe_insets(float left, float top, float right, float bottom) {
    stage::current().safe_insets = {left, top, right, bottom};
}

void screen::draw_next_in_full() {
    stage::current().draw_next_in_full();
}

void screen::share(const char* name, std::string_view value) {
    stage::current().values[name] = detail::to_qt(value);
    Q_EMIT stage::current().valuesChanged();
}

void screen::cover_lists(const node& window) {
    stage::current().cover_lists(window ? detail::item_of(window) : nullptr);
}

} // namespace engine
