#include "uikit/CSwHstToolTipCtrl.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(CHistoryToolTipCtrlTest, ThumbnailsShrinkToTheMaximumAndNeverGrow)
{
    struct Row
    {
        const char* name;
        QSize image;
        QSize maximum;
        QSize thumbnail;
    };
    const Row rows[] = {
        { "wide capture at the default maximum", { 4000, 1000 }, { 256, 256 }, { 256, 64 } },
        { "small image stays", { 100, 50 }, { 256, 256 }, { 100, 50 } },
        { "tall image, sides truncated", { 300, 1000 }, { 256, 256 }, { 76, 256 } },
        { "maximum at 20-pixel icons", { 1000, 1000 }, { 320, 320 }, { 320, 320 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CSwHstToolTipCtrl::ThumbnailSize(row.image, row.maximum), row.thumbnail);
    }
    EXPECT_EQ(CHistoryToolTipCtrl::MaxThumbSize({ 256, 256 }, 16), QSize(256, 256));
    EXPECT_EQ(CHistoryToolTipCtrl::MaxThumbSize({ 256, 256 }, 20), QSize(320, 320));
    EXPECT_EQ(CHistoryToolTipCtrl::MaxThumbSize({ 100, 60 }, 24), QSize(150, 90));
}

class CSwHstToolTipCtrlTest : public ::testing::Test
{
protected:
    // An image file padded to `bytes`, so its size text is known.
    QString WriteImage(const QString& name, const QSize& size, const char* format, qint64 bytes)
    {
        const QString path = m_dir.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, format));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::Append));
        EXPECT_LE(file.size(), bytes);
        file.write(QByteArray(bytes - file.size(), '\0'));
        return path;
    }

    QTemporaryDir m_dir;
    CSwHstToolTipCtrl m_tip;
};

TEST_F(CSwHstToolTipCtrlTest, AnImageShowsItsThumbnailTypeSizeAndDimensions)
{
    const QString path = WriteImage(QStringLiteral("shot.png"), { 4000, 1000 }, "PNG", 65536);
    m_tip.ShowFile(path, QPoint(10, 10));
    EXPECT_EQ(m_tip.Thumbnail().size(), QSize(256, 64));
    EXPECT_EQ(m_tip.Thumbnail().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(m_tip.label(), QString());
    EXPECT_EQ(m_tip.description(), QStringLiteral("File type: PNG File\nSize: 64.00 KB\nDimensions: 4000 x 1000"));
    EXPECT_EQ(m_tip.CurrentPath(), path);
}

TEST_F(CSwHstToolTipCtrlTest, AnUnlistedTypeHasNoTypeLine)
{
    // A portable pixmap of 2 by 1 pixels: an 11-byte header and 6 bytes of pixels.
    const QString path = m_dir.filePath(QStringLiteral("tiny.ppm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("P6\n2 1\n255\n") + QByteArray(6, '\x7f'));
    file.close();
    m_tip.ShowFile(path, QPoint(10, 10));
    EXPECT_EQ(m_tip.description(), QStringLiteral("\nSize: 17.00 B\nDimensions: 2 x 1"));
}

TEST_F(CSwHstToolTipCtrlTest, AFileWithoutThumbnailShowsItsPathOnly)
{
    const QString image = WriteImage(QStringLiteral("shot.png"), { 100, 50 }, "PNG", 1024);
    const QString text = m_dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    const QString missing = m_dir.filePath(QStringLiteral("gone.png"));

    for (const QString& path : { text, missing }) {
        SCOPED_TRACE(path.toStdString());
        m_tip.ShowFile(image, QPoint(10, 10));
        ASSERT_FALSE(m_tip.Thumbnail().isNull());
        // The previous file's picture and details must not stay on show.
        m_tip.ShowFile(path, QPoint(10, 10));
        EXPECT_TRUE(m_tip.Thumbnail().isNull());
        EXPECT_EQ(m_tip.label(), path);
        EXPECT_EQ(m_tip.description(), QString());
    }
}

TEST_F(CSwHstToolTipCtrlTest, TheSamePathInOtherCaseIsNotReadAgain)
{
    const QString path = WriteImage(QStringLiteral("shot.png"), { 100, 50 }, "PNG", 1024);
    m_tip.SetFile(path);
    ASSERT_TRUE(QFile::remove(path));
    m_tip.SetFile(path.toUpper().replace(QStringLiteral("SHOT.PNG"), QStringLiteral("Shot.png")));
    EXPECT_EQ(m_tip.Thumbnail().size(), QSize(100, 50)) << "the file was not loaded again";
}

// A pipe named like a capture: opening it for reading would wait for a writer forever.
// Should the tip open it anyway, a watchdog writes to it after a while, so that the test
// fails instead of hanging.
TEST_F(CSwHstToolTipCtrlTest, APipeIsNeverOpened)
{
    const QString path = m_dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::atomic<bool> done = false;
    std::atomic<bool> unblocked = false;
    std::thread watchdog([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done)
            return;
        unblocked = true;
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    });
    m_tip.ShowFile(path, QPoint(10, 10));
    done = true;
    watchdog.join();
    EXPECT_FALSE(unblocked) << "the tip opened the pipe";
    EXPECT_TRUE(m_tip.Thumbnail().isNull());
    EXPECT_EQ(m_tip.label(), path);
}

} // namespace
