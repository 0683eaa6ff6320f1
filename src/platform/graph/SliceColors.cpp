#include "SliceColors.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Lab = std::array<double, 3>;

Lab toLab(const QColor &c)
{
    auto linear = [](double u) { return u > 0.04045 ? std::pow((u + 0.055) / 1.055, 2.4) : u / 12.92; };
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double distance(const Lab &p, const Lab &q) { return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]); }

// Slices side by side stay at least this far apart while the range offers such a colour.
constexpr double kNeighbourGap = 40;

struct Candidate
{
    QColor colour;
    Lab lab;
    double nearest = std::numeric_limits<double>::infinity(); // to the colours given so far
    bool taken = false;
};

// Every hue in steps of 5 degrees, at three strengths and six shades from dark to light:
// neither black nor white nor grey, which the background and the slices' edges use. The
// first is a middle blue, where the graphs begin.
std::vector<Candidate> candidates()
{
    std::vector<Candidate> all;
    for (int step = 0; step < 72; ++step) {
        const int hue = (210 + step * 5) % 360;
        for (double lightness : {0.48, 0.28, 0.38, 0.58, 0.68, 0.78})
            for (double saturation : {0.7, 0.45, 0.95}) {
                const QColor c = QColor::fromHslF(float(hue / 360.0), float(saturation), float(lightness));
                all.push_back(Candidate{c, toLab(c)});
            }
    }
    return all;
}

} // namespace

double colourDistance(const QColor &a, const QColor &b) { return distance(toLab(a), toLab(b)); }

QList<QColor> sliceColors(int count)
{
    QList<QColor> colours;
    std::vector<Candidate> range = candidates();
    std::vector<const Lab *> given;
    for (int i = 0; i < count; ++i) {
        std::vector<const Lab *> neighbours;
        if (i > 0)
            neighbours.push_back(given.back());
        if (i == count - 1 && i > 1)
            neighbours.push_back(given.front());
        Candidate *best = nullptr;
        bool bestApart = false;
        for (Candidate &c : range) {
            if (c.taken)
                continue;
            bool apart = true;
            for (const Lab *n : neighbours)
                apart = apart && distance(c.lab, *n) >= kNeighbourGap;
            if (!best || (apart && !bestApart) || (apart == bestApart && c.nearest > best->nearest)) {
                best = &c;
                bestApart = apart;
            }
        }
        if (!best) // more slices than the range has colours: start the range again
            break;
        best->taken = true;
        given.push_back(&best->lab);
        colours << best->colour;
        for (Candidate &c : range)
            if (!c.taken)
                c.nearest = std::min(c.nearest, distance(c.lab, best->lab));
    }
    // Beyond the range's 1296 colours the pie repeats them in the same order.
    for (int i = int(colours.size()); i < count; ++i)
        colours << colours[i % colours.size()];
    return colours;
}
