#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/DrawingStream.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDImageComponent.h"
#include "diagram/components/CDImageEntry.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDMetafileComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/shapes/CDTextBlockComponent.h"

#include "capture/image/CGDib.h"

#include "uikit/MessageBoxes.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSvgRenderer>

#include <functional>
#include <typeinfo>

namespace {

const QByteArray kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">
<rect width="60" height="40" fill="red"/></svg>)";

// The component a paste or drop wrapped in its symbol; null when it is not one symbol of one.
CDComponent* Wrapped(CDComponent* made)
{
    auto* symbol = dynamic_cast<CDSymbolComponent*>(made);
    return symbol != nullptr && symbol->GetChildCount() == 1 ? symbol->GetChild(0) : nullptr;
}

// Lets the tests see the tracking copies.
class TrackingController : public CDController
{
public:
    using CDController::CDController;
    const std::vector<SmartPtr<CDComponent>>& Copies() const { return m_trackedCopies; }
    const std::vector<SmartPtr<CDComponent>>& Dependents() const { return m_trackedDependents; }
    const CDComponentSetTracker& Tracker() const { return *m_tracker; }
};

// The controller's clipboard and tracking operations; no box is shown.
class EditorClipboardTest : public editortest::EditorTest
{
protected:
    EditorClipboardTest()
        : EditorTest(QSize(816, 1056), [](CDViewport& view) { return new TrackingController(view); })
    {
        g_quietMode = true;
    }
    ~EditorClipboardTest() override
    {
        g_quietMode = false;
        QGuiApplication::clipboard()->clear();
    }

    static CDController::Collection Of(std::initializer_list<CDComponent*> components)
    {
        CDController::Collection listing;
        for (CDComponent* component : components)
            listing.Add(component);
        return listing;
    }

    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
    QPoint TopLeft(int child) const
    {
        const Common::Rect bounds = model->GetChild(child)->GetBounds();
        return { bounds.left, bounds.top };
    }
};

TEST_F(EditorClipboardTest, CopyPutsTheStreamOfTheComponentsFromTheAnchorOnTheClipboard)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    Mouse(Common::WM_LBUTTONDOWN, 7, 9);
    Mouse(Common::WM_LBUTTONUP, 7, 9);

    editor->CopyToClipboard(Of({ rect }));

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(kDrawingMimeType));
    const DrawingStreamContents read = ReadDrawingStream(data->data(kDrawingMimeType));
    EXPECT_EQ(read.origin, QPoint(7, 9));
    ASSERT_EQ(read.components.GetSize(), 1);
    EXPECT_EQ(read.components[0]->GetBounds(), rect->GetBounds());
    EXPECT_EQ(editor->GetClipboardFormatName(), "Veltor Drawing");
}

TEST_F(EditorClipboardTest, CopyOffersAnSvgPictureOnlyWhileTheMetafileOptionIsOn)
{
    CDComponent* rect = Add(100, 100, 40, 30);

    editor->CopyToClipboard(Of({ rect }));
    const QByteArray svg = QGuiApplication::clipboard()->mimeData()->data(kSvgMimeType);
    editor->SetMetafileEnabled(0);
    editor->CopyToClipboard(Of({ rect }));

    const QSvgRenderer picture(svg);
    ASSERT_TRUE(picture.isValid());
    // The rectangle and its outline, not the whole canvas.
    EXPECT_GE(picture.viewBox().width(), 40);
    EXPECT_LE(picture.viewBox().width(), 45);
    EXPECT_GE(picture.viewBox().left(), 95);
    EXPECT_LE(picture.viewBox().left(), 100);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kSvgMimeType));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(kDrawingMimeType));
}

TEST_F(EditorClipboardTest, AnEmptyCopyLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    editor->CopyToClipboard({});

    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(EditorClipboardTest, PastingTwiceCascadesOneGridStepAndUndoesAsTwoInserts)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    editor->CopyToClipboard(Of({ rect }));
    view->SetPasteAnchor({ 200, 150 });

    EXPECT_EQ(editor->PasteAtAnchor(), CDController::PasteResult::Pasted);
    EXPECT_EQ(editor->PasteAtAnchor(), CDController::PasteResult::Pasted);

    ASSERT_EQ(model->GetChildCount(), 3);
    EXPECT_EQ(TopLeft(1), QPoint(200, 150));
    // The default snap spacing, 1/16 inch, is 6 units at 96 dpi.
    EXPECT_EQ(TopLeft(2), QPoint(206, 156));
    EXPECT_EQ(view->GetPasteAnchor(), QPoint(212, 162));
    EXPECT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_EQ(editor->GetSelection()[0], model->GetChild(2));
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_TRUE(editor->UndoCommand());
    EXPECT_TRUE(editor->UndoCommand());
    EXPECT_EQ(model->GetChildCount(), 1);
}

