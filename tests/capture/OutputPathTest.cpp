#include "capture/OutputPath.h"

#include "app/StaticGlobals.h"
#include "capture/NameReservation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using capture::ImageFormat;
using capture::OutputPathPrompts;

// Answers every question as scripted and records what was asked.
class ScriptedPrompts : public OutputPathPrompts
{
public:
    bool browseForFile(QString& path, const QString&, const QString& filter, const QString& title) override
    {
        asked << QStringLiteral("save-as");
        EXPECT_EQ(filter, AppStrings::SaveAsFilter);
        lastTitle = title;
        if (saveAs.isEmpty())
            return false;
        path = saveAs.takeFirst();
        return true;
    }
    bool browseForFolder(QString& folder) override
    {
        asked << QStringLiteral("folder");
        if (pickedFolder.isEmpty())
            return false;
        folder = pickedFolder;
        return true;
    }
    bool askInvalidFolder(const QString&) override
    {
        asked << QStringLiteral("invalid");
        return invalidOk;
    }
    Answer askCreateFolder(const QString&) override
    {
        asked << QStringLiteral("create");
        return createAnswer;
    }
    bool askOtherLocation(const QString& path) override
    {
        asked << QStringLiteral("other:") + path;
        return otherLocation;
    }
    void storeCaptureFolder(const QString& folder) override { stored << folder; }

    QStringList saveAs;
    QString pickedFolder;
    bool invalidOk = true;
    Answer createAnswer = Answer::Yes;
    bool otherLocation = false;
    QStringList asked;
    QStringList stored;
    QString lastTitle;
};

class OutputPathTest : public ::testing::Test
{
protected:
    void touch(const QString& name, const QByteArray& content = {})
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    bool resolve(bool automatic, bool ask, QString& baseName, const QString& extension = QStringLiteral("png"))
    {
        m_folder = m_folder.isEmpty() ? m_dir.path() : m_folder;
        return capture::ResolveOutputPath(
            m_prompts, automatic, m_path, ask, m_folder, baseName, extension, QStringLiteral("Save Scrennshot As"));
    }

    QTemporaryDir m_dir;
    ScriptedPrompts m_prompts;
    QString m_folder;
    QString m_path;
};

TEST_F(OutputPathTest, CollidingNamesGetThreeDigitNumbers)
{
    touch(QStringLiteral("Name.png"));
    QString base = QStringLiteral("Name");
    ASSERT_TRUE(resolve(true, false, base));
    EXPECT_EQ(m_path, m_dir.filePath(QStringLiteral("Name 001.png")));
    EXPECT_EQ(base, QStringLiteral("Name 001"));

    for (int i = 1; i < 1000; ++i)
        touch(QString::asprintf("Name %03d.png", i));
    base = QStringLiteral("Name");
    ASSERT_TRUE(resolve(true, false, base));
    EXPECT_EQ(m_path, m_dir.filePath(QStringLiteral("Name 1000.png")));
    EXPECT_TRUE(m_prompts.asked.isEmpty());
    EXPECT_TRUE(m_prompts.stored.isEmpty()) << "automatic names never change the capture folder";
}

TEST_F(OutputPathTest, ANameHeldForAnotherCaptureIsNumberedLikeAFileThatIsThere)
{
    capture::NameReservation held;
    ASSERT_TRUE(held.Take(m_dir.filePath(QStringLiteral("Name.png"))));
    QString base = QStringLiteral("Name");
    ASSERT_TRUE(resolve(true, false, base));
    EXPECT_EQ(m_path, m_dir.filePath(QStringLiteral("Name 001.png")));
}

TEST_F(OutputPathTest, EmptyOrInvalidPartsFallBack)
{
    QString base;
    ASSERT_TRUE(resolve(true, false, base, QStringLiteral("bmp")));
    EXPECT_EQ(m_path, m_dir.filePath(QStringLiteral("Screen Shot.bmp")));
    EXPECT_FALSE(QFileInfo::exists(m_path)) << "the write test leaves nothing behind";
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(OutputPathTest, ChosenExistingFileKeepsItsNameAndContent)
{
    touch(QStringLiteral("mine.jpg"), "precious");
    m_prompts.saveAs = QStringList {m_dir.filePath(QStringLiteral("mine.jpg"))};
    QString base = QStringLiteral("Name");
    ASSERT_TRUE(resolve(false, true, base));
    EXPECT_EQ(m_path, m_dir.filePath(QStringLiteral("mine.jpg")));
    EXPECT_EQ(m_prompts.lastTitle, QStringLiteral("Save Scrennshot As"));
    EXPECT_EQ(m_prompts.stored, QStringList {m_dir.path()});
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("precious")) << "the write test never touches the chosen file";
}

TEST_F(OutputPathTest, CancelledSaveAsGivesFalse)
{
    QString base = QStringLiteral("Name");
    EXPECT_FALSE(resolve(false, true, base));
    EXPECT_EQ(m_prompts.asked, QStringList {QStringLiteral("save-as")});
}

