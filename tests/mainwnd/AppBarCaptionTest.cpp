#include "mainwnd/AppBarCaption.h"

#include <gtest/gtest.h>

namespace {

appbar::CaptionMetrics metrics()
{
    appbar::CaptionMetrics m;
    m.frameX = 4;
    m.frameY = 4;
    m.captionHeight = 20;
    m.smallIcon = 16;
    m.cursorSize = 32;
    m.buttonSize = 24; // more than the caption allows: limited to 18
    return m;
}

const QSize kWindow(200, 100);

std::vector<CAppCaptionBtn> widgetButtons()
{
    std::vector<CAppCaptionBtn> buttons = { CAppCaptionBtn(HTCLOSE_BUTTON, QStringLiteral("Close")),
        CAppCaptionBtn(HTAUTOHIDE_ON_BUTTON, QStringLiteral("Auto Hide On")) };
    appbar::LayoutCaptionButtons(buttons, kWindow, metrics());
    return buttons;
}

TEST(AppBarCaptionTest, ButtonsSitRightToLeftCentredInTheCaption)
{
    const auto buttons = widgetButtons();
    // The caption runs from x 4 to 196 and y 4 to 24; buttons are 20 - 2 = 18 square.
    EXPECT_EQ(buttons[0].m_rect, QRect(178, 5, 18, 18));
    EXPECT_EQ(buttons[1].m_rect, QRect(160, 5, 18, 18));
    EXPECT_EQ(appbar::CaptionRect(kWindow, metrics()), QRect(4, 4, 192, 20));
    EXPECT_EQ(appbar::ClientRect(kWindow, metrics()), QRect(4, 24, 192, 72));
}

TEST(AppBarCaptionTest, HitTestNamesEveryPartOfTheWindow)
{
    struct Row
    {
        const char* name;
        QPoint point;
        int hit;
    };
    const Row rows[] = {
        { "left of the window", QPoint(-1, 50), HTNOWHERE },
        { "right of the window", QPoint(200, 50), HTNOWHERE },
        { "client", QPoint(100, 50), HTCLIENT },
        { "close button", QPoint(180, 10), HTCLOSE_BUTTON },
        { "auto-hide button", QPoint(165, 10), HTAUTOHIDE_ON_BUTTON },
        { "above a button, still caption", QPoint(178, 4), HTCAPTION },
        { "system-menu icon", QPoint(10, 10), HTSYSMENU },
        { "last pixel of the icon's part", QPoint(21, 10), HTSYSMENU },
        { "caption", QPoint(100, 10), HTCAPTION },
        { "top-left corner", QPoint(0, 0), HTTOPLEFT },
        { "top frame near the left corner", QPoint(10, 1), HTTOPLEFT },
        { "left frame near the top corner", QPoint(1, 10), HTTOPLEFT },
        { "top", QPoint(100, 1), HTTOP },
        { "top frame near the right corner", QPoint(190, 2), HTTOPRIGHT },
        { "right", QPoint(199, 50), HTRIGHT },
        { "right frame near the bottom corner", QPoint(198, 90), HTBOTTOMRIGHT },
        { "bottom", QPoint(100, 98), HTBOTTOM },
        { "bottom-left corner", QPoint(0, 99), HTBOTTOMLEFT },
        { "left", QPoint(1, 50), HTLEFT },
    };
    const auto buttons = widgetButtons();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(appbar::HitTest(r.point, kWindow, metrics(), buttons, true), r.hit);
    }
    // A press on the caption is the window's own drag.
    EXPECT_EQ(appbar::HitTest(QPoint(100, 10), kWindow, metrics(), buttons, false), HTCLIENT);
    EXPECT_EQ(appbar::HitTest(QPoint(10, 10), kWindow, metrics(), buttons, false), HTSYSMENU);
}

TEST(AppBarCaptionTest, TooltipTextIsCutToTheTipBuffer)
{
    EXPECT_EQ(appbar::CaptionTipText(QStringLiteral("Close")), QStringLiteral("Close"));
    const QString longText(100, QLatin1Char('x'));
    EXPECT_EQ(appbar::CaptionTipText(longText), QString(79, QLatin1Char('x')));
}

} // namespace
