// The buttons of the file, folder, cursor-file and capture-folder options, with the
// pickers and the select-folder dialog replaced by fakes.
#include "app/options/CAppFileProp.h"
#include "app/options/CAppFolderProp.h"
#include "app/options/CCursorFileProp.h"
#include "app/options/CZelFolderProp.h"
#include "app/options/OptionClassIds.h"
#include "tests/app/FolderOptionFixture.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <optional>

namespace {

// What a fake picker or dialog was asked, and what it answers.
struct FakeEditor
{
    std::optional<QString> answer;
    int opened = 0;
    QString start;
    const CAppProp* option = nullptr;
};

class FileOptionButtonsTest : public ::testing::Test, public FolderOptionFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CAppFileProp::Editor().Install([this](const CAppProp& option, const QString& start) {
            return answer(m_filePicker, option, start);
        });
        CAppFolderProp::Editor().Install([this](const CAppProp& option, const QString& start) {
            return answer(m_folderPicker, option, start);
        });
        CZelFolderProp::Editor().Install([this](CZelFolderProp& option) {
            return answer(m_folderDialog, option, option.GetPath());
        });
    }

    void TearDown() override
    {
        CAppFileProp::Editor().Install({});
        CAppFolderProp::Editor().Install({});
        CZelFolderProp::Editor().Install({});
    }

    static std::optional<QString> answer(FakeEditor& editor, const CAppProp& option, const QString& start)
    {
        ++editor.opened;
        editor.option = &option;
        editor.start = start;
        return editor.answer;
    }

    // Adds the option to the settings, which keep it, and starts with nothing changed.
    template <typename T> T* add(T* option)
    {
        EXPECT_TRUE(m_settings.AddProp(option));
        m_settings.SetDirty(false);
        return option;
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A 16 x 16 icon, which the cursor option takes with its hot spot in the centre.
    QString writeIcon(const QString& name)
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QImageWriter(path, "ico").write(image));
        return path;
    }

    FakeEditor m_filePicker;
    FakeEditor m_folderPicker;
    FakeEditor m_folderDialog;
};

TEST_F(FileOptionButtonsTest, AChosenFileBecomesTheValueAndACancelledPickerStillCountsAsAChange)
{
    auto* file = add(new CAppFileProp(&m_settings, QStringLiteral("Sound File"), 9001));
    const QString first = writeFile(QStringLiteral("first.wav"), "RIFF");
    file->SetPath(first);
    m_settings.SetDirty(false);

    m_filePicker.answer = m_dir.filePath(QStringLiteral("second.wav"));
    file->OnClickButton();
    EXPECT_EQ(m_filePicker.opened, 1);
    EXPECT_EQ(m_filePicker.start, first) << "the picker starts at the current file";
    EXPECT_EQ(m_filePicker.option, file);
    EXPECT_EQ(file->GetPath(), *m_filePicker.answer);
    EXPECT_TRUE(m_settings.IsDirty());

    m_settings.SetDirty(false);
    m_filePicker.answer.reset();
    file->OnClickButton();
    EXPECT_EQ(m_filePicker.opened, 2);
    EXPECT_EQ(file->GetPath(), m_dir.filePath(QStringLiteral("second.wav")));
    EXPECT_TRUE(m_settings.IsDirty()) << "the file is written at the next save even after a cancel";

    // A run without windows has no picker: the button acts as a cancelled one.
    CAppFileProp::Editor().Install({});
    m_settings.SetDirty(false);
    file->OnClickButton();
    EXPECT_EQ(file->GetPath(), m_dir.filePath(QStringLiteral("second.wav")));
    EXPECT_TRUE(m_settings.IsDirty());
}

