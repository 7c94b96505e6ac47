#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/OutsideDataLimits.h"
#include "diagram/editor/PastePlacement.h"

#include "diagram/model/CDModel.h"

#include "tests/diagram/model/ModelFixtures.h"
#include "tests/support/Gzip.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

namespace {

constexpr char kSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm" height="10mm">)"
                        R"(<rect width="10" height="5" fill="red"/></svg>)";

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage RedPixels()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

TEST(EditorClipboardTest, CopyOffersTheStreamAndTheSvgOnlyWhenThereIsOne)
{
    const auto withSvg = MakeDrawingMimeData("stream", kSvg);
    const auto withoutSvg = MakeDrawingMimeData("stream", {});

    EXPECT_EQ(withSvg->formats(), QStringList({ kDrawingMimeType, kSvgMimeType }));
    EXPECT_EQ(withSvg->data(kDrawingMimeType), "stream");
    EXPECT_EQ(withSvg->data(kSvgMimeType), kSvg);
    EXPECT_EQ(withoutSvg->formats(), QStringList({ kDrawingMimeType }));
    EXPECT_EQ(DrawingFormatName(), "Veltor Drawing");
}

TEST(EditorClipboardTest, PasteTakesTheFirstFormatItAcceptsAndDecodesIt)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(RedPixels().save(picture, "PNG"));
    const QByteArray namingFile = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                                  R"(<image width="3" height="2" href=")"
        + picture.toUtf8() + R"("/></svg>)";
    const QString unicode = QStringLiteral("Grüße ✓ 日本");
    // Thirty levels that each use the level below twice: 2^30 squares.
    QByteArray nestedUses = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                            "<defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
    for (int level = 1; level <= 30; ++level) {
        const QByteArray use = "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\"/>";
        nestedUses += "<g id=\"l" + QByteArray::number(level) + "\">" + use + use + "</g>";
    }
    nestedUses += "</defs><use xlink:href=\"#l30\"/></svg>";
    struct Row
    {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool textEnabled;
        bool metafileEnabled;
        OfferedKind kind;
    };
    const Row rows[] = {
        { "nothing", [](QMimeData&) {}, true, true, OfferedKind::None },
        { "foreign format only", [](QMimeData& d) { d.setData("application/x-other", "x"); }, true, true,
            OfferedKind::None },
        { "stream before everything",
            [&](QMimeData& d) {
                d.setText(unicode);
                d.setData(kPngMimeType, Png(RedPixels()));
                d.setData(kDrawingMimeType, "stream");
            },
            true, true, OfferedKind::Drawing },
        { "text before an image",
            [&](QMimeData& d) {
                d.setData(kPngMimeType, Png(RedPixels()));
                d.setText(unicode);
            },
            true, true, OfferedKind::Text },
        { "text disabled falls through to the image",
            [&](QMimeData& d) {
                d.setText(unicode);
                d.setData(kPngMimeType, Png(RedPixels()));
            },
            false, true, OfferedKind::Image },
        { "text disabled falls through to SVG",
            [&](QMimeData& d) {
                d.setText(unicode);
                d.setData(kSvgMimeType, kSvg);
            },
            false, true, OfferedKind::Svg },
        { "text disabled and nothing else", [&](QMimeData& d) { d.setText(unicode); }, false, true, OfferedKind::None },
        { "Qt's own image", [](QMimeData& d) { d.setImageData(RedPixels()); }, true, true, OfferedKind::Image },
        { "PNG that does not decode", [](QMimeData& d) { d.setData(kPngMimeType, "\x89PNG\r\n\x1a\nbroken"); }, true,
            true, OfferedKind::Unreadable },
        { "SVG", [](QMimeData& d) { d.setData(kSvgMimeType, kSvg); }, true, true, OfferedKind::Svg },
        { "SVG with the metafile option off", [](QMimeData& d) { d.setData(kSvgMimeType, kSvg); }, true, false,
            OfferedKind::None },
        { "SVG that does not parse", [](QMimeData& d) { d.setData(kSvgMimeType, "<svg><rect"); }, true, true,
            OfferedKind::Unreadable },
        { "empty SVG", [](QMimeData& d) { d.setData(kSvgMimeType, ""); }, true, true, OfferedKind::Unreadable },
        { "SVG naming a local file", [&](QMimeData& d) { d.setData(kSvgMimeType, namingFile); }, true, true,
            OfferedKind::Unreadable },
        { "compressed SVG", [](QMimeData& d) { d.setData(kSvgMimeType, testsupport::Gzip(kSvg)); }, true, true,
            OfferedKind::Unreadable },
        { "URI list only",
            [&](QMimeData& d) {
                d.setUrls({ QUrl::fromLocalFile(picture), QUrl(QStringLiteral("https://example.com/")) });
            },
            true, true, OfferedKind::None },
        { "text at the length limit",
            [](QMimeData& d) { d.setText(QString(qsizetype(kMaxOutsideTextLength), QLatin1Char('a'))); }, true, true,
            OfferedKind::Text },
        { "text beyond the length limit",
            [](QMimeData& d) { d.setText(QString(qsizetype(kMaxOutsideTextLength + 1), QLatin1Char('a'))); }, true,
            true, OfferedKind::Unreadable },
        { "text beside a URI list",
            [&](QMimeData& d) {
                d.setUrls({ QUrl::fromLocalFile(picture) });
                d.setText(unicode);
            },
            true, true, OfferedKind::Text },
        { "SVG beyond the drawing budget", [&](QMimeData& d) { d.setData(kSvgMimeType, nestedUses); }, true, true,
            OfferedKind::Unreadable },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QMimeData data;
        row.fill(data);

        const OfferedData offered = ReadOfferedData(data, row.textEnabled, row.metafileEnabled);

        EXPECT_EQ(offered.kind, row.kind);
        EXPECT_EQ(OffersEditorData(data, row.textEnabled, row.metafileEnabled), row.kind != OfferedKind::None);
        switch (offered.kind) {
        case OfferedKind::Drawing:
            EXPECT_EQ(offered.bytes, "stream");
            break;
        case OfferedKind::Text:
            EXPECT_EQ(offered.text, data.text());
            break;
        case OfferedKind::Image:
            EXPECT_EQ(offered.image.size(), QSize(3, 2));
            EXPECT_EQ(offered.image.pixel(2, 1), QColor(Qt::red).rgba());
            break;
        case OfferedKind::Svg:
            EXPECT_EQ(offered.bytes, kSvg);
            break;
        case OfferedKind::None:
        case OfferedKind::Unreadable:
            EXPECT_TRUE(offered.bytes.isEmpty());
            EXPECT_TRUE(offered.image.isNull());
            break;
        }
    }
}

