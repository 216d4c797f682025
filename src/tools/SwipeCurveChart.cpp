/*
 * Turns a list of levels into one SVG string with integer pixel arithmetic. The level with the
 * most swipes sets the plot height, and bars and grid lines are measured up from the baseline by
 * subtraction, as y grows downwards in SVG. Elements are painted in the order written, so the
 * background and grid lines come before the bars that cover them.
 */
#include "tools/SwipeCurveChart.h"

#include <algorithm>
#include <sstream>

namespace Kestrel::Tools {

namespace {

constexpr int kBarWidth = 12;
constexpr int kBarGap = 3;
constexpr int kUnitHeight = 14;  // per swipe
constexpr int kMargin = 40;

// Works in one pass, so the ampersands it writes are not escaped again. Level names need it
// because they land inside a title element.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string SwipeCurveChart::Svg(const std::vector<Level>& levels) {
    // Starting at 1 keeps the plot one unit high when the list is empty or no level needs a swipe.
    int most = 1;
    for (const Level& level : levels) most = std::max(most, level.swipes);
    const int plotWidth = static_cast<int>(levels.size()) * (kBarWidth + kBarGap);
    const int plotHeight = most * kUnitHeight;
    const int width = plotWidth + 2 * kMargin;
    const int height = plotHeight + 2 * kMargin;
    // With levels of 4, 7 and 5 swipes the plot is 45 by 98, the picture 125 by 178 and the
    // baseline at 138; the bar of 7 then starts at y = 40, right at the top margin.
    const int baseline = kMargin + plotHeight;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\" font-size=\"10\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg << "<text x=\"" << kMargin << "\" y=\"20\" font-size=\"13\">Fewest swipes per level, in play order</text>\n";
    for (int swipes = 0; swipes <= most; swipes += 2) {
        const int y = baseline - swipes * kUnitHeight;
        svg << "<line x1=\"" << kMargin << "\" y1=\"" << y << "\" x2=\"" << kMargin + plotWidth << "\" y2=\"" << y
            << "\" stroke=\"#ddd\"/>\n";
        svg << "<text x=\"" << kMargin - 6 << "\" y=\"" << y + 3 << "\" text-anchor=\"end\">" << swipes << "</text>\n";
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int x = kMargin + static_cast<int>(i) * (kBarWidth + kBarGap);
        const int h = levels[i].swipes * kUnitHeight;
        svg << "<rect x=\"" << x << "\" y=\"" << baseline - h << "\" width=\"" << kBarWidth << "\" height=\"" << h
            << "\" fill=\"#3a7bd5\"><title>" << i + 1 << ". " << Escaped(levels[i].name) << ": " << levels[i].swipes
            << " swipes</title></rect>\n";
        // Numbers only bars 1, 5, 10 and so on, as the bars stand just 15 pixels apart.
        if ((i + 1) % 5 == 0 || i == 0)
            svg << "<text x=\"" << x + kBarWidth / 2 << "\" y=\"" << baseline + 14 << "\" text-anchor=\"middle\">" << i + 1
                << "</text>\n";
    }
    svg << "<text x=\"" << kMargin + plotWidth / 2 << "\" y=\"" << height - 8 << "\" text-anchor=\"middle\">level</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace Kestrel::Tools
