#pragma once

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Pointer input and window positions through xdotool, for the tests under a window
// manager.
namespace xdotest {

// Runs xdotool with `args`; its output.
inline QString xdotool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    EXPECT_TRUE(process.waitForFinished(10000)) << args.join(' ').toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline void moveMouse(const QPoint& at)
{
    xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) });
}

// A press at `from`, a move through the middle and a release at `to`.
inline void drag(const QPoint& from, const QPoint& to)
{
    const QPoint middle = (from + to) / 2;
    xdotool({ QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
        QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"), QString::number(middle.x()),
        QString::number(middle.y()), QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()),
        QStringLiteral("mouseup"), QStringLiteral("1") });
}

// Drags out `area` on an area overlay and takes it with Return.
inline void selectArea(const QRect& area)
{
    drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
}

// The window's position as the X server has it, frame included.
inline QPoint serverPosition(const QWidget& window)
{
    const QString shell
        = xdotool({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window.winId()) });
    QPoint at;
    for (const QString& line : shell.split('\n')) {
        if (line.startsWith(QLatin1String("X=")))
            at.setX(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("Y=")))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

} // namespace xdotest
