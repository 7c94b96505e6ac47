#include "diagram/editor/DrawingMimeData.h"

#include "tests/diagram/editor/EditorFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QSvgRenderer>

namespace {

// The editor's data on a real X clipboard, read and written by another program.
class EditorClipboardX11Test : public editortest::EditorTest
{
protected:
    void SetUp() override
    {
        if (!testsupport::hasX11Display())
            GTEST_SKIP() << "needs an X display";
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Runs xclip while this program serves the clipboard; its output.
    static QByteArray RunXclip(const QStringList& arguments, const QByteArray& input = {})
    {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), arguments);
        if (!xclip.waitForStarted())
            return {};
        if (!input.isNull()) {
            xclip.write(input);
            xclip.closeWriteChannel();
        }
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return xclip.state() == QProcess::NotRunning; }));
        return xclip.readAllStandardOutput();
    }
};

TEST_F(EditorClipboardX11Test, AnotherProgramReadsTheCopiedComponentsAsSvg)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    CDController::Collection copied;
    copied.Add(rect);

    editor->CopyToClipboard(copied);
    const QByteArray svg = RunXclip({ "-o", "-selection", "clipboard", "-t", kSvgMimeType });

    const QSvgRenderer picture(svg);
    EXPECT_TRUE(picture.isValid()) << svg.left(200).toStdString();
}

TEST_F(EditorClipboardX11Test, TextCopiedByAnotherProgramIsOfferedAsUnicodeText)
{
    const QString text = QStringLiteral("Grüße ✓");

    RunXclip({ "-i", "-selection", "clipboard" }, text.toUtf8());
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data != nullptr && data->hasText();
    }));
    const OfferedData offered = ReadOfferedData(*QGuiApplication::clipboard()->mimeData(), true, true);

    EXPECT_EQ(offered.kind, OfferedKind::Text);
    EXPECT_EQ(offered.text, text);
}

} // namespace
