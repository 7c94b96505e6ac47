#include "capture/image/ImageClipboard.h"

#include "tests/capture/TestImages.h"
#include "tests/support/TestEnvironment.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class ImageClipboardX11Test : public testsupport::X11Test
{
protected:
    // Reads the clipboard as another client does. The program must go on serving the
    // selection while xclip waits, so the event loop runs until xclip ends.
    QByteArray readWithXclip(const QString& type)
    {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), { "-selection", "clipboard", "-t", type, "-o" });
        const bool ended = testsupport::processEventsUntil(
            [&] { return xclip.state() == QProcess::NotRunning; }, std::chrono::seconds(10));
        if (!ended) {
            xclip.kill();
            xclip.waitForFinished();
            ADD_FAILURE() << "xclip did not finish";
            return {};
        }
        EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
        return xclip.readAllStandardOutput();
    }
};

} // namespace

TEST_F(ImageClipboardX11Test, AnotherProcessReadsTheCaptureAsPngAndBmp)
{
    if (QStandardPaths::findExecutable("xclip").isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    const QImage image = capturetest::sampleImage();
    struct Case
    {
        const char* name;
        capture::ClipboardFormats formats;
        bool alpha;
    };
    const Case cases[] = { { "bitmap over white", { false, true, false, false }, false },
        { "with alpha", { false, false, false, true }, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(capture::putOnClipboard(capture::ClipboardPicture(image, c.formats, 0xFFFFFF)));
        for (const char* type : { "image/png", "image/bmp" }) {
            SCOPED_TRACE(type);
            const QByteArray bytes = readWithXclip(QString::fromLatin1(type));
            const QImage back = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(back.size(), image.size());
            EXPECT_EQ(back.pixel(5, 3), image.pixel(5, 3));
            if (!c.alpha) {
                EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));
            } else if (QByteArrayView(type) == "image/png") {
                EXPECT_EQ(back.pixel(1, 0), image.pixel(1, 0));
            }
        }
    }
}