TEST_F(FileOptionButtonsTest, AChosenCursorFileLoadsAtOnceAndABrokenOneLeavesNoCursor)
{
    auto* cursor = add(new CCursorFileProp(&m_settings, QStringLiteral("Cursor File")));
    ASSERT_FALSE(cursor->GetCursor());
    const QString good = writeIcon(QStringLiteral("arrow.ico"));
    const QString broken = writeFile(QStringLiteral("broken.cur"), "no cursor in here, only text");

    struct Step
    {
        const char* name;
        std::optional<QString> answer;
        QString value;
        bool hasCursor;
    };
    const Step steps[] = {
        { "a cursor file is chosen", good, good, true },
        { "the picker is cancelled: value and cursor stay", std::nullopt, good, true },
        { "a broken file is chosen", broken, broken, false },
        { "the good one again", good, good, true },
        { "a file that is gone", m_dir.filePath(QStringLiteral("gone.cur")), m_dir.filePath(QStringLiteral("gone.cur")),
            false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        m_settings.SetDirty(false);
        m_filePicker.answer = step.answer;
        cursor->OnClickButton();
        EXPECT_EQ(cursor->GetPath(), step.value);
        ASSERT_EQ(cursor->GetCursor().has_value(), step.hasCursor);
        if (step.hasCursor) {
            EXPECT_EQ(cursor->GetCursor()->hotSpot, QPoint(8, 8));
        }
        EXPECT_TRUE(m_settings.IsDirty());
    }
}

TEST_F(FileOptionButtonsTest, CursorFileDescriptionNamesNoWindowsFolder)
{
    auto* cursor = add(new CCursorFileProp(&m_settings, QStringLiteral("Cursor File")));
    EXPECT_EQ(cursor->GetID(), OPT_CURSOR_FILE);
    const QString description = cursor->GetDescription();
    EXPECT_TRUE(description.contains(QStringLiteral("cursor (CUR) or icon (ICO) files")));
    EXPECT_FALSE(description.contains(QStringLiteral("Windows"), Qt::CaseInsensitive));
    EXPECT_FALSE(description.contains(u'\\'));
    EXPECT_FALSE(description.contains(QStringLiteral("C:")));
}

TEST_F(FileOptionButtonsTest, AFolderOptionTakesThePickedFolder)
{
    // The capture folder of the fixture has the id already: these settings hold the plain one.
    Settings settings;
    auto* folder = new CAppFolderProp(&settings, QStringLiteral("Folder"));
    ASSERT_TRUE(settings.AddProp(folder));
    folder->SetPath(m_a);
    settings.SetDirty(false);

    m_folderPicker.answer = m_b;
    folder->OnClickButton();
    EXPECT_EQ(m_folderPicker.start, m_a);
    EXPECT_EQ(m_folderPicker.option, folder);
    EXPECT_EQ(folder->GetPath(), m_b);
    EXPECT_TRUE(settings.IsDirty());

    settings.SetDirty(false);
    m_folderPicker.answer.reset();
    folder->OnClickButton();
    EXPECT_EQ(folder->GetPath(), m_b);
    EXPECT_TRUE(settings.IsDirty());
    EXPECT_EQ(m_folderDialog.opened, 0);
}

TEST_F(FileOptionButtonsTest, TheCaptureFolderOpensTheSelectFolderDialogAndLeavesTheHistoryToIt)
{
    const QStringList before = history();

    struct Step
    {
        const char* name;
        std::optional<QString> answer;
        QString value;
    };
    const Step steps[] = {
        { "OK with a folder", m_a, m_a },
        { "cancelled", std::nullopt, m_a },
        { "OK without a folder changes nothing", QString(), m_a },
        { "OK with another folder", m_b, m_b },
    };
    EXPECT_NE(m_folder->GetPath(), m_a);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        m_settings.SetDirty(false);
        m_folderDialog.answer = step.answer;
        m_folder->OnClickButton();
        EXPECT_EQ(m_folderDialog.option, m_folder);
        EXPECT_EQ(m_folder->GetPath(), step.value);
        EXPECT_EQ(history(), before) << "only the dialog's Browse records folders";
        EXPECT_TRUE(m_settings.IsDirty());
    }
    EXPECT_EQ(m_folderDialog.opened, 4);
    EXPECT_EQ(m_folderPicker.opened, 0) << "the capture folder never opens the bare folder picker";
}

} // namespace
