#include "tests/details/DesktopAppsFixture.h"

#include <gtest/gtest.h>

namespace {

QStringList Ids(const std::vector<DesktopApp>& apps)
{
    QStringList ids;
    for (const DesktopApp& app : apps)
        ids.append(app.id);
    return ids;
}

TEST(DesktopAppsTest, ExecLinesBecomeWholeArgumentsWithoutAShell)
{
    struct Row
    {
        const char* name;
        QString exec;
        QStringList files;
        std::vector<QStringList> commands;
    };
    const Row rows[] = {
        { "%F takes every file", "viewer --new %F", { "/a/1.png", "/b/2.png" },
            { { "viewer", "--new", "/a/1.png", "/b/2.png" } } },
        { "%f runs once per file", "viewer %f", { "/a/1.png", "/b/2.png" },
            { { "viewer", "/a/1.png" }, { "viewer", "/b/2.png" } } },
        { "%U gives file URLs", "viewer %U", { "/x/a b#1.png" }, { { "viewer", "file:///x/a%20b%231.png" } } },
        { "quotes keep blanks, backslash keeps quote and dollar", R"("/opt/my app/run" "say \"hi\" \$HOME" %F)",
            { "/a/1.png" }, { { "/opt/my app/run", R"(say "hi" $HOME)", "/a/1.png" } } },
        { "a file name is never split or expanded", "viewer %F", { R"(/a/it's "q" $HOME *.png)" },
            { { "viewer", R"(/a/it's "q" $HOME *.png)" } } },
        { "per cent signs and the name", "run --title=%c 100%% %i", {}, { { "run", "--title=Viewer", "100%" } } },
        { "no field code takes no files", "run", { "/a/1.png" }, { { "run" } } },
        { "an open quote is refused", "\"run %F", { "/a/1.png" }, {} },
        { "an empty line is refused", "", { "/a/1.png" }, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DesktopApp app { "viewer.desktop", "Viewer", row.exec, {} };
        EXPECT_EQ(ExpandExec(app, row.files), row.commands);
    }
}

TEST(DesktopAppsTest, TheDefaultComesFirstThenTheOthersByName)
{
    DesktopAppsFixture folders;
    folders.AddEntry(1, "zeta.desktop", "Zeta", "zeta %F", "image/png;");
    folders.AddEntry(1, "alpha.desktop", "Alpha", "alpha %F", "image/png;image/jpeg;");
    folders.AddEntry(1, "paint.desktop", "Paint", "paint %F", "image/png;");
    folders.AddEntry(1, "editor.desktop", "Editor", "editor %F", "text/plain;");
    folders.AddEntry(1, "kde-viewer.desktop", "Viewer", "viewer %F", "");
    // The user's own entry for "paint.desktop" hides the system's.
    folders.AddEntry(0, "paint.desktop", "Paint", "paint %F", "image/png;", "Hidden=true\n");
    folders.SetList(1,
        "[Default Applications]\nimage/png=missing.desktop;zeta.desktop;\n"
        "[Added Associations]\nimage/png=kde-viewer.desktop;\n");
    folders.SetList(0, "[Removed Associations]\nimage/png=alpha.desktop;\n");

    const DesktopApps apps = folders.Apps();
    EXPECT_EQ(Ids(apps.AppsFor("image/png")), (QStringList { "zeta.desktop", "kde-viewer.desktop" }));
    EXPECT_EQ(apps.DefaultFor("image/png")->name, QStringLiteral("Zeta"));
    // Without a default the first by name opens the files.
    EXPECT_EQ(Ids(apps.AppsFor("image/jpeg")), (QStringList { "alpha.desktop" }));
    EXPECT_TRUE(apps.AppsFor("application/x-unknown-type").empty());
    EXPECT_FALSE(apps.Find("paint.desktop").has_value());
    // text/plain's applications also open types derived from it.
    EXPECT_EQ(Ids(apps.AppsFor("text/x-csrc")), (QStringList { "editor.desktop" }));
}

} // namespace
