#include "platform/gdi/DisplayMetrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

namespace platform::gdi {

namespace {

// The primary screen's resolution, read once; 96 without a screen.
class ScreenMetrics : public DisplayMetrics
{
public:
    QSize ScreenPixelsPerInch() const override
    {
        static const QSize s_resolution = [] {
            const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
            if (!screen)
                return QSize(96, 96);
            return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
        }();
        return s_resolution;
    }
    FontMetricsValues Metrics(const QFont& font) const override
    {
        const QFontMetrics metrics(font);
        return { metrics.height(), metrics.ascent(), metrics.descent(), metrics.averageCharWidth(), metrics.leading() };
    }
    qreal HorizontalAdvanceF(const QFont& font, const QString& text) const override
    {
        return QFontMetricsF(font).horizontalAdvance(text);
    }
    QRect BoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text) const override
    {
        return QFontMetrics(font).boundingRect(rect, flags, text);
    }
};

const DisplayMetrics*& installed()
{
    static const DisplayMetrics* s_installed = nullptr;
    return s_installed;
}

} // namespace

const DisplayMetrics& CurrentDisplayMetrics()
{
    static const ScreenMetrics s_screen;
    return installed() ? *installed() : s_screen;
}

void SetDisplayMetrics(const DisplayMetrics* metrics)
{
    installed() = metrics;
}

} // namespace platform::gdi
