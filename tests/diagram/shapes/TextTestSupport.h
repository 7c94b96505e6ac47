#pragma once

#include "diagram/components/CDPointComponent.h"

#include "diagram/core/PropertyIds.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/FixedDisplayMetrics.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <vector>

namespace shapestest {

// Metrics whose paddings are (8, 1, 8, 1) and whose lines are 16 high: an average
// character 4 wide and an external leading of 2, while every character measures 5, so a
// ten-letter word is 50 wide.
class PaddedTextMetrics : public testsupport::FixedDisplayMetrics
{
public:
    platform::gdi::FontMetricsValues Metrics(const QFont&) const override { return { 16, 13, 3, 4, 2 }; }
    qreal HorizontalAdvanceF(const QFont&, const QString& text) const override { return qreal(text.size()) * 5; }
};

// One word of ten letters: no layout breaks it, whatever the frame.
inline const QString kTenLetters = QStringLiteral("TenLetters");

// The frame's four corners clockwise from the first given.
inline std::vector<QPoint> Frame(int left, int top, int right, int bottom)
{
    return { { left, top }, { right, top }, { right, bottom }, { left, bottom } };
}

inline std::vector<QPoint> VerticesOf(const CDPointComponent& component)
{
    std::vector<QPoint> points;
    component.GetVertices(&points);
    return points;
}

inline QString TextOf(const CDComponent& component)
{
    QString text;
    component.GetStringValue(Common::PROP_TEXT, &text);
    return text;
}

// The point component's record of the frame (0, 0)-(40, 20) without values or children.
inline QByteArray FramePointRecord()
{
    using diagramtest::Ints;
    return Ints({ 1, 4, 0, 0, 40, 0, 40, 20, 0, 20, 0 }) + Ints({ 2, 0, 0, 0, 40, 20 }) + diagramtest::kNullTag
        + Ints({ 0, 0 }) + diagramtest::kNullTag;
}

} // namespace shapestest
