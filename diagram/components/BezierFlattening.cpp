#include "diagram/components/BezierFlattening.h"

#include "diagram/core/SaturatingCast.h"

#include <array>
#include <cstdint>

namespace {

// A piece is halved at most this often (1024 segments), and a chain's pieces share a
// budget of points, so that a chain from a record with coordinates at the int limits,
// where the one-unit test cannot be met in any precision worth having, still flattens
// in bounded time and memory. Drawings of sane size meet the test long before.
constexpr int kMaxHalvings = 10;
constexpr int kPointBudget = 1 << 16;

struct PointD
{
    double x;
    double y;
};

using Piece = std::array<PointD, 4>;

PointD Mid(PointD a, PointD b)
{
    return { (a.x + b.x) / 2, (a.y + b.y) / 2 };
}

// Within one unit of the chord from `start` to `end`: cross² <= chord length².
bool IsNearChord(PointD control, PointD start, PointD end)
{
    const double ex = end.x - start.x;
    const double ey = end.y - start.y;
    const double cross = (control.x - start.x) * ey - (control.y - start.y) * ex;
    return cross * cross <= ex * ex + ey * ey;
}

bool IsFlat(const Piece& piece)
{
    return IsNearChord(piece[1], piece[0], piece[3]) && IsNearChord(piece[2], piece[0], piece[3]);
}

// The halvings each of `pieces` pieces may take within the point budget; at least one.
int HalvingsFor(int pieces)
{
    int halvings = 1;
    while (halvings < kMaxHalvings && (std::int64_t(pieces) << (halvings + 1)) <= kPointBudget)
        ++halvings;
    return halvings;
}

class Flattener
{
public:
    Flattener(std::vector<QPoint>& output, int halvings)
        : m_output(output)
        , m_halvings(halvings)
    { }

    void Flatten(const Piece& piece)
    {
        if (m_output.empty())
            Emit(piece[0]);
        Halve(piece, m_halvings);
    }

private:
    // Halves the piece and emits the end of each half that is flat or may not be
    // halved again, and the halves of the others.
    void Halve(const Piece& piece, int halvings)
    {
        const PointD l1 = Mid(piece[0], piece[1]);
        const PointD h = Mid(piece[1], piece[2]);
        const PointD r2 = Mid(piece[2], piece[3]);
        const PointD l2 = Mid(l1, h);
        const PointD r1 = Mid(h, r2);
        const PointD m = Mid(l2, r1);
        for (const Piece& half : { Piece { piece[0], l1, l2, m }, Piece { m, r1, r2, piece[3] } }) {
            if (halvings <= 1 || IsFlat(half))
                Emit(half[3]);
            else
                Halve(half, halvings - 1);
        }
    }

    void Emit(PointD p) { m_output.push_back({ Common::SaturatingRound(p.x), Common::SaturatingRound(p.y) }); }

    std::vector<QPoint>& m_output;
    const int m_halvings;
};

PointD ToDouble(QPoint p)
{
    return { double(p.x()), double(p.y()) };
}

} // namespace

std::vector<QPoint> FlattenBezier(const QPoint* points, int count)
{
    std::vector<QPoint> output;
    if (points == nullptr || count < 4)
        return output;
    const int pieces = (count - 1) / 3;
    Flattener flattener(output, HalvingsFor(pieces));
    for (int first = 0; first + 3 < count; first += 3) {
        flattener.Flatten({ ToDouble(points[first]), ToDouble(points[first + 1]), ToDouble(points[first + 2]),
            ToDouble(points[first + 3]) });
    }
    return output;
}
