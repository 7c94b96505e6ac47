#pragma once

#include "app/options/CZelFolderProp.h"
#include "app/settings/CPropsProvider.h"
#include "platform/Folders.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Capture settings that hold a capture-folder option with two recent folders in a
// temporary folder: "b" (pinned, newest) and "a".
class FolderOptionFixture
{
public:
    class Settings : public CPropsProvider
    {
    public:
        using CPropsProvider::SetDirty;
    };

    FolderOptionFixture()
        : m_folder(new CZelFolderProp(&m_settings, QStringLiteral("Capture Folder")))
    {
        EXPECT_TRUE(m_settings.AddProp(m_folder));
        m_a = makeFolder(QStringLiteral("a"));
        m_b = makeFolder(QStringLiteral("b"));
        m_folder->AddRecentFolder(m_a, false);
        m_folder->AddRecentFolder(m_b, true);
        m_settings.SetDirty(false);
    }

    QString makeFolder(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // The history's folders in order, a pinned one marked with "*".
    QStringList history() const
    {
        QStringList result;
        for (const CZelFolderHistoryItem& item : m_folder->GetHistory())
            result.append(item.GetFolder() + (item.IsPinned() && !item.IsNamed() ? QStringLiteral("*") : QString()));
        return result;
    }

    // The named entries as the option builds them: the default folder, then the desktop.
    static QStringList namedFolders()
    {
        QStringList named { DefaultCaptureFolder() };
        if (!platform::folders::desktop().isEmpty())
            named.append(platform::folders::desktop());
        return named;
    }

protected:
    QTemporaryDir m_dir;
    Settings m_settings;
    CZelFolderProp* m_folder; // the settings hold it
    QString m_a;
    QString m_b;
};
