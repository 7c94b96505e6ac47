#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

Qt::CursorShape overrideShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor;
}

TEST(WaitCursorTest, ShowsWhileItLivesOverAShownWindowAndIsNotSetWithoutOne)
{
    {
        const platform::WaitCursor wait;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    QWindow window;
    window.show();
    {
        const platform::WaitCursor outer;
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
        {
            const platform::WaitCursor inner;
            EXPECT_EQ(overrideShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A window hidden again is no window to show it over.
    window.hide();
    const platform::WaitCursor wait;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
