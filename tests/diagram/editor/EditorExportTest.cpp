#include "diagram/editor/CDController.h"

#include "capture/image/CGDib.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/PropertyIds.h"
#include "uikit/MessageBoxes.h"

#include "tests/diagram/editor/EditorFixtures.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchMount.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Common;
using capture::ImageFormat;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

using viewtest::SvgSizeOf;

// A drawing of 200 x 100 units with one red rectangle; error boxes stay quiet.
class EditorExportTest : public editortest::EditorTest
{
protected:
    explicit EditorExportTest(ViewControllerFactory factory = {})
        : EditorTest(QSize(200, 100), std::move(factory))
    {
        g_quietMode = true;
        CDLineProperties line(PROP_LINE);
        line.SetLineColor(0x0000FF);
        Add(20, 20, 60, 40)->ReplaceProperty(line);
    }
    ~EditorExportTest() override { g_quietMode = false; }

    QImage Rendered(int what, int width = 0, int height = 0)
    {
        CGDib image;
        EXPECT_EQ(view->RenderToBitmap(image, nullptr, what, width, height), 1);
        return image.GetBitmap().convertToFormat(QImage::Format_RGB32);
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    QStringList FolderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir folder;
};

TEST_F(EditorExportTest, MetafileIsAnSvgOfTheCanvasWithTheDescription)
{
    EXPECT_EQ(editor->GetMetafileDescription(), QStringLiteral("Veltor Metafile"));
    const QString path = PathOf(QStringLiteral("drawing.svg"));
    ASSERT_TRUE(writeFile(path, QByteArray(100000, 'x'))); // an older, longer file is replaced whole

    ASSERT_EQ(editor->ExportMetafile(path, 0), 1);
    const QByteArray svg = readFile(path);
    EXPECT_TRUE(svg.startsWith("<?xml") || svg.startsWith("<svg")) << svg.left(80).constData();
    EXPECT_FALSE(svg.contains("xxxx"));
    EXPECT_TRUE(svg.contains("<desc>Veltor Metafile</desc>"));
    // 200 x 100 units at 96 dpi.
    EXPECT_NEAR(SvgSizeOf(svg).width(), 200 * 25.4 / 96, 0.001);
    EXPECT_NEAR(SvgSizeOf(svg).height(), 100 * 25.4 / 96, 0.001);
    EXPECT_EQ(FolderEntries(), QStringList { QStringLiteral("drawing.svg") });

    // Without the canvas frame the document is as large as what it shows.
    ASSERT_EQ(editor->ExportMetafile(path, 2), 1);
    const QSizeF components = SvgSizeOf(readFile(path));
    EXPECT_GT(components.width(), 0);
    EXPECT_LT(components.width(), 200 * 25.4 / 96);
    EXPECT_LT(components.height(), 100 * 25.4 / 96);
}

TEST_F(EditorExportTest, LosslessImageHoldsThePixelsOfTheRender)
{
    struct Row
    {
        const char* name;
        ImageFormat format;
        int what, width, height;
    };
    const Row rows[] = {
        { "PNG of the canvas", ImageFormat::PNG, 0, 0, 0 },
        { "BMP of the canvas", ImageFormat::BMP, 0, 0, 0 },
        { "TIFF of the components", ImageFormat::TIFF, 2, 0, 0 },
        { "PNG resampled", ImageFormat::PNG, 0, 100, 50 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = PathOf(QStringLiteral("image"));
        ASSERT_EQ(editor->RenderToImage(path, row.format, row.what, row.width, row.height, false, 75), 1);
        const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage expected = Rendered(row.what, row.width, row.height);
        ASSERT_FALSE(written.isNull());
        if (row.width > 1) {
            EXPECT_EQ(written.size(), QSize(row.width, row.height));
        }
        EXPECT_EQ(written, expected);
    }
}

TEST_F(EditorExportTest, GrayscaleImageIsTheRenderInGreys)
{
    const QString path = PathOf(QStringLiteral("grey.png"));
    ASSERT_EQ(editor->RenderToImage(path, ImageFormat::PNG, 0, 0, 0, true, 75), 1);
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage colour = Rendered(0);
    ASSERT_EQ(written.size(), colour.size());
    bool anyColourDiffers = false;
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            const QRgb pixel = written.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << x << "," << y;
            anyColourDiffers |= pixel != colour.pixel(x, y);
        }
    }
    // The red outline turned grey.
    EXPECT_TRUE(anyColourDiffers);
}

