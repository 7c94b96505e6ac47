#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform::gdi {

// Pixel metrics of one font, as a text-metric query reports them.
struct FontMetricsValues
{
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int leading = 0;
};

// Where the drawing emulation and the diagram take the screen's resolution and the sizes
// of text from. The program measures the screen and Qt's font metrics; tests install
// fixed ones, so that sizes taken from text are the same on every machine. Fonts are
// given with their pixel size set. UI thread only.
class DisplayMetrics
{
public:
    virtual ~DisplayMetrics() = default;
    [[nodiscard]] virtual QSize ScreenPixelsPerInch() const = 0;
    [[nodiscard]] virtual FontMetricsValues Metrics(const QFont& font) const = 0;
    // Unrounded, so that the pieces of a line measured apart add up to the whole line,
    // kerning across their ends aside.
    [[nodiscard]] virtual qreal HorizontalAdvanceF(const QFont& font, const QString& text) const = 0;
    [[nodiscard]] int HorizontalAdvance(const QFont& font, const QString& text) const
    {
        return qRound(HorizontalAdvanceF(font, text));
    }
    // The rectangle `text` takes inside `rect` under Qt's alignment and wrapping `flags`.
    [[nodiscard]] virtual QRect BoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text) const
        = 0;
};

// The metrics in use: the installed ones, else the screen's.
[[nodiscard]] const DisplayMetrics& CurrentDisplayMetrics();
// Installs `metrics` for the whole process (not owned; it must outlive its use); null
// goes back to the screen's.
void SetDisplayMetrics(const DisplayMetrics* metrics);

} // namespace platform::gdi
