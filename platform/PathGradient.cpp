#include "platform/PathGradient.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// s(p) = max over the outline's edges of a·(p - centre): for a convex outline the ray
// from the centre leaves through the edge whose line it crosses first.
struct EdgeTerm
{
    double a;
    double b;
};

std::vector<EdgeTerm> edgeTerms(const QPolygonF& outline, QPointF centre)
{
    std::vector<EdgeTerm> terms;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF from = outline[i];
        const QPointF to = outline[(i + 1) % outline.size()];
        double nx = to.y() - from.y();
        double ny = from.x() - to.x();
        double distance = nx * (from.x() - centre.x()) + ny * (from.y() - centre.y());
        if (distance < 0) {
            nx = -nx;
            ny = -ny;
            distance = -distance;
        }
        if (distance < 1e-9)
            continue; // a zero-length edge, or one through the centre
        terms.push_back({ nx / distance, ny / distance });
    }
    return terms;
}

// The pixel columns of a row (v = row centre - centre.y) where s <= limit.
bool columnsWithin(
    const std::vector<EdgeTerm>& terms, double v, double limit, double centreX, int width, int& first, int& last)
{
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    for (const EdgeTerm& term : terms) {
        const double rest = limit - term.b * v;
        if (term.a > 0)
            high = std::min(high, rest / term.a);
        else if (term.a < 0)
            low = std::max(low, rest / term.a);
        else if (rest < 0)
            return false;
    }
    if (low > high)
        return false;
    // pixel x has its centre at x + 0.5
    first = std::max(0, int(std::ceil(centreX + low - 0.5)));
    last = std::min(width - 1, int(std::floor(centreX + high - 0.5)));
    return first <= last;
}

float blendFactor(const std::vector<GradientBlendPoint>& blend, float position)
{
    if (blend.empty())
        return position;
    if (position <= blend.front().position)
        return blend.front().factor;
    for (std::size_t i = 1; i < blend.size(); ++i) {
        const GradientBlendPoint& to = blend[i];
        if (position <= to.position) {
            const GradientBlendPoint& from = blend[i - 1];
            const float span = to.position - from.position;
            if (span <= 0)
                return to.factor;
            return from.factor + (to.factor - from.factor) * (position - from.position) / span;
        }
    }
    return blend.back().factor;
}

QRgb mix(QColor surround, QColor centre, float factor)
{
    const auto lerp = [factor](int from, int to) { return int(std::lround(from + (to - from) * factor)); };
    return qRgba(lerp(surround.red(), centre.red()), lerp(surround.green(), centre.green()),
        lerp(surround.blue(), centre.blue()), lerp(surround.alpha(), centre.alpha()));
}

// Source-over on straight (not premultiplied) ARGB.
QRgb over(QRgb source, QRgb destination)
{
    const int sa = qAlpha(source);
    if (sa == 255)
        return source;
    if (sa == 0)
        return destination;
    const int da = qAlpha(destination) * (255 - sa) / 255;
    const int outA = sa + da;
    const auto channel = [&](int s, int d) { return (s * sa + d * da + outA / 2) / outA; };
    return qRgba(channel(qRed(source), qRed(destination)), channel(qGreen(source), qGreen(destination)),
        channel(qBlue(source), qBlue(destination)), outA);
}

} // namespace

void fillPathGradient(QImage& target, const QPainterPath& path, QPointF centre, QColor centreColour,
    QColor surroundColour, const std::vector<GradientBlendPoint>& blend)
{
    Q_ASSERT(target.format() == QImage::Format_ARGB32);
    const std::vector<EdgeTerm> terms = edgeTerms(path.toFillPolygon(), centre);
    if (terms.empty())
        return;

    // Towards the centre the blend usually ends flat; that core is filled without
    // working out each pixel's position.
    float flatFrom = blend.empty() ? 1.0f : blend.back().position;
    for (std::size_t i = blend.size(); i-- > 1 && blend[i - 1].factor == blend.back().factor;)
        flatFrom = blend[i - 1].position;
    const double flatLimit = 1.0 - flatFrom;
    const QRgb flatColour = mix(surroundColour, centreColour, blendFactor(blend, 1.0f));

    for (int y = 0; y < target.height(); ++y) {
        const double v = y + 0.5 - centre.y();
        int first = 0;
        int last = 0;
        if (!columnsWithin(terms, v, 1.0, centre.x(), target.width(), first, last))
            continue;
        int flatFirst = last + 1;
        int flatLast = last;
        if (!columnsWithin(terms, v, flatLimit, centre.x(), target.width(), flatFirst, flatLast)) {
            flatFirst = last + 1;
            flatLast = last;
        }
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = first; x <= last; ++x) {
            if (x == flatFirst) {
                for (; x <= flatLast; ++x)
                    row[x] = over(flatColour, row[x]);
                if (x > last)
                    break;
            }
            const double u = x + 0.5 - centre.x();
            double s = 0;
            for (const EdgeTerm& term : terms)
                s = std::max(s, term.a * u + term.b * v);
            const float position = float(1.0 - std::min(s, 1.0));
            row[x] = over(mix(surroundColour, centreColour, blendFactor(blend, position)), row[x]);
        }
    }
}

} // namespace platform