TEST_F(OutputPathTest, MissingFolderIsCreatedOrPickedOrCancelled)
{
    const QString missing = m_dir.filePath(QStringLiteral("a/b/c"));
    m_folder = missing;
    QString base = QStringLiteral("Name");
    ASSERT_TRUE(resolve(true, false, base));
    EXPECT_TRUE(QFileInfo(missing).isDir());
    EXPECT_EQ(m_path, missing + QStringLiteral("/Name.png"));

    m_folder = m_dir.filePath(QStringLiteral("x"));
    m_prompts.createAnswer = OutputPathPrompts::Answer::No;
    m_prompts.pickedFolder = m_dir.path();
    ASSERT_TRUE(resolve(true, false, base));
    EXPECT_EQ(m_folder, m_dir.path());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("x"))));

    m_folder = m_dir.filePath(QStringLiteral("y"));
    m_prompts.createAnswer = OutputPathPrompts::Answer::Cancel;
    EXPECT_FALSE(resolve(true, false, base));
}

// Linux folder names keep every character but "/" and code 0: a folder holding what
// Windows forbids is used as it is, or made, without a question about its name.
TEST_F(OutputPathTest, FolderNamesWithCharactersWindowsForbidsAreUsed)
{
    const struct
    {
        const char* name;
        QString folder;
        bool exists;
    } rows[] = {
        { "meeting time", QStringLiteral("meeting 10:30"), true },
        { "colon and angle brackets", QStringLiteral("a:b <c>"), true },
        { "quote, bar, question mark, asterisk, tab", QStringLiteral("\"q\"|?*\t"), true },
        { "missing, made on Yes", QStringLiteral("new:folder/x<y>"), false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = m_dir.filePath(row.folder);
        if (row.exists) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        m_folder = folder;
        m_prompts.asked.clear();
        QString base = QStringLiteral("Name");
        ASSERT_TRUE(resolve(true, false, base));
        EXPECT_EQ(m_path, folder + QStringLiteral("/Name.png"));
        EXPECT_EQ(m_folder, folder);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(m_prompts.asked, row.exists ? QStringList() : QStringList { QStringLiteral("create") });
    }
}

TEST_F(OutputPathTest, RootFolderCountsAsExisting)
{
    m_folder = QStringLiteral("/");
    m_prompts.otherLocation = false;
    QString base = QStringLiteral("snapwright-probe-name");
    // Whether the root is writable depends on the user; it is never asked about.
    (void)resolve(true, false, base);
    EXPECT_FALSE(m_prompts.asked.contains(QStringLiteral("create")));
}

TEST_F(OutputPathTest, UnwritableFolderAsksForAnotherLocation)
{
    m_folder = QStringLiteral("/proc");
    QString base = QStringLiteral("Name");
    EXPECT_FALSE(resolve(true, false, base));
    EXPECT_EQ(m_prompts.asked, QStringList {QStringLiteral("other:/proc/Name.png")});
    EXPECT_TRUE(m_path.isEmpty());

    // Yes opens the Save-As dialog, where a writable place ends it.
    m_folder = QStringLiteral("/proc");
    m_prompts.asked.clear();
    m_prompts.otherLocation = true;
    m_prompts.saveAs = QStringList {m_dir.filePath(QStringLiteral("there.tif"))};
    ASSERT_TRUE(resolve(true, false, base));
    EXPECT_EQ(m_path, m_dir.filePath(QStringLiteral("there.tif")));
    EXPECT_EQ(m_prompts.asked, (QStringList {QStringLiteral("other:/proc/Name.png"), QStringLiteral("save-as")}));
}

TEST(ImageFormatFromExtensionTest, MapsExtensionsWithoutRegardToCase)
{
    const std::pair<const char*, ImageFormat> cases[] = {
        {"bmp", ImageFormat::BMP}, {"JPG", ImageFormat::JPEG}, {"jpeg", ImageFormat::JPEG}, {"Gif", ImageFormat::GIF},
        {"tif", ImageFormat::TIFF}, {"TIFF", ImageFormat::TIFF}, {"exif", ImageFormat::EXIF},
        {"png", ImageFormat::PNG}, {"", ImageFormat::PNG}, {"webp", ImageFormat::PNG}};
    for (const auto& [extension, format] : cases)
        EXPECT_EQ(capture::ImageFormatFromExtension(QString::fromLatin1(extension), ImageFormat::PNG), format)
            << extension;
}

TEST(ImageFormatFromExtensionTest, OptionValueNamesTheExtension)
{
    EXPECT_EQ(capture::GetImageFormatExtension(std::nullopt), QStringLiteral("PNG"));
    EXPECT_EQ(capture::GetImageFormatExtension(QStringLiteral("JPEG (x) Bitmap (JPG)")), QStringLiteral("JPG"));
}

TEST(SendMailTest, RunsTheMailProgramWithTheFileAsOneArgument)
{
    const QString path = QStringLiteral("/tmp/a b; rm -rf x.png");
    const capture::detail::MailCommand command = capture::detail::mailCommand(path);
    ASSERT_GE(command.arguments.size(), 6);
    EXPECT_EQ(command.arguments[0], QStringLiteral("--subject"));
    EXPECT_EQ(command.arguments[1], QStringLiteral("Emailing: a b; rm -rf x"));
    EXPECT_TRUE(command.arguments[3].contains(QStringLiteral("attachments:\na b; rm -rf x\n\nNote:")));
    EXPECT_EQ(command.arguments.mid(4), (QStringList {QStringLiteral("--attach"), path}));
    EXPECT_EQ(capture::SendMailWithAttachment(QString()), 0);
}

} // namespace
