#pragma once

#include "platform/gdi/DisplayMetrics.h"

#include <QStringList>

#include <algorithm>

namespace testsupport {

// Display metrics that do not depend on the machine: a resolution of the test's choice
// and text whose every character is half the font's pixel size wide (at least 1). A line
// is the pixel size high, with four fifths above the baseline. Installed for its lifetime.
class FixedDisplayMetrics : public platform::gdi::DisplayMetrics
{
public:
    explicit FixedDisplayMetrics(QSize pixelsPerInch = QSize(96, 96))
        : m_pixelsPerInch(pixelsPerInch)
    {
        platform::gdi::SetDisplayMetrics(this);
    }
    ~FixedDisplayMetrics() override { platform::gdi::SetDisplayMetrics(nullptr); }
    FixedDisplayMetrics(const FixedDisplayMetrics&) = delete;
    FixedDisplayMetrics& operator=(const FixedDisplayMetrics&) = delete;

    QSize ScreenPixelsPerInch() const override { return m_pixelsPerInch; }
    platform::gdi::FontMetricsValues Metrics(const QFont& font) const override
    {
        const int height = lineHeight(font);
        const int ascent = height * 4 / 5;
        return { height, ascent, height - ascent, charWidth(font), 0 };
    }
    qreal HorizontalAdvanceF(const QFont& font, const QString& text) const override
    {
        return qreal(text.size()) * charWidth(font);
    }
    // Lines break at line feeds and, with Qt::TextWordWrap, before a word that would pass
    // the rectangle's right edge.
    QRect BoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text) const override
    {
        QStringList lines;
        for (const QString& paragraph : text.split(u'\n')) {
            QString line;
            for (const QString& word : paragraph.split(u' ')) {
                const QString longer = line.isEmpty() ? word : line + u' ' + word;
                if ((flags & Qt::TextWordWrap) && !line.isEmpty() && HorizontalAdvance(font, longer) > rect.width()) {
                    lines << line;
                    line = word;
                } else {
                    line = longer;
                }
            }
            lines << line;
        }
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, HorizontalAdvance(font, line));
        const QSize size(width, int(lines.size()) * lineHeight(font));
        int x = rect.left();
        if (flags & Qt::AlignHCenter)
            x += (rect.width() - size.width()) / 2;
        else if (flags & Qt::AlignRight)
            x = rect.right() + 1 - size.width();
        int y = rect.top();
        if (flags & Qt::AlignVCenter)
            y += (rect.height() - size.height()) / 2;
        else if (flags & Qt::AlignBottom)
            y = rect.bottom() + 1 - size.height();
        return QRect(QPoint(x, y), size);
    }

private:
    static int lineHeight(const QFont& font) { return std::max(1, font.pixelSize()); }
    static int charWidth(const QFont& font) { return std::max(1, font.pixelSize() / 2); }

    QSize m_pixelsPerInch;
};

} // namespace testsupport
