#pragma once

#include "diagram/components/CDComponent.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/PropertyIds.h"

#include "tests/support/FixedDisplayMetrics.h"

#include <QPoint>

#include <vector>

namespace shapestest {

// Metrics whose paddings are (8, 1, 8, 1) and whose lines are 16 high: an average
// character 4 wide and an external leading of 2, while every character measures 5, so a
// ten-letter word is 50 wide.
class PaddedTextMetrics : public testsupport::FixedDisplayMetrics
{
public:
    platform::gdi::FontMetricsValues Metrics(const QFont&) const override { return { 16, 13, 3, 4, 2 }; }
    int HorizontalAdvance(const QFont&, const QString& text) const override { return int(text.size()) * 5; }
};

// One word of ten letters: no layout breaks it, whatever the frame.
inline const QString kTenLetters = QStringLiteral("TenLetters");

// The frame's four corners clockwise from the first given.
inline std::vector<QPoint> Frame(int left, int top, int right, int bottom)
{
    return { { left, top }, { right, top }, { right, bottom }, { left, bottom } };
}

} // namespace shapestest
