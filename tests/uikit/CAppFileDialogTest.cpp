#include "uikit/CAppFileDialog.h"

#include "app/StaticGlobals.h"
#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/MessageBoxes.h"
#include "uikit/ModalDialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using uikittest::onNextModal;

namespace {

const QString kPngJpeg = QStringLiteral("PNG Image (*.png)|*.PNG|JPEG Bitmap (*.jpg)|*.JPG||");

TEST(CAppFileDialogTest, FilterIndexForExtension)
{
    struct Row
    {
        const char* name;
        QString filter;
        QString path;
        int index;
    };
    const Row rows[] = {
        {"png is entry 1", kPngJpeg, "/tmp/a.png", 1},
        {"JPG in capitals is entry 2", kPngJpeg, "/tmp/a.JPG", 2},
        {"gif matches none", kPngJpeg, "/tmp/a.gif", -1},
        {"no extension", kPngJpeg, "/tmp/a", 0},
        {"no filter", QString(), "/tmp/a.png", -1},
        {"patterns with semicolons never match", "Images|*.png;*.jpg||", "/tmp/a.png", -1},
        {"stops at the first empty pattern", "A|*.bmp||B|*.png|", "/tmp/a.png", -1},
        {"the program's save filter", AppStrings::SaveAsFilter, "/tmp/a.tif", 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FilterIndexForExtension(row.filter, row.path), row.index);
    }
}

TEST(CAppFileDialogTest, NameFiltersMatchBothLetterCasesOnLinux)
{
    const QStringList filters = CAppFileDialog::NameFilters(kPngJpeg);
    EXPECT_EQ(filters, (QStringList{"PNG Image (*.png) (*.png *.PNG)", "JPEG Bitmap (*.jpg) (*.jpg *.JPG)"}));

    QTemporaryDir dir;
    for (const char* name : {"lower.png", "upper.PNG", "other.jpg"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    const QStringList matched = QDir(dir.path()).entryList({"*.png", "*.PNG"}, QDir::Files, QDir::Name);
    EXPECT_EQ(matched, (QStringList{"lower.png", "upper.PNG"}));
}

TEST(CAppFileDialogTest, SaveReturnsTheChosenPathWithTheDefaultExtensionAndPreselectedFilter)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("old.JPG"));
    QString selectedFilter;
    QString startFolder;
    onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CAppFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save Scrennshot As"));
        selectedFilter = dialog->selectedNameFilter();
        startFolder = dialog->directory().absolutePath();
        // Typed as a user would: selectFile leaves the name alone once the field has the focus.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("shot"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_TRUE(BrowseForFile(path, false, QStringLiteral("png"), kPngJpeg, nullptr, QStringLiteral("Save Scrennshot As")));
    EXPECT_EQ(path, QDir(dir.path()).filePath(QStringLiteral("shot.png")));
    EXPECT_EQ(selectedFilter, QStringLiteral("JPEG Bitmap (*.jpg)")) << "shown without the doubled patterns";
    EXPECT_EQ(startFolder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(g_modalDialogCount, 0);
}

TEST(CAppFileDialogTest, UnderQuietNoDialogOpensAndNothingIsChosen)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("shot.png"));
    QString path = original;
    QString folder = dir.path();
    // Were a dialog to open, it would wait for ever: close it and remember it came.
    int shown = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = uikittest::currentModal(nullptr)) {
            ++shown;
            modal->close();
        }
    });
    closer.start(5);
    g_quietMode = true;
    EXPECT_FALSE(BrowseForFile(path, false, QStringLiteral("png"), kPngJpeg, nullptr, QStringLiteral("Save Scrennshot As")));
    EXPECT_FALSE(BrowseForFolderSpec(folder, nullptr));
    g_quietMode = false;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(path, original);
    EXPECT_EQ(folder, dir.path());
    EXPECT_EQ(g_modalDialogCount, 0);
}

TEST(CAppFileDialogTest, CancelKeepsThePath)
{
    QTemporaryDir dir;
    const QString original = dir.path() + u'/';
    QString path = original;
    QString startFolder;
    onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_FALSE(BrowseForFile(path, true, {}, kPngJpeg, nullptr));
    EXPECT_EQ(path, original);
    EXPECT_EQ(startFolder, QDir(dir.path()).absolutePath()) << "a path without a file name opens its folder";
}

TEST(CAppFileDialogTest, FolderDialogReturnsTheChosenFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shots")));
    QString folder = dir.path() + u'/';
    onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        // Typed as a user would: selectFile leaves the name alone once the field has the
        // focus, and the dialog then returns its start folder.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->setText(dir.filePath(QStringLiteral("shots")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_TRUE(BrowseForFolderSpec(folder, nullptr));
    EXPECT_EQ(folder, dir.filePath(QStringLiteral("shots")));
}

} // namespace
