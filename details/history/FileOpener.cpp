#include "details/history/FileOpener.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool SystemFileOpener::Start(const QStringList& command)
{
    if (command.isEmpty() || command.first().isEmpty())
        return false;
    return QProcess::startDetached(command.first(), command.mid(1));
}

bool SystemFileOpener::CallFileManager(const char* method, const QStringList& paths)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface manager(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"), bus);
    if (!manager.isValid())
        return false;
    QStringList uris;
    for (const QString& path : paths)
        uris.append(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    const QDBusMessage reply = manager.call(QString::fromLatin1(method), uris, QString());
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool SystemFileOpener::ShowItems(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    return CallFileManager("ShowItems", paths)
        || Start({ QStringLiteral("xdg-open"), QFileInfo(paths.first()).absolutePath() });
}

bool SystemFileOpener::ShowItemProperties(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    return CallFileManager("ShowItemProperties", paths)
        || Start({ QStringLiteral("xdg-open"), QFileInfo(paths.first()).absolutePath() });
}
