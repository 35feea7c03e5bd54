#include "foundation/ui/controllers_holder.h"

#include "engine/per_run.h"

namespace orvanta {

engine::ref<popups2> popups2::instance() {
    return engine::per_run<engine::ref<popups2>>();
}
void popups2::on_create() {
    engine::per_run<engine::ref<popups2>>() = this;
}

engine::ref<windows> windows::instance() {
    return engine::per_run<engine::ref<windows>>();
}
void windows::on_create() {
    engine::per_run<engine::ref<windows>>() = this;
}

engine::ref<games> games::instance() {
    return engine::per_run<engine::ref<games>>();
}
void games::on_create() {
    engine::per_run<engine::ref<games>>() = this;
}

engine::ref<screens> screens::instance() {
    return engine::per_run<engine::ref<screens>>();
}
void screens::on_create() {
    engine::per_run<engine::ref<screens>>() = this;
}

std::string windows::path_of(layout folder, std::string_view own_template) {
    constexpr const char* c_folders[] = {"games/", "screens/", "popups/"};
    return std::string("prefabs/windows/")
        .append(c_folders[static_cast<int>(folder)])
        .append(own_template.substr(own_template.rfind('/') + 1));
}

} // namespace orvanta
