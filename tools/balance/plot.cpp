/*
 * Turns a diary into one self-contained SVG string, built by appending from back to front:
 * background and title, grid and labels, the line through the visits, then the prestige dots. Two
 * axes, sized from the last visit, map days and powers of ten to pixels, and everything drawn
 * afterwards goes through them.
 */
#include "balance/plot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace orvanta::balance {
namespace {

constexpr double c_left = 70;
constexpr double c_right = 780;
constexpr double c_top = 50;
constexpr double c_bottom = 350;

// The floor of 1 keeps the logarithm at 0 or above, so a visit with no energy yet sits on the
// bottom line instead of at minus infinity.
double power_of(const diary::entry& entry) {
    return std::log10(std::max(entry.lifetime_energy, 1.0));
}

/// Runs from 0 to a round number, in at most ten steps.
struct axis {
    axis(double largest, double from_pixel, double to_pixel) : from(from_pixel), to(to_pixel) {
        // The first step that covers the value in ten wins: 34 passes over 1 and 2, takes 5, and
        // the axis ends at 35.
        for (const int candidate : {1, 2, 5, 10, 20, 30, 50, 100}) {
            step = candidate;
            if (largest <= 10 * step)
                break;
        }
        // At least one step, so that `pixel` never divides by zero when `largest` is 0.
        end = std::max(1, static_cast<int>(std::ceil(largest / step))) * step;
    }
    double pixel(double value) const { return from + (to - from) * value / end; }

    double from;
    double to;
    int step = 1;
    int end = 1;
};

} // namespace

std::string plot(const diary& played, const std::string& title) {
    // Needs at least one visit, and takes the last one to be the furthest along in both time and
    // energy.
    const axis days(played.visits.back().time / c_day, c_left, c_right);
    // Bottom comes before top because y grows downwards in SVG: power 0 lands at 350.
    const axis powers(power_of(played.visits.back()), c_bottom, c_top);

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 400" )"
                                  R"(font-family="sans-serif" font-size="13" fill="#bcc3f5">)"
                                  "\n"
                                  R"(<rect width="800" height="400" fill="#141138"/>)"
                                  "\n"
                                  R"(<text x="{}" y="30" font-size="17" fill="#fff">{}</text>)"
                                  "\n",
                                  c_left, title);
    const auto grid_line = [&svg](double x1, double y1, double x2, double y2) {
        svg += fmt::format("<path d=\"M{:.0f} {:.0f}L{:.0f} {:.0f}\" stroke=\"#30367c\"/>\n", x1, y1, x2, y2);
    };
    const auto label = [&svg](double x, double y, const char* anchor, const std::string& text) {
        svg += fmt::format("<text x=\"{:.0f}\" y=\"{:.0f}\" text-anchor=\"{}\">{}</text>\n", x, y, anchor, text);
    };
    for (int day = 0; day <= days.end; day += days.step) {
        grid_line(days.pixel(day), c_top, days.pixel(day), c_bottom);
        label(days.pixel(day), c_bottom + 18, "middle", std::to_string(day));
    }
    for (int power = 0; power <= powers.end; power += powers.step) {
        grid_line(c_left, powers.pixel(power), c_right, powers.pixel(power));
        label(c_left - 8, powers.pixel(power) + 4, "end", fmt::format("1e{}", power));
    }
    label(c_right, c_bottom + 38, "end", "days");
    label(c_right, 30, "end", "lifetime energy; each dot is a prestige");

    svg += R"(<polyline fill="none" stroke="#62ec96" stroke-width="2" points=")";
    for (const diary::entry& visit : played.visits)
        svg += fmt::format("{:.1f},{:.1f} ", days.pixel(visit.time / c_day), powers.pixel(power_of(visit)));
    svg += "\"/>\n<path stroke=\"#ffd45e\" stroke-width=\"3\" stroke-linecap=\"round\" d=\"";
    // A stroke of almost no length with round caps shows as a dot as wide as the stroke, so one
    // path holds them all.
    for (const diary::entry& prestige : played.prestiges)
        svg += fmt::format("M{:.1f} {:.1f}h0.1", days.pixel(prestige.time / c_day), powers.pixel(power_of(prestige)));
    return svg + "\"/>\n</svg>\n";
}

} // namespace orvanta::balance
