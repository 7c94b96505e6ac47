#include "program/DiagramClasses.h"

#include "platform/Archive.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TestPaths.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace {

struct DefinedClass
{
    QString registryName;
    QString file; // relative to the source root
};

// Every runtime class the program's sources define, by C++ name.
std::map<QString, DefinedClass> ClassesDefinedInSources()
{
    static const QRegularExpression definition(
        QStringLiteral(R"re(RuntimeClass\s+([\w:]+)::s_runtimeClass\s*\(\s*"(\w+)")re"));
    std::map<QString, DefinedClass> classes;
    const QString root = QString::fromUtf8(testsupport::kSnapwrightSourceDir);
    QDirIterator files(root, { QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QStringLiteral("tests/")) || relative.startsWith(QStringLiteral("build"))
            || relative.startsWith(QStringLiteral("bench/")))
            continue;
        const QString text = QString::fromUtf8(testsupport::readFile(path));
        for (auto match = definition.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            classes[found.captured(1)] = { found.captured(2), relative };
        }
    }
    return classes;
}

TEST(ProgramClassesTest, EveryClassTheSourcesDefineIsInTheProgramsModule)
{
    const std::map<QString, DefinedClass> defined = ClassesDefinedInSources();
    ASSERT_GT(defined.size(), 70U);
    QProcess nm;
    nm.start(QStringLiteral("nm"),
        { QStringLiteral("-C"), QStringLiteral("--defined-only"), QString::fromUtf8(testsupport::kSnapwrightModule) });
    ASSERT_TRUE(nm.waitForFinished(-1));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QString> linked;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QString symbol = QString::fromLatin1(line).section(QLatin1Char(' '), 2);
        // The sources name a class inside its namespace block; nm names it qualified.
        if (symbol.endsWith(QStringLiteral("::s_runtimeClass")))
            linked.insert(symbol.chopped(16).section(QStringLiteral("::"), -1));
    }
    // The marker colours are instances of one template, which nm names by its argument.
    qsizetype templated = 0;
    for (const auto& [cppName, definedClass] : defined) {
        SCOPED_TRACE(cppName.toStdString());
        if (linked.contains(cppName))
            continue;
        ++templated;
        EXPECT_TRUE(cppName.endsWith(QStringLiteral("MarkerComp"))) << "not in the program's module";
    }
    qsizetype linkedTemplates = 0;
    for (const QString& name : linked)
        linkedTemplates += name.startsWith(QStringLiteral("CDColorMarker_T<")) ? 1 : 0;
    EXPECT_EQ(linkedTemplates, templated);
}

TEST(ProgramClassesTest, TheProgramsListNamesEveryDiagramClassAndEachIsRegistered)
{
    QSet<QString> listed;
    for (const platform::RuntimeClass* runtimeClass : DiagramClasses())
        listed.insert(QString::fromLatin1(runtimeClass->name));
    for (const auto& [cppName, definedClass] : ClassesDefinedInSources()) {
        if (!definedClass.file.startsWith(QStringLiteral("diagram/")))
            continue;
        SCOPED_TRACE(definedClass.registryName.toStdString());
        EXPECT_TRUE(listed.contains(definedClass.registryName));
        EXPECT_NE(platform::findRuntimeClass(definedClass.registryName.toLatin1()), nullptr);
    }
}

} // namespace
