#include "diagram/components/BezierFlattening.h"

#include "diagram/core/SaturatingCast.h"

#include <array>

namespace {

struct PointF
{
    float x;
    float y;

    friend bool operator==(const PointF&, const PointF&) = default;
};

using Piece = std::array<PointF, 4>;

PointF Mid(PointF a, PointF b)
{
    return { (a.x + b.x) / 2, (a.y + b.y) / 2 };
}

// Within one unit of the chord from `start` to `end`: cross² <= chord length².
bool IsFlat(PointF control, PointF start, PointF end)
{
    const float ex = end.x - start.x;
    const float ey = end.y - start.y;
    const float cross = (control.x - start.x) * ey - (control.y - start.y) * ex;
    return cross * cross <= ex * ex + ey * ey;
}

class Flattener
{
public:
    explicit Flattener(std::vector<QPoint>& output)
        : m_output(output)
    { }

    void Flatten(Piece piece)
    {
        for (;;) {
            const PointF l1 = Mid(piece[0], piece[1]);
            const PointF h = Mid(piece[1], piece[2]);
            const PointF r2 = Mid(piece[2], piece[3]);
            const PointF l2 = Mid(l1, h);
            const PointF r1 = Mid(h, r2);
            const PointF m = Mid(l2, r1);
            const Piece left { piece[0], l1, l2, m };
            const Piece right { m, r1, r2, piece[3] };
            // A half equal to its piece made no progress in single precision: stop there.
            if (IsFlat(l2, piece[0], m))
                Emit(piece[0], m);
            else if (left != piece)
                Flatten(left);
            if (IsFlat(r2, m, piece[3])) {
                Emit(piece[0], piece[3]);
                return;
            }
            if (right == piece)
                return;
            piece = right;
        }
    }

private:
    void Emit(PointF start, PointF point)
    {
        if (m_output.empty())
            m_output.push_back(Rounded(start));
        m_output.push_back(Rounded(point));
    }

    static QPoint Rounded(PointF p) { return { Common::SaturatingRound(p.x), Common::SaturatingRound(p.y) }; }

    std::vector<QPoint>& m_output;
};

PointF ToFloat(QPoint p)
{
    return { float(p.x()), float(p.y()) };
}

} // namespace

std::vector<QPoint> FlattenBezier(const QPoint* points, int count)
{
    std::vector<QPoint> output;
    if (points == nullptr)
        return output;
    Flattener flattener(output);
    for (int first = 0; first + 3 < count; first += 3) {
        flattener.Flatten({ ToFloat(points[first]), ToFloat(points[first + 1]), ToFloat(points[first + 2]),
            ToFloat(points[first + 3]) });
    }
    return output;
}