TEST_F(EditorClipboardTest, APasteOnItsOriginalMovesByTen)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    editor->CopyToClipboard(Of({ rect }));
    view->SetPasteAnchor({ 95, 108 });

    EXPECT_EQ(editor->PasteAtAnchor(), CDController::PasteResult::Pasted);

    ASSERT_EQ(model->GetChildCount(), 2);
    EXPECT_EQ(TopLeft(1), QPoint(110, 110));
}

TEST_F(EditorClipboardTest, DataThatCannotBeReadPastesNothingAndLeavesTheHistory)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    editor->CopyToClipboard(Of({ rect }));
    const QByteArray stream = QGuiApplication::clipboard()->mimeData()->data(kDrawingMimeType);
    QByteArray badCount = stream;
    badCount[8] = char(0x7f); // list 1 claims far more records than there are bytes
    struct Row
    {
        const char* name;
        std::function<void(QMimeData&)> fill;
    };
    const Row rows[] = {
        { "shortened stream", [&](QMimeData& d) { d.setData(kDrawingMimeType, stream.left(stream.size() - 5)); } },
        { "stream with a count beyond its bytes", [&](QMimeData& d) { d.setData(kDrawingMimeType, badCount); } },
        { "PNG that does not decode", [](QMimeData& d) { d.setData(kPngMimeType, "\x89PNG\r\n\x1a\nbroken"); } },
        { "SVG that does not parse", [](QMimeData& d) { d.setData(kSvgMimeType, "<svg><g>"); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto data = std::make_unique<QMimeData>();
        row.fill(*data);
        QGuiApplication::clipboard()->setMimeData(data.release());

        EXPECT_EQ(editor->PasteAtAnchor(), CDController::PasteResult::Unreadable);

        EXPECT_EQ(model->GetChildCount(), 1);
        EXPECT_EQ(model->GetChild(0), rect);
        EXPECT_EQ(UndoCount(), 0);
    }
}

TEST_F(EditorClipboardTest, TrackingCopiesAreCopiesWithTheDependentsOfTheDragState)
{
    auto* owner = new CDSymbolComponent;
    owner->AppendChild(editortest::MakeRect(10, 10, 20, 20).Get());
    {
        const SmartPtr<CDComponent> held(owner);
        model->AppendChild(owner);
    }
    auto* label = new CDLabelComponent(8);
    owner->AddLabel(label);
    CDRgn region;
    owner->RecalcRegion(&region, false);
    ASSERT_EQ(owner->GetBounds(), Common::Rect({ 10, 10, 30, 30 }));
    auto& tracking = *static_cast<TrackingController*>(editor);

    struct Row
    {
        const char* name;
        int state;
        int copies;
    };
    // A label follows its owner's moves only.
    const Row rows[] = { { "move drag", 7, 2 }, { "rotate drag", 5, 1 }, { "no drag", 0, 1 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor->SetState(row.state);

        editor->PrepareTracking(Of({ owner }));

        ASSERT_EQ(int(tracking.Copies().size()), row.copies);
        EXPECT_EQ(int(tracking.Tracker().GetTrackers().size()), row.copies);
        EXPECT_NE(tracking.Copies()[0].Get(), owner);
        EXPECT_EQ(tracking.Copies()[0]->GetId(), owner->GetId());
        EXPECT_EQ(tracking.Copies()[0]->GetBounds(), owner->GetBounds());
        EXPECT_TRUE(tracking.Dependents().empty());
        editor->ClearTracking();
        EXPECT_TRUE(tracking.Copies().empty());
        editor->SetState(0);
    }
}

TEST_F(EditorClipboardTest, TextAnImageOrSvgPastesAsOneComponentAtTheAnchorThatOneUndoRemoves)
{
    const QString text = QStringLiteral("Grüße ✓ 日本");
    QImage picture(30, 20, QImage::Format_RGB16);
    picture.fill(Qt::green);
    struct Row
    {
        const char* name;
        std::function<void(QMimeData&)> fill;
        std::function<void(CDComponent*)> check;
    };
    const Row rows[] = {
        { "Unicode text", [&](QMimeData& d) { d.setText(text); },
            [&](CDComponent* made) {
                ASSERT_NE(dynamic_cast<CDTextBlockComponent*>(made), nullptr);
                QString held;
                EXPECT_TRUE(made->GetStringValue(Common::PROP_TEXT, &held));
                EXPECT_EQ(held, text);
            } },
        { "image", [&](QMimeData& d) { d.setImageData(picture); },
            [&](CDComponent* made) {
                auto* image = dynamic_cast<CDImageComponent*>(made);
                ASSERT_NE(image, nullptr);
                ASSERT_NE(image->GetImageEntry(), nullptr);
                const QImage& stored = image->GetImageEntry()->GetImage().GetBitmap();
                EXPECT_EQ(stored.format(), QImage::Format_ARGB32);
                EXPECT_EQ(stored.size(), QSize(30, 20));
                EXPECT_EQ(stored.pixel(4, 4), qRgb(0, 255, 0));
            } },
        { "SVG", [](QMimeData& d) { d.setData(kSvgMimeType, kSvg); },
            [](CDComponent* made) {
                auto* metafile = dynamic_cast<CDMetafileComponent*>(made);
                ASSERT_NE(metafile, nullptr);
                EXPECT_FALSE(metafile->GetFrame().isEmpty());
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto data = std::make_unique<QMimeData>();
        row.fill(*data);
        QGuiApplication::clipboard()->setMimeData(data.release());
        view->SetPasteAnchor({ 200, 150 });

        EXPECT_EQ(editor->PasteAtAnchor(), CDController::PasteResult::Pasted);

        ASSERT_EQ(model->GetChildCount(), 1);
        EXPECT_EQ(TopLeft(0), QPoint(200, 150));
        row.check(Wrapped(model->GetChild(0)));
        EXPECT_EQ(UndoCount(), 1);
        EXPECT_TRUE(editor->UndoCommand());
        EXPECT_EQ(model->GetChildCount(), 0);
    }
}

// Each pasted component is first moved, and scaled down when it is larger, into the
// canvas; the anchor then moves the whole only as far as the canvas allows.
TEST_F(EditorClipboardTest, PastedPicturesLargerThanTheCanvasAreScaledIntoIt)
{
    const Common::Rect canvas = model->GetBounds();
    for (const QSize size : { QSize(2000, 1500), QSize(30, 3000), QSize(900, 40) }) {
        SCOPED_TRACE(testing::PrintToString(std::pair(size.width(), size.height())));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::green);
        auto data = std::make_unique<QMimeData>();
        data->setImageData(picture);
        QGuiApplication::clipboard()->setMimeData(data.release());
        view->SetPasteAnchor({ 10, 10 });

        ASSERT_EQ(editor->PasteAtAnchor(), CDController::PasteResult::Pasted);

        ASSERT_EQ(model->GetChildCount(), 1);
        const Common::Rect placed = model->GetChild(0)->GetBounds();
        EXPECT_GE(placed.left, canvas.left);
        EXPECT_GE(placed.top, canvas.top);
        EXPECT_LE(placed.right, canvas.right);
        EXPECT_LE(placed.bottom, canvas.bottom);
        EXPECT_GT(placed.Width(), 0);
        EXPECT_GT(placed.Height(), 0);
        EXPECT_TRUE(editor->UndoCommand());
    }
}

TEST_F(EditorClipboardTest, PasteTakesTheFirstKindItsOptionsAllow)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const auto text = [](QMimeData& d) { d.setText(QStringLiteral("words")); };
    const auto image = [&](QMimeData& d) { d.setImageData(picture); };
    const auto svg = [](QMimeData& d) { d.setData(kSvgMimeType, kSvg); };
    struct Row
    {
        const char* name;
        int textPaste;
        int metafile;
        std::vector<std::function<void(QMimeData&)>> fills;
        const std::type_info* made; // null: nothing is pasted
    };
    const Row rows[] = {
        { "text before an image and SVG", 1, 1, { text, image, svg }, &typeid(CDTextBlockComponent) },
        { "text paste off falls through to the image", 0, 1, { text, image, svg }, &typeid(CDImageComponent) },
        { "text paste off falls through to SVG", 0, 1, { text, svg }, &typeid(CDMetafileComponent) },
        { "an image before SVG", 1, 1, { image, svg }, &typeid(CDImageComponent) },
        { "SVG with the metafile option off", 1, 0, { svg }, nullptr },
        { "text alone with text paste off", 0, 1, { text }, nullptr },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto data = std::make_unique<QMimeData>();
        for (const auto& fill : row.fills)
            fill(*data);
        QGuiApplication::clipboard()->setMimeData(data.release());
        editor->SetTextPasteEnabled(row.textPaste);
        editor->SetMetafileEnabled(row.metafile);

        const CDController::PasteResult result = editor->PasteAtAnchor();

        if (row.made == nullptr) {
            EXPECT_EQ(result, CDController::PasteResult::Nothing);
            EXPECT_EQ(model->GetChildCount(), 0);
            EXPECT_EQ(UndoCount(), 0);
            continue;
        }
        EXPECT_EQ(result, CDController::PasteResult::Pasted);
        ASSERT_EQ(model->GetChildCount(), 1);
        CDComponent* made = Wrapped(model->GetChild(0));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*made), *row.made);
        EXPECT_TRUE(editor->UndoCommand());
    }
}

} // namespace
