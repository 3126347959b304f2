/*
 * Draws win rates as a standalone SVG text. One Plot writes every element into a shared stream,
 * and since SVG paints in document order, the order of the calls decides what covers what. X and Y
 * turn level numbers and rates into positions, which the axes, curves and dots share so that they
 * line up.
 */
#include "levels/play/WinRatePlot.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace brivane {
namespace {

// The edges of the plotting area inside the 1200 by 400 picture. SVG's y grows downward, so the
// bottom has the larger value.
constexpr double LEFT = 50;
constexpr double RIGHT = 1180;
constexpr double TOP = 40;
constexpr double BOTTOM = 360;

constexpr std::string_view INK = "#2B1C5E";
constexpr std::string_view RANDOM_COLOR = "#A9A3BD";
/// Indexed by `LevelType`.
constexpr std::array<std::string_view, 3> TYPE_COLORS{"#1FB866", "#FF8A1F", "#F0364E"};

class Plot {
public:
    explicit Plot(std::span<const LevelReport> reports) : reports_(reports) {
        svg_ << std::fixed << std::setprecision(1);
    }

    // Callable only on an expiring Plot, because the stream keeps its text and a second call would
    // append another picture.
    std::string Draw() && {
        svg_ << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="400" )"
             << R"(font-family="sans-serif" font-size="13">)" << '\n'
             << R"(<rect width="1200" height="400" fill="#FFFBF0"/>)" << '\n';
        Axes();
        Legend();
        // The lookahead curve comes second to lie over the random one, and the dots come last to
        // lie over both.
        Curve(&LevelReport::random, RANDOM_COLOR);
        Curve(&LevelReport::lookahead, INK);
        for (const LevelReport& report : reports_)
            Dot(X(report.number), Y(report.lookahead), TYPE_COLORS[static_cast<int>(report.type)]);
        svg_ << "</svg>\n";
        return svg_.str();
    }

private:
    double X(int number) const {
        const int first = reports_.front().number;
        // For levels 1 to 199, level 100 lands at 50 + 1130 * 99 / 198 = 615. The max avoids
        // dividing by zero when there is a single level, which then sits at the left edge.
        return LEFT + (RIGHT - LEFT) * (number - first) / std::max(1, reports_.back().number - first);
    }

    // A rate of 0.25 gives 360 - 320 * 0.25 = 280.
    static double Y(double rate) { return BOTTOM - (BOTTOM - TOP) * rate; }

    void Axes() {
        for (int percent = 0; percent <= 100; percent += 25) {
            const double y = Y(percent / 100.0);
            svg_ << "<path d=\"M" << LEFT << ' ' << y << 'H' << RIGHT << "\" stroke=\"#E6DCC6\"/>\n";
            Label(LEFT - 8, y + 4, "end", std::to_string(percent) + '%');
        }
        for (const LevelReport& report : reports_) {
            // Only multiples of ten are labelled, so levels 1 to 9 alone would show no numbers.
            if (report.number % 10 == 0)
                Label(X(report.number), BOTTOM + 22, "middle", std::to_string(report.number));
        }
    }

    void Legend() {
        double x = LEFT;
        const auto entry = [&](std::string_view color, const std::string& text) {
            Dot(x, 18, color);
            Label(x + 10, 22, "start", text);
            // x is captured by reference, so the entries start at 50, 270, 490 and 710.
            x += 220;
        };
        for (const LevelType type : {LevelType::NORMAL, LevelType::HARD, LevelType::SUPER_HARD})
            entry(TYPE_COLORS[static_cast<int>(type)], "Lookahead, " + std::string(NameOf(type)));
        entry(RANDOM_COLOR, "Random");
    }

    // The member pointer selects which rate to draw, so both bots share this code.
    void Curve(double LevelReport::*rate, std::string_view color) {
        svg_ << "<polyline fill=\"none\" stroke=\"" << color << "\" points=\"";
        for (const LevelReport& report : reports_)
            svg_ << X(report.number) << ',' << Y(report.*rate) << ' ';
        svg_ << "\"/>\n";
    }

    void Dot(double x, double y, std::string_view color) {
        svg_ << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"3\" fill=\"" << color << "\"/>\n";
    }

    void Label(double x, double y, std::string_view anchor, const std::string& text) {
        svg_ << "<text x=\"" << x << "\" y=\"" << y << "\" text-anchor=\"" << anchor << "\" fill=\"" << INK
             << "\">" << text << "</text>\n";
    }

    std::span<const LevelReport> reports_;
    std::ostringstream svg_;
};

} // namespace

std::string PlotWinRates(std::span<const LevelReport> reports) {
    return Plot(reports).Draw();
}

} // namespace brivane
