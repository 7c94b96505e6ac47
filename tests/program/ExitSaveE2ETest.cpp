// What the program's exit writes: an option changed on the command line reaches
// "Config.xml", and a start that changed nothing leaves the settings files and the
// launcher's entry with the jump-list tasks as they were (the same files: a save
// replaces a file by a new one).
#include "tests/program/ProgramRun.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using programtest::ProgramTest;

class ExitSaveE2ETest : public ProgramTest
{
protected:
    // The file's inode, 0 while it is not there; a name alone is a settings file.
    ino_t inodeOf(const QString& name) const
    {
        struct stat status {};
        const QString path = name.startsWith(u'/') ? name : m_home.settingsFolder() + u'/' + name;
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    }

    int captureOnce(const QStringList& more)
    {
        return runToEnd(QStringList { QStringLiteral("-screen"), QStringLiteral("-justnow") } + more);
    }
};

TEST_F(ExitSaveE2ETest, AChangedOptionIsSavedAndAStartThatChangesNothingWritesNothing)
{
    const QString shadow = QStringLiteral("Add Shadow");
    const QString value = QStringLiteral("value");
    ASSERT_EQ(captureOnce({ QStringLiteral("-shadow"), QStringLiteral("no") }), 0);
    EXPECT_EQ(m_home.configValue(shadow, value), QStringLiteral("No"));
    const ino_t config = inodeOf(QStringLiteral("Config.xml"));
    const ino_t workspace = inodeOf(QStringLiteral("Workspace.xml"));
    const QString launcherEntry = m_home.path() + QStringLiteral("/.local/share/applications/Snapwright.desktop");
    const ino_t tasks = inodeOf(launcherEntry);
    ASSERT_NE(config, ino_t(0));
    ASSERT_NE(workspace, ino_t(0));
    ASSERT_NE(tasks, ino_t(0));

    struct Case
    {
        const char* name;
        QStringList arguments;
    };
    const Case unchanged[] = {
        { "the same switch again", { QStringLiteral("-shadow"), QStringLiteral("no") } },
        { "no option switch", {} },
    };
    for (const Case& row : unchanged) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(captureOnce(row.arguments), 0);
        EXPECT_EQ(inodeOf(QStringLiteral("Config.xml")), config);
        EXPECT_EQ(inodeOf(QStringLiteral("Workspace.xml")), workspace);
        EXPECT_EQ(inodeOf(launcherEntry), tasks);
    }

    ASSERT_EQ(captureOnce({ QStringLiteral("-shadow"), QStringLiteral("yes") }), 0);
    EXPECT_EQ(m_home.configValue(shadow, value), QStringLiteral("Yes"));
    EXPECT_NE(inodeOf(QStringLiteral("Config.xml")), config);
}

} // namespace
