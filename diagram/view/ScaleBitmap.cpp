#include "diagram/view/ScaleBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kMaxSide = 65535;

// One cell of an axis: its weight in the current unit of the other grid, its weight in
// the next unit when it straddles a boundary, and whether it ends the current unit.
struct Weight
{
    float w0 = 0.0f;
    float w1 = 0.0f;
    bool spills = false; // part of the cell belongs to the next unit
    bool ends = false; // the unit ends with this cell
};

// Walks the n cells of one grid against the m cells of the other along one axis.
std::vector<Weight> BuildWeights(int n, int m, bool shrinking)
{
    std::vector<Weight> table(static_cast<std::size_t>(n));
    const float x = float(shrinking ? n : m);
    std::int64_t r = 0;
    for (Weight& cell : table) {
        std::int64_t c = m + r;
        if (c > n) {
            cell.w0 = float(n - r) / x;
            cell.w1 = float(c - n) / x;
            cell.spills = cell.ends = true;
            c -= n;
        } else {
            cell.w0 = shrinking ? float(m) / float(n) : 1.0f;
            if (c == n) {
                cell.ends = true;
                c = 0;
            }
        }
        r = c;
    }
    return table;
}

// Rounded: the weights of a cell sum to 1 only up to float error, so a flat colour
// would otherwise come out one below itself.
quint8 ToByte(float value)
{
    return quint8(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void Shrink(const QImage& source, QImage& target)
{
    const std::vector<Weight> wx = BuildWeights(source.width(), target.width(), true);
    const std::vector<Weight> wy = BuildWeights(source.height(), target.height(), true);
    const int rowValues = target.width() * 3;
    // Two accumulator rows: the current target row and the next, which straddling source
    // rows also feed.
    std::vector<float> current(static_cast<std::size_t>(rowValues), 0.0f);
    std::vector<float> next(static_cast<std::size_t>(rowValues), 0.0f);
    int targetRow = 0;
    for (int sy = 0; sy < source.height() && targetRow < target.height(); ++sy) {
        const quint8* in = source.constScanLine(sy);
        const Weight& yw = wy[std::size_t(sy)];
        int column = 0;
        for (int sx = 0; sx < source.width(); ++sx, in += 3) {
            const Weight& xw = wx[std::size_t(sx)];
            const std::size_t at = std::size_t(std::min(column, target.width() - 1)) * 3;
            const std::size_t right = std::size_t(std::min(column + 1, target.width() - 1)) * 3;
            for (int k = 0; k < 3; ++k) {
                const float value = in[k];
                current[at + k] += value * xw.w0 * yw.w0;
                if (xw.spills)
                    current[right + k] += value * xw.w1 * yw.w0;
                if (yw.spills) {
                    next[at + k] += value * xw.w0 * yw.w1;
                    if (xw.spills)
                        next[right + k] += value * xw.w1 * yw.w1;
                }
            }
            if (xw.ends)
                ++column;
        }
        if (yw.ends) {
            quint8* out = target.scanLine(targetRow++);
            for (int i = 0; i < rowValues; ++i)
                out[i] = ToByte(current[std::size_t(i)]);
            std::fill(current.begin(), current.end(), 0.0f);
            std::swap(current, next);
        }
    }
}

void Enlarge(const QImage& source, QImage& target)
{
    const std::vector<Weight> wx = BuildWeights(target.width(), source.width(), false);
    const std::vector<Weight> wy = BuildWeights(target.height(), source.height(), false);
    const int lastColumn = source.width() - 1;
    const int lastRow = source.height() - 1;
    int sourceRow = 0;
    for (int ty = 0; ty < target.height(); ++ty) {
        const Weight& yw = wy[std::size_t(ty)];
        const int row = std::min(sourceRow, lastRow);
        const quint8* above = source.constScanLine(row);
        const quint8* below = source.constScanLine(std::min(row + 1, lastRow));
        quint8* out = target.scanLine(ty);
        int sourceColumn = 0;
        for (int tx = 0; tx < target.width(); ++tx, out += 3) {
            const Weight& xw = wx[std::size_t(tx)];
            const std::size_t at = std::size_t(std::min(sourceColumn, lastColumn)) * 3;
            const std::size_t right = std::size_t(std::min(sourceColumn + 1, lastColumn)) * 3;
            for (int k = 0; k < 3; ++k) {
                float value = above[at + k] * xw.w0 * yw.w0;
                if (xw.spills)
                    value += above[right + k] * xw.w1 * yw.w0;
                if (yw.spills) {
                    value += below[at + k] * xw.w0 * yw.w1;
                    if (xw.spills)
                        value += below[right + k] * xw.w1 * yw.w1;
                }
                out[k] = ToByte(value);
            }
            if (xw.ends)
                ++sourceColumn;
        }
        if (yw.ends)
            ++sourceRow;
    }
}

} // namespace

std::optional<QImage> ScaleBitmap(const QImage& bitmap, int newWidth, int newHeight)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    if (bitmap.isNull() || newWidth < 1 || newHeight < 1 || newWidth > kMaxSide || newHeight > kMaxSide)
        return std::nullopt;
    if ((newWidth < w && newHeight > h) || (newWidth > w && newHeight < h))
        return std::nullopt;
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB888);
    QImage target(newWidth, newHeight, QImage::Format_RGB888);
    if (source.isNull() || target.isNull())
        return std::nullopt;
    if (newWidth > w || newHeight > h)
        Enlarge(source, target);
    else
        Shrink(source, target);
    target.setDotsPerMeterX(bitmap.dotsPerMeterX());
    target.setDotsPerMeterY(bitmap.dotsPerMeterY());
    return target.convertToFormat(QImage::Format_RGB32);
}
