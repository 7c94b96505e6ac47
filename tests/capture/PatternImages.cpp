#include "tests/capture/PatternImages.h"

#include "tests/capture/RootPattern.h"

#include <QRect>
#include <QString>

namespace testsupport {

QImage expectedPattern(const QRect& area)
{
    QImage image(area.size(), QImage::Format_ARGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            image.setPixel(x, y, RootPattern::patternPixel(area.x() + x, area.y() + y));
    return image;
}

// The pattern of `area` with the known cursor drawn with its corner at `corner`.
QImage expectedWithCursor(const QRect& area, QPoint corner)
{
    QImage image = expectedPattern(area);
    for (int y = 0; y < RootPattern::kCursorSize.height(); ++y)
        for (int x = 0; x < RootPattern::kCursorSize.width(); ++x) {
            const QPoint at = corner + QPoint(x, y) - area.topLeft();
            if (const auto pixel = RootPattern::cursorPixel(x, y); pixel && image.rect().contains(at))
                image.setPixel(at, *pixel);
        }
    return image;
}

// How many pixels differ, and the first one, for a readable failure.
::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                             << expected.width() << "x" << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    int wrong = 0;
    QString first;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != expected.pixel(x, y)) {
                where |= QRect(x, y, 1, 1);
                if (wrong++ == 0)
                    first = QStringLiteral("(%1,%2) is %3, expected %4")
                                .arg(x)
                                .arg(y)
                                .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                                .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
            }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " wrong pixels within " << where.width() << "x" << where.height()
                                         << "+" << where.x() << "+" << where.y() << "; " << first.toStdString();
}

} // namespace testsupport