TEST_F(EditorExportTest, OnlyJpegIsToldTheQuality)
{
    const QString low = PathOf(QStringLiteral("low.jpg"));
    const QString high = PathOf(QStringLiteral("high.jpg"));
    ASSERT_EQ(editor->RenderToImage(low, ImageFormat::JPEG, 0, 0, 0, false, 5), 1);
    ASSERT_EQ(editor->RenderToImage(high, ImageFormat::JPEG, 0, 0, 0, false, 100), 1);
    EXPECT_LT(QFile(low).size(), QFile(high).size());

    // Any other encoder keeps its default whatever is asked.
    const QString pngLow = PathOf(QStringLiteral("low.png"));
    const QString pngHigh = PathOf(QStringLiteral("high.png"));
    ASSERT_EQ(editor->RenderToImage(pngLow, ImageFormat::PNG, 0, 0, 0, false, 5), 1);
    ASSERT_EQ(editor->RenderToImage(pngHigh, ImageFormat::PNG, 0, 0, 0, false, 100), 1);
    EXPECT_EQ(readFile(pngLow), readFile(pngHigh));
}

TEST_F(EditorExportTest, FormatWithoutAnEncoderWritesNothing)
{
    struct Row
    {
        const char* name;
        ImageFormat format;
    };
    const Row rows[] = {
        { "EMF", ImageFormat::EMF },
        { "WMF", ImageFormat::WMF },
        { "memory BMP", ImageFormat::MemoryBMP },
        { "EXIF", ImageFormat::EXIF },
        { "undefined", ImageFormat::Undefined },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(editor->RenderToImage(PathOf(QStringLiteral("picture")), row.format, 0, 0, 0, false, 75), 0);
        EXPECT_TRUE(FolderEntries().isEmpty()) << FolderEntries().join(u',').toStdString();
    }
}

TEST_F(EditorExportTest, NothingToRenderWritesNothing)
{
    // No selection: what 1 has nothing to draw.
    EXPECT_EQ(editor->RenderToImage(PathOf(QStringLiteral("empty.png")), ImageFormat::PNG, 1, 0, 0, false, 75), 0);
    EXPECT_TRUE(FolderEntries().isEmpty()) << FolderEntries().join(u',').toStdString();
}

// Each export as a call on a controller: the file's name in, the result out.
struct ExportCase
{
    const char* name;
    std::function<int(CDController&, const QString&)> run;
};

const ExportCase kExports[] = {
    { "SVG", [](CDController& editor, const QString& path) { return editor.ExportMetafile(path, 0); } },
    { "PNG",
        [](CDController& editor, const QString& path) {
            return editor.RenderToImage(path, ImageFormat::PNG, 0, 0, 0, false, 75);
        } },
    { "BMP",
        [](CDController& editor, const QString& path) {
            return editor.RenderToImage(path, ImageFormat::BMP, 0, 0, 0, false, 75);
        } },
};

TEST_F(EditorExportTest, ExportIntoAMissingFolderFailsAndCreatesNothing)
{
    for (const ExportCase& row : kExports) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.run(*editor, PathOf(QStringLiteral("missing/out"))), 0);
        EXPECT_TRUE(FolderEntries().isEmpty()) << FolderEntries().join(u',').toStdString();
    }
}

// A disk that fills up during the write: the export reports it, the file that was
// there keeps its bytes and no temporary file is left.
TEST_F(EditorExportTest, ExportOnAFullDiskFailsAndKeepsTheOldFile)
{
    testsupport::ScratchMount mount(folder.path(), "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString path = PathOf(QStringLiteral("export"));
    const QByteArray before("the previous export");
    ASSERT_TRUE(writeFile(path, before));
    {
        QFile filler(PathOf(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    for (const ExportCase& row : kExports) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.run(*editor, path), 0);
        EXPECT_EQ(readFile(path), before);
        EXPECT_EQ(FolderEntries(), (QStringList { QStringLiteral("export"), QStringLiteral("filler") }));
    }
}

// A controller that refuses to save any image.
class RefusingController : public CDController
{
public:
    using CDController::CDController;
    int asked = 0;
    int CanSaveImage(CGDib& image) override
    {
        asked += image.GetBitmap().isNull() ? 0 : 1;
        return 0;
    }
};

class EditorRefusedExportTest : public EditorExportTest
{
protected:
    EditorRefusedExportTest()
        : EditorExportTest([](CDViewport& view) { return new RefusingController(view); })
    { }
};

TEST_F(EditorRefusedExportTest, ImageTheHookRefusesIsNotWritten)
{
    auto* refusing = dynamic_cast<RefusingController*>(editor);
    ASSERT_NE(refusing, nullptr);
    EXPECT_EQ(editor->RenderToImage(PathOf(QStringLiteral("refused.png")), ImageFormat::PNG, 0, 0, 0, false, 75), 0);
    EXPECT_EQ(refusing->asked, 1);
    EXPECT_TRUE(FolderEntries().isEmpty());
}

} // namespace
