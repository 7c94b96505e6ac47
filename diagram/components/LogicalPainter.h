#pragma once

#include <QPainter>

namespace Common {
class CGraphicsContext;
}

// The output painter of a graphics context set for anti-aliased drawing in logical units,
// as kinds fill and stroke their outlines; the painter's state comes back when this goes.
// Null on a context that draws nothing. Short-lived, UI thread only.
class LogicalPainter
{
public:
    explicit LogicalPainter(Common::CGraphicsContext* context);
    ~LogicalPainter();
    LogicalPainter(const LogicalPainter&) = delete;
    LogicalPainter& operator=(const LogicalPainter&) = delete;

    [[nodiscard]] QPainter* Get() const { return m_painter; }

private:
    QPainter* m_painter = nullptr;
};
