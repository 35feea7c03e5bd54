/*
 * Fits nodes to the screen, its safe area or their parent. Aspects here are height over width, so
 * a taller screen has a larger one. Some fits are made once, in a constructor or on creation, some
 * come after a wait, and others run in on_update.
 */
#include "foundation/layout/screen_fitting.h"

#include "engine/scenes.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

using engine::vec2;

namespace orvanta {
namespace {

float aspect_of(vec2 size) {
    return size.y / size.x;
}

float screen_aspect() {
    return aspect_of(engine::screen::canvas().size());
}

} // namespace

void adaptive_rect::on_create() {
    const engine::rect safe = engine::screen::safe_area();
    debug::log("safe area: {} {} {} x {}", safe.x, safe.y, safe.width, safe.height);
    ApplySafeArea();
}

engine::task<> adaptive_rect::apply_again() {
    co_await engine::end_of_frame();
    ApplySafeArea();
}

void adaptive_rect::ApplySafeArea() const {
    const engine::rect safe = engine::screen::safe_area();
    const vec2 corner = engine::screen::canvas().map_to(self().parent(), safe.position());
    // An axis not marked as adaptive keeps the node's own value.
    const auto pick = [this](vec2 fitted, vec2 own) {
        return vec2{m_adaptive_width ? fitted.x : own.x, m_adaptive_height ? fitted.y : own.y};
    };
    self().set_position(pick(corner, self().position()));
    self().set_size(pick(safe.size(), self().size()));
}

dynamic_ui_element::element_info dynamic_ui_element::layouts::at(float aspect) const {
    const std::pair<float, element_info> stops[] = {
        {1.3334f, m_tablet_data}, {1.777f, m_fullhd_data}, {2.0f, m_2x1_data}, {2.17f, m_iphone_data}};
    std::size_t upper = 1;
    // Finds the pair of stops round the aspect, staying with the last pair above 2.0. An aspect of
    // 1.8885 lies halfway between 1.777 and 2.0, so the result is an even mix of those two.
    while (upper + 1 < std::size(stops) && aspect > stops[upper].first)
        ++upper;
    const auto& [from_aspect, from] = stops[upper - 1];
    const auto& [to_aspect, to] = stops[upper];
    const float t = math::linstep(from_aspect, to_aspect, aspect);
    return {math::lerp(from.scale, to.scale, t), math::lerp(from.anchored_position, to.anchored_position, t)};
}

dynamic_ui_element::dynamic_ui_element(const layouts& given, bool relative_to_safe_area) {
    const element_info blended =
        given.at(relative_to_safe_area ? aspect_of(engine::screen::safe_area().size()) : screen_aspect());
    self().set_scale(blended.scale);
    self().set_offset(blended.anchored_position);
}

void tall_screen_scaler::on_update() {
    // For a screen of 2.5 and a target of 2 the growth is 1.25: m_size gains a quarter and the
    // scale drops to 0.8, so their product stays m_initial_size. Below the target the growth is
    // held at 1.
    const float growth = std::max(screen_aspect() / target_aspect, 1.0f);
    m_size = m_initial_size * growth;
    self().set_scale(1 / growth);
    set_enabled(!m_once);
}

full_screen_sprite_helper::full_screen_sprite_helper() {
    self().set_scale({screen_aspect(), 1});
}

void full_screen_sprite_helper_3::calc() {
    const vec2 parent = self().parent().size();
    const float aspect = math::clamp(aspect_of(parent), min_ratio, max_ratio);
    const bool is_tall = aspect > base_ratio;
    self().set_size(is_tall ? vec2{parent.y / image_ratio, parent.y} : vec2{parent.x, parent.x * image_ratio});
    // The clamp above keeps both quotients at 1 or more; with a max_ratio of 2.2, a tall parent of
    // 2 gives 1.1.
    self().set_scale(is_tall ? max_ratio / aspect : aspect / min_ratio);
}

void full_screen_sprite_helper_2::calc() {
    // The base calculation reads image_ratio, so it is set first. A picture without a width leaves
    // the earlier ratio in place.
    if (const vec2 native = engine::image(self()).native_size(); native.x > 0)
        image_ratio = aspect_of(native);
    full_screen_sprite_helper_3::calc();
}

// Each run reads the parent and the picture afresh, so the later two take in sizes that had not
// settled at first.
engine::task<> full_screen_sprite_helper_2::fit_three_times() {
    calc();
    co_await engine::end_of_frame();
    calc();
    co_await engine::wait_seconds(0.5);
    calc();
}

} // namespace orvanta

namespace tavrun::common {

void image_cover_fill::on_update() {
    const vec2 parent = self().parent().size();
    const std::string sprite = m_image.source();
    if (sprite.empty() || (parent == m_last_parent_size && sprite == m_last_sprite))
        return;
    m_last_parent_size = parent;
    m_last_sprite = sprite;
    const vec2 native = m_image.native_size();
    // The width matches the parent and the height never falls below the parent's. With a parent of
    // 400 x 300 and a square picture the height is 400, and an alignment value of 1 gives a
    // position of -50, an equal overhang above and below.
    const float height = std::max(parent.y, parent.x / native.x * native.y);
    self().set_size({parent.x, height});
    self().set_position({self().position().x, (parent.y - height) * static_cast<float>(m_vertical_alignment) / 2});
}

engine::task<> auto_scale_to_parent_width::fit() {
    co_await engine::next_frame();
    // A width of zero cannot be divided by, so the scale is left alone. A parent of 300 and a
    // width of 200 give 1.5.
    if (self().size().x > 0)
        self().set_scale(self().parent().size().x / self().size().x);
}

} // namespace tavrun::common
