#pragma once

// The editor road host as a test drives it: started and ended, and what it writes of a
// view (its controller's state, its mapping, with two views its undo history, and its
// components in drawing order).
#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <vector>

namespace editorroad {

struct Component
{
    int depth = 0;
    QString kind;
    QRect bounds; // left, top, right, bottom as the drawing has them
    QString text;
};

struct Drawing
{
    int state = -1;
    bool editing = false;
    QPoint origin; // the logical point under device (0, 0)
    QPoint far; // ... and under device (1000, 1000)
    int undoCount = -1; // -1 when the host did not say
    int lastCommandType = -1; // of the command Undo would take back
    std::vector<Component> components;

    [[nodiscard]] QPoint ToLogical(QPoint device) const
    {
        return origin + QPoint(device.x() * (far.x() - origin.x()) / 1000, device.y() * (far.y() - origin.y()) / 1000);
    }
    [[nodiscard]] QPoint ToDevice(QPoint logical) const
    {
        const QPoint span = far - origin;
        return { (logical.x() - origin.x()) * 1000 / span.x(), (logical.y() - origin.y()) * 1000 / span.y() };
    }
    [[nodiscard]] int Count(const QString& kind) const
    {
        return int(std::count_if(
            components.begin(), components.end(), [&](const Component& component) { return component.kind == kind; }));
    }
    [[nodiscard]] std::optional<Component> First(const QString& kind) const
    {
        for (const Component& component : components)
            if (component.kind == kind)
                return component;
        return std::nullopt;
    }
};

// None when a line is not one the host writes.
inline std::optional<Drawing> ParseDrawing(const QByteArray& bytes)
{
    Drawing drawing;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u' ');
        if (f[0] == QLatin1String("state") && f.size() == 3) {
            drawing.state = f[1].toInt();
            drawing.editing = f[2] == QLatin1String("1");
        } else if (f[0] == QLatin1String("map") && f.size() == 5) {
            drawing.origin = { f[1].toInt(), f[2].toInt() };
            drawing.far = { f[3].toInt(), f[4].toInt() };
        } else if (f[0] == QLatin1String("undo") && f.size() == 3) {
            drawing.undoCount = f[1].toInt();
            drawing.lastCommandType = f[2].toInt();
        } else if (f.size() >= 6) {
            drawing.components.push_back({ f[0].toInt(), f[1],
                QRect(QPoint(f[2].toInt(), f[3].toInt()), QPoint(f[4].toInt(), f[5].toInt())),
                f.mid(6).join(u' ') });
        } else {
            return std::nullopt;
        }
    }
    return drawing;
}

// Starts the host `program` with `args` and answers the ids of the `count` windows it
// shows, once it has said them; fewer when it did not within `deadline`.
inline QStringList StartHost(QProcess& host, const QString& program, const QStringList& args, int count,
    std::chrono::milliseconds deadline)
{
    host.start(program, args);
    if (!host.waitForStarted())
        return {};
    QByteArray said;
    testsupport::processEventsUntil(
        [&] {
            host.waitForReadyRead(10);
            said += host.readAllStandardOutput();
            return said.count('\n') >= count || host.state() == QProcess::NotRunning;
        },
        deadline);
    QStringList windows;
    for (const QByteArray& line : said.split('\n')) {
        if (line.startsWith("window "))
            windows << QString::fromLatin1(line.mid(7).trimmed());
    }
    return windows;
}

// Ends the host as the window manager would, and for good once `deadline` passed.
inline void StopHost(QProcess& host, std::chrono::milliseconds deadline)
{
    if (!host.processId())
        return;
    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    if (!host.waitForFinished(int(deadline.count())))
        host.kill();
    host.waitForFinished();
}

} // namespace editorroad
