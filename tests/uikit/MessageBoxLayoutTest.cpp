#include "uikit/CAppMessageBox.h"

#include "uikit/MessageBoxes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QPushButton>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// How the painter's word-wrapped text comes out at `width`: its height and its widest line.
QSizeF wrappedSize(const QFont& font, QString text, qreal width)
{
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading + line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return { widest, height };
}

struct BoxText
{
    const char* name;
    QString text;
    unsigned style;
};

// Texts the program shows, whole: every line inside the text's place, that place
// inside the box and above the buttons. In the platform's font, whatever font the tests
// before this one gave the application.
TEST(MessageBoxLayoutTest, EveryTextIsShownWhole)
{
    const QFont saved = QApplication::font();
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const auto restore = qScopeGuard([&saved] { QApplication::setFont(saved); });
    const BoxText cases[] = {
        { "folder question",
            QStringLiteral("The specified directory \"(/home/someone/Pictures/Screens of the week)\" does not exist.  Do "
                           "you want to create it?"),
            MB_YESNO | MB_ICONQUESTION },
        { "save error with a long path",
            QStringLiteral("Failed to save an image file: /tmp/snapwright-program-AbCdEf/small/Screen Shot 12-17-26 at "
                           "01.13 AM.PNG!\nNo space left on device"),
            MB_OK | MB_ICONERROR },
        { "a path without spaces",
            QStringLiteral("Failed to save an image file: /tmp/a-rather-long-folder-name/another-long-folder/"
                           "capture-without-any-space.png!"),
            MB_OK | MB_ICONERROR },
        { "a short text", QStringLiteral("Hi"), MB_OK },
        { "many words", QStringLiteral("several words in a row ").repeated(40), MB_OKCANCEL | MB_ICONWARNING },
    };
    for (const BoxText& c : cases) {
        SCOPED_TRACE(c.name);
        AppMsgBoxParams params;
        params.caption = QStringLiteral("Veltor Snapwright");
        params.style = c.style;
        params.text = c.text;
        const CAppMessageBox box(nullptr, params);
        const QRect text = box.textRect();
        const QSizeF wrapped = wrappedSize(box.font(), c.text, text.width());
        EXPECT_LE(wrapped.width(), text.width()) << "a line is cut at the right";
        EXPECT_LE(wrapped.height(), text.height()) << "a line is cut at the bottom";
        EXPECT_TRUE(box.rect().contains(text)) << "the text leaves the box";
        for (const QPushButton* button : box.buttons())
            EXPECT_GT(button->y(), text.bottom()) << "a button covers the text";
    }
}

} // namespace