TEST(EditorClipboardTest, PasteOffsetTakesTheCopyToTheAnchorButNeverLessThanTenOnBothAxes)
{
    struct Row
    {
        const char* name;
        QPoint anchor;
        QPoint offset;
    };
    const Row rows[] = {
        { "at the copy's place", { 20, 30 }, { 10, 10 } },
        { "9 either way", { 29, 21 }, { 10, 10 } },
        { "-9 either way", { 11, 39 }, { 10, 10 } },
        { "10 right", { 30, 30 }, { 10, 0 } },
        { "10 up", { 20, 20 }, { 0, -10 } },
        { "far away", { 120, 5 }, { 100, -25 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PasteOffset(row.anchor, { 20, 30, 60, 50 }), row.offset);
    }
}

TEST(EditorClipboardTest, TheAnchorAdvancesByTheRoundedGridStep)
{
    EXPECT_EQ(NextPasteAnchor({ 10, 20 }, { 6.0, 6.0 }), QPoint(16, 26));
    EXPECT_EQ(NextPasteAnchor({ 10, 20 }, { 6.49, 6.5 }), QPoint(16, 27));
    EXPECT_EQ(NextPasteAnchor({ 0, 0 }, { 0.4, 0.5 }), QPoint(0, 1));
}

class EditorClipboardPlacementTest : public modeltest::ModelTest
{
protected:
    EditorClipboardPlacementTest() { model->NewDrawing(false, 0, 0, 200, 200); }

    // A pasted rectangle (not in the drawing) placed at `anchor`; answers the union.
    Common::Rect Place(CDComponent* pasted, QPoint anchor)
    {
        Common::CCArray_T<CDComponent*> components;
        components.Add(pasted);
        return MovePastedComponents(*model, anchor, components);
    }
};

TEST_F(EditorClipboardPlacementTest, PastedComponentsLandAtTheAnchorInsideTheCanvas)
{
    struct Row
    {
        const char* name;
        QPoint anchor;
        Common::Rect placed;
    };
    const Row rows[] = {
        { "at the anchor", { 100, 80 }, { 100, 80, 130, 100 } },
        { "anchor on the copy", { 24, 16 }, { 30, 30, 60, 50 } },
        { "anchor past the canvas", { 190, 195 }, { 170, 180, 200, 200 } },
        { "anchor before the canvas", { -40, 5 }, { 0, 5, 30, 25 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDComponent> pasted = modeltest::MakeRect(20, 20, 30, 20);

        const Common::Rect placed = Place(pasted.Get(), row.anchor);

        EXPECT_EQ(placed, row.placed);
        EXPECT_EQ(pasted->GetBounds(), row.placed);
    }
}

TEST_F(EditorClipboardPlacementTest, ASetLargerThanTheCanvasIsNotMoved)
{
    const SmartPtr<CDComponent> wide = modeltest::MakeRect(-20, 20, 300, 20);
    const Common::Rect before = wide->GetBounds();

    EXPECT_EQ(Place(wide.Get(), { 100, 100 }), before);
    EXPECT_EQ(wide->GetBounds(), before);
}

TEST_F(EditorClipboardPlacementTest, ASecondPasteAtTheAdvancedAnchorLandsOneGridStepOn)
{
    const SmartPtr<CDComponent> first = modeltest::MakeRect(20, 20, 30, 20);
    const SmartPtr<CDComponent> second = modeltest::MakeRect(20, 20, 30, 20);
    QPoint anchor(50, 60);

    Place(first.Get(), anchor);
    anchor = NextPasteAnchor(anchor, { 6.25, 6.25 });
    Place(second.Get(), anchor);

    EXPECT_EQ(first->GetBounds(), Common::Rect({ 50, 60, 80, 80 }));
    EXPECT_EQ(second->GetBounds(), Common::Rect({ 56, 66, 86, 86 }));
}

} // namespace
