#include "diagram/components/CDMetafileComponent.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/VertexTestSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/Gzip.h"
#include "tests/support/ImageAt96Dpi.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using componenttest::VerticesOf;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using Points = std::vector<QPoint>;

// One inch by half an inch at 96 dpi, all red.
const QByteArray kRedSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"48\">"
                           "<rect width=\"96\" height=\"48\" fill=\"#ff0000\"/></svg>";

QByteArray LittleEndian(std::initializer_list<quint32> words)
{
    QByteArray bytes;
    for (const quint32 word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((word >> shift) & 0xFF));
    return bytes;
}

class CDMetafileComponentTest : public ::testing::Test
{
protected:
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(CDMetafileComponentTest, SvgFileLoadsAndItsFrameSetsTheCorners)
{
    struct Case
    {
        const char* name;
        QByteArray svg;
        QSize frame;
    };
    const Case cases[] = {
        { "width and height", kRedSvg, { 2540, 1270 } },
        { "view box only",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 192 96\"><circle cx=\"5\" cy=\"5\" "
            "r=\"4\"/></svg>",
            { 5080, 2540 } },
        // Hundredths of a millimetre beyond the int range stop at its end.
        { "width beyond the range",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000000\" height=\"50\"><rect width=\"1\" "
            "height=\"1\"/></svg>",
            { std::numeric_limits<int>::max(), 1323 } },
        { "view box beyond the range",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2000000000 50\"><rect width=\"1\" "
            "height=\"1\"/></svg>",
            { std::numeric_limits<int>::max(), 1323 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDMetafileComponent> metafile(new CDMetafileComponent);
        EXPECT_EQ(metafile->GetVertexCount(), 0);
        ASSERT_EQ(metafile->LoadFromFile(Write("picture.svg", c.svg)), 1);
        EXPECT_EQ(metafile->GetDocument(), c.svg);
        EXPECT_EQ(metafile->GetFrame(), c.frame);
        metafile->SetVertexCount(4);
        const Rect frame { 0, 0, c.frame.width(), c.frame.height() };
        EXPECT_EQ(metafile->SetCorners(frame), 1);
        EXPECT_EQ(VerticesOf(*metafile),
            (Points {
                { 0, 0 }, { c.frame.width(), 0 }, { c.frame.width(), c.frame.height() }, { 0, c.frame.height() } }));
    }
}

TEST_F(CDMetafileComponentTest, AnythingButAnSvgDocumentWithinTheBoundLoadsNothing)
{
    // An enhanced metafile header: record 1 of 88 bytes with " EMF" at byte 40.
    QByteArray emf = LittleEndian({ 1, 88, 0, 0, 100, 100, 0, 0, 2540, 2540, 0x464D4520, 0x10000, 88, 1, 0 });
    emf.append(QByteArray(88 - emf.size(), '\0'));
    // A placeable Windows metafile: key, handle, box 0, 0, 1440, 720, 1440 units per inch.
    QByteArray wmf = LittleEndian({ 0x9AC6CDD7 });
    wmf.append(QByteArray::fromHex("0000"
                                   "0000"
                                   "0000"
                                   "a005"
                                   "d002"
                                   "a005"
                                   "00000000"
                                   "0000"));
    wmf.append(QByteArray::fromHex("010009000003"
                                   "1200000000000000"));
    QByteArray oversized = kRedSvg;
    oversized.insert(oversized.indexOf("<rect"), QByteArray(CDMetafileComponent::kMaxBytes, ' '));
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "enhanced metafile", emf },
        { "placeable windows metafile", wmf },
        { "truncated", kRedSvg.left(kRedSvg.size() / 2) },
        { "beyond 16 MiB", oversized },
        { "compressed", QByteArray::fromHex("1f8b0800000000000003") + kRedSvg },
        { "empty", QByteArray() },
        { "not xml", "just some text" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDMetafileComponent> metafile(new CDMetafileComponent);
        ASSERT_EQ(metafile->LoadFromFile(Write("picture.svg", kRedSvg)), 1);
        EXPECT_EQ(metafile->LoadFromFile(Write("input", c.bytes)), 0);
        EXPECT_FALSE(metafile->HasMetafile());
        EXPECT_EQ(metafile->GetFrame(), QSize());
    }
    const SmartPtr<CDMetafileComponent> metafile(new CDMetafileComponent);
    EXPECT_EQ(metafile->LoadFromFile(folder.filePath(QStringLiteral("missing.svg"))), 0);
}

TEST_F(CDMetafileComponentTest, DocumentsBeyondTheDrawingBudgetAreRefusedFromEverySource)
{
    // The fuzz seed: 23 levels of groups that each use the level below twice, 2^23 paths.
    QFile seedFile(QString::fromUtf8(testsupport::kFuzzSeeds) + QStringLiteral("/svg-nested-use.bin"));
    ASSERT_TRUE(seedFile.open(QIODevice::ReadOnly));
    QByteArray seed = seedFile.readAll();
    seed = seed.mid(seed.indexOf("<svg"));
    // Drawings that cost exactly `cost`: a group of 99 squares (svg, defs, group and
    // squares: 102) used k times (101 each), and single squares for the rest.
    const auto costing = [](qint64 cost) {
        const qint64 uses = (cost - 102) / 101;
        QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                         "width=\"10\" height=\"10\"><defs><g id=\"g\">";
        for (int i = 0; i < 99; ++i)
            svg += "<rect width=\"1\" height=\"1\"/>";
        svg += "</g></defs>";
        for (qint64 i = 0; i < uses; ++i)
            svg += "<use xlink:href=\"#g\"/>";
        for (qint64 i = 0; i < (cost - 102) % 101; ++i)
            svg += "<rect width=\"1\" height=\"1\"/>";
        return svg + "</svg>";
    };
    const QByteArray pointRecord = Ints({ 1, 0, 0, 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    struct Case
    {
        const char* name;
        QByteArray svg;
        bool taken;
    };
    const Case cases[] = {
        { "nested uses of the fuzz seed", seed, false },
        { "a drawing at the budget", costing(CDMetafileComponent::kMaxRenderCost), true },
        { "a drawing one beyond it", costing(CDMetafileComponent::kMaxRenderCost + 1), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDMetafileComponent> loaded(new CDMetafileComponent);
        EXPECT_EQ(loaded->LoadFromFile(Write("picture.svg", c.svg)), c.taken ? 1 : 0);
        const SmartPtr<CDMetafileComponent> pasted(new CDMetafileComponent);
        EXPECT_EQ(pasted->SetMetafile(c.svg), c.taken ? 1 : 0);
        const SmartPtr<CDComponent> read
            = LoadComponent(ClassTag("CDMetafileComponent", 1) + pointRecord + Ints({ 1, int(c.svg.size()) }) + c.svg);
        EXPECT_EQ(dynamic_cast<CDMetafileComponent*>(read.Get())->HasMetafile(), c.taken);
    }
}

TEST_F(CDMetafileComponentTest, SetCornersNeedsExactlyFourVertices)
{
    const SmartPtr<CDMetafileComponent> metafile(new CDMetafileComponent);
    EXPECT_EQ(metafile->SetCorners({ 0, 0, 10, 10 }), 0);
    metafile->SetVertexCount(5);
    EXPECT_EQ(metafile->SetCorners({ 0, 0, 10, 10 }), 0);
    EXPECT_EQ(VerticesOf(*metafile), Points(5));
}

TEST_F(CDMetafileComponentTest, RecordCarriesTheDocumentAfterThePointRecord)
{
    const QByteArray pointRecord = Ints({ 1, 0, 0, 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    const QByteArray empty = ClassTag("CDMetafileComponent", 1) + pointRecord + Ints({ 1, 0 });
    const QByteArray withSvg
        = ClassTag("CDMetafileComponent", 1) + pointRecord + Ints({ 1, int(kRedSvg.size()) }) + kRedSvg;

    const SmartPtr<CDMetafileComponent> bare(new CDMetafileComponent);
    componenttest::RemoveAllValues(*bare);
    EXPECT_EQ(diagramtest::Store(*bare).toHex(), empty.toHex());
    const SmartPtr<CDComponent> readEmpty = LoadComponent(empty);
    ASSERT_NE(dynamic_cast<CDMetafileComponent*>(readEmpty.Get()), nullptr);
    EXPECT_FALSE(dynamic_cast<CDMetafileComponent*>(readEmpty.Get())->HasMetafile());

    ASSERT_EQ(bare->LoadFromFile(Write("picture.svg", kRedSvg)), 1);
    EXPECT_EQ(diagramtest::Store(*bare).toHex(), withSvg.toHex());
    const SmartPtr<CDComponent> read = LoadComponent(withSvg);
    EXPECT_EQ(dynamic_cast<CDMetafileComponent*>(read.Get())->GetDocument(), kRedSvg);
    // A clone keeps its own copy of the document.
    const SmartPtr<CDComponent> clone(read->Clone());
    EXPECT_EQ(dynamic_cast<CDMetafileComponent*>(clone.Get())->GetDocument(), kRedSvg);

    // Bytes that are no SVG document leave the component without one.
    const SmartPtr<CDComponent> notSvg
        = LoadComponent(ClassTag("CDMetafileComponent", 1) + pointRecord + Ints({ 1, 4 }) + "EMF!");
    EXPECT_FALSE(dynamic_cast<CDMetafileComponent*>(notSvg.Get())->HasMetafile());
    // Sizes beyond the bytes left, beyond 16 MiB, or below 0 are errors.
    for (const qint32 size : { int(kRedSvg.size()) + 1, int(CDMetafileComponent::kMaxBytes) + 1, -1 }) {
        SCOPED_TRACE(size);
        EXPECT_THROW(LoadComponent(ClassTag("CDMetafileComponent", 1) + pointRecord + Ints({ 1, size }) + kRedSvg),
            platform::ArchiveException);
    }
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(withSvg, load, componenttest::kUseRounds), withSvg.size());
}

// A document from outside that names a file, or arrives compressed, reaches no parser on
// any road into the component: a record, a paste or drop, a file.
TEST_F(CDMetafileComponentTest, DocumentsNamingFilesOrCompressedAreRefusedOnEveryRoad)
{
    QImage blue(4, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(blue.save(picture, "PNG"));
    const QByteArray namingFile = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48">)"
                                  R"(<image width="96" height="48" href=")"
        + picture.toUtf8() + R"("/></svg>)";
    const QByteArray pointRecord = Ints({ 1, 0, 0, 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    for (const QByteArray& document : { namingFile, testsupport::Gzip(kRedSvg) }) {
        SCOPED_TRACE(document.left(40).toHex().toStdString());
        const SmartPtr<CDComponent> read = LoadComponent(
            ClassTag("CDMetafileComponent", 1) + pointRecord + Ints({ 1, int(document.size()) }) + document);
        EXPECT_FALSE(dynamic_cast<CDMetafileComponent*>(read.Get())->HasMetafile());
        const SmartPtr<CDMetafileComponent> pasted(new CDMetafileComponent);
        EXPECT_EQ(pasted->SetMetafile(document), 0);
        EXPECT_FALSE(pasted->HasMetafile());
        EXPECT_EQ(pasted->LoadFromFile(Write("input.svg", document)), 0);
    }
}

TEST_F(CDMetafileComponentTest, DrawsTheDocumentIntoItsBoundsAndOnlyTheBoundsWhileTracked)
{
    const SmartPtr<componenttest::TestModel> model(new componenttest::TestModel);
    auto* metafile = new CDMetafileComponent;
    model->AppendChild(metafile);
    ASSERT_EQ(metafile->LoadFromFile(Write("picture.svg", kRedSvg)), 1);
    metafile->SetVertexCount(4);
    ASSERT_EQ(metafile->SetCorners({ 10, 10, 50, 30 }), 1);
    metafile->UpdateRegion();
    metafile->SetIntValue(PROP_FILL_STYLE, 0);
    metafile->SetIntValue(PROP_LINE_STYLE, 0);

    const auto draw = [&] {
        QImage image = testsupport::ImageAt96Dpi(60, 40);
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        metafile->Draw(&context);
        return image;
    };
    QImage image = draw();
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(48, 28), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(55, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(30, 35), QColor(Qt::white));

    // A new size and a new document are drawn as they are, not from the last paint.
    ASSERT_EQ(metafile->SetCorners({ 20, 10, 40, 30 }), 1);
    metafile->UpdateRegion();
    image = draw();
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(22, 12), QColor(Qt::red));
    QByteArray blueSvg = kRedSvg;
    blueSvg.replace("#ff0000", "#0000ff");
    ASSERT_EQ(metafile->LoadFromFile(Write("blue.svg", blueSvg)), 1);
    image = draw();
    EXPECT_EQ(image.pixelColor(22, 12), QColor(Qt::blue));

    metafile->SetTrackingFlag(true);
    image = draw();
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::white));
    int outline = 0;
    for (int y = 10; y < 30; ++y)
        outline += image.pixelColor(20, y) != QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(outline, 0);
}

} // namespace
