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

// Drags out `area` on an area overlay (a pass through its middle on the way) and takes
// it with Return.
inline void selectArea(const QRect& area)
{
    const QPoint end = area.bottomRight() + QPoint(1, 1);
    xdotool({ QStringLiteral("mousemove"), QString::number(area.left()), QString::number(area.top()),
        QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
        QString::number(area.center().x()), QString::number(area.center().y()), QStringLiteral("mousemove"),
        QString::number(end.x()), QString::number(end.y()), QStringLiteral("mouseup"), QStringLiteral("1"),
        QStringLiteral("key"), QStringLiteral("Return") });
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
