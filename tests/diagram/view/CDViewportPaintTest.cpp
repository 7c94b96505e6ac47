#include "tests/diagram/view/ViewFixtures.h"

#include "diagram/components/CDPortComponent.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

using namespace Common;
using namespace viewtest;

namespace {

constexpr QRgb kDesk = qRgb(0x91, 0x99, 0xAE);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kGrey = qRgb(0xCC, 0xCC, 0xCC);

// A drawing of 200 x 100 units in the 400 x 300 view: desk to its right and below.
class CDViewportPaintTest : public ViewTest
{
protected:
    CDViewportPaintTest()
        : ViewTest(QSize(200, 100))
    { }

    int CountInColumn(const QImage& image, int x, int fromY, int toY, QRgb color)
    {
        int count = 0;
        for (int y = fromY; y < toY; ++y)
            count += image.pixel(x, y) == color ? 1 : 0;
        return count;
    }
    int CountInRow(const QImage& image, int y, int fromX, int toX, QRgb color)
    {
        int count = 0;
        for (int x = fromX; x < toX; ++x)
            count += image.pixel(x, y) == color ? 1 : 0;
        return count;
    }
};

// A port that offers one handle point, so that its symbol is drawn.
class PortWithHandle : public CDPortComponent
{
public:
    explicit PortWithHandle(QPoint at)
        : m_at(at)
    { }
    void GetHandles(std::vector<QPoint>* points, quint16 kind) const override
    {
        points->clear();
        if (kind <= 1)
            points->push_back(m_at);
    }

private:
    QPoint m_at;
};

TEST_F(CDViewportPaintTest, DeskAroundThePageColouredCanvas)
{
    view->SetGridlines(0);
    const QImage image = Paint();
    EXPECT_EQ(image.pixel(300, 50), kDesk);
    EXPECT_EQ(image.pixel(100, 200), kDesk);
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    EXPECT_EQ(image.pixel(199, 99), kWhite);
}

TEST_F(CDViewportPaintTest, TransparencyShowsTheLargeCheckerboardWhateverThePageColour)
{
    model->SetDWordValue(PROP_PAGE_COLOR, 0x000000FF);
    view->SetGridlines(0);
    view->SetTransparencyGrid(1);
    const QImage image = Paint();
    struct Probe
    {
        QPoint at;
        QRgb color;
    };
    // Squares of 4 pixels from the top-left corner, grey first.
    constexpr Probe kProbes[] = { { { 0, 0 }, kGrey }, { { 3, 3 }, kGrey }, { { 4, 0 }, kWhite }, { { 0, 4 }, kWhite },
        { { 4, 4 }, kGrey }, { { 8, 0 }, kGrey }, { { 197, 97 }, kWhite } };
    for (const Probe& p : kProbes) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.at.x()).arg(p.at.y()).toStdString());
        EXPECT_EQ(image.pixel(p.at), p.color);
    }
    EXPECT_EQ(image.pixel(300, 50), kDesk);
}

TEST_F(CDViewportPaintTest, PageBreaksAreDottedAtEveryPageWidth)
{
    view->SetGridlines(0);
    const QRgb red = Pixel(0x000000FF);
    view->SetPageSize(QSize(100, 60));
    QImage image = Paint();
    // A dotted line: some pixels of the column, not all of them.
    const int onBreak = CountInColumn(image, 100, 0, 100, red);
    EXPECT_GT(onBreak, 20);
    EXPECT_LT(onBreak, 100);
    EXPECT_EQ(CountInColumn(image, 99, 0, 60, red), 0); // above the horizontal break
    EXPECT_GT(CountInRow(image, 60, 0, 100, red), 20);
    EXPECT_EQ(CountInRow(image, 59, 0, 100, red), 0);

    struct Case
    {
        const char* name;
        QSize page;
        int boundaries;
    };
    const Case hidden[] = { { "no page width", { 0, 60 }, 1 }, { "no page height", { 100, 0 }, 1 },
        { "boundaries off", { 100, 60 }, 0 } };
    for (const Case& c : hidden) {
        SCOPED_TRACE(c.name);
        view->SetPageSize(c.page);
        view->SetPageBoundaries(c.boundaries);
        image = Paint();
        EXPECT_EQ(CountInColumn(image, 100, 0, 100, red), 0);
    }
}

TEST_F(CDViewportPaintTest, HandlesOfTheFocusAndOfTheOtherSelectedComponents)
{
    view->SetGridlines(0);
    CDComponent* other = Add(20, 20, 60, 40);
    CDComponent* focus = Add(110, 30, 60, 40);
    controller->selection = Of({ other, focus });
    const QImage image = Paint();
    struct Probe
    {
        const char* name;
        QPoint at;
        platform::gdi::COLORREF color;
    };
    constexpr Probe kProbes[] = {
        { "other's top-left square", { 22, 22 }, 0x00E0A372 },
        { "other's square outline", { 16, 20 }, 0x00404040 },
        { "focus's bottom-right square", { 168, 68 }, 0x0059BE71 },
        { "focus's square outline", { 174, 70 }, 0x00404040 },
        { "focus's middle-right square", { 170, 50 }, 0x0059BE71 },
    };
    for (const Probe& p : kProbes) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(image.pixel(p.at), Pixel(p.color));
    }
    // Just outside a square of half-size 4.
    EXPECT_NE(image.pixel(15, 20), Pixel(0x00404040));
}

TEST_F(CDViewportPaintTest, NoHandleSquaresWhileTheSnapPointToolIsOn)
{
    view->SetGridlines(0);
    CDComponent* focus = Add(110, 30, 60, 40);
    controller->selection = Of({ focus });
    for (int state : { 38, 39, 40 }) {
        SCOPED_TRACE(state);
        controller->state = state;
        EXPECT_NE(Paint().pixel(174, 70), Pixel(0x00404040));
    }
    controller->state = 41;
    EXPECT_EQ(Paint().pixel(174, 70), Pixel(0x00404040));
}

TEST_F(CDViewportPaintTest, AComponentInsideAGroupShowsOnlyItsOutline)
{
    view->SetGridlines(0);
    CDComponent* group = Add(20, 20, 120, 70);
    SmartPtr<CDComponent> child = MakeRect(40, 30, 40, 30);
    ASSERT_TRUE(group->AppendChild(child.Get()));
    controller->selection = Of({ group, child.Get() });
    const QImage image = Paint();
    // The group, top-level and not the focus, has its squares; its child, the focus, a
    // dotted outline through its handle points and no squares.
    EXPECT_EQ(image.pixel(16, 20), Pixel(0x00404040));
    EXPECT_GT(CountInRow(image, 30, 44, 76, Pixel(0x0059BE71)), 3);
    EXPECT_NE(image.pixel(36, 30), Pixel(0x00404040));
    EXPECT_NE(image.pixel(42, 32), Pixel(0x0059BE71));
}

TEST_F(CDViewportPaintTest, ControlRectangleEditingShowsItsOwnHandles)
{
    view->SetGridlines(0);
    CDComponent* image = Add(20, 20, 120, 70);
    image->BeginControlHandleMode();
    image->SetControlRect(30, 30, 90, 70);
    controller->selection = Of({ image });
    controller->ctrlRect = image;
    const QImage painted = Paint();
    EXPECT_EQ(painted.pixel(32, 32), Pixel(0x002829DA));
    EXPECT_EQ(painted.pixel(26, 30), Pixel(0x00404040));
    // The bounds' own handles are gone while the control rectangle is edited.
    EXPECT_NE(painted.pixel(16, 20), Pixel(0x00404040));

    int index = -1;
    quint16 kind = 0;
    EXPECT_EQ(view->HitTestHandle({ 90, 70 }, &index, &kind), image);
    EXPECT_EQ(kind, CDComponent::HANDLE_KIND_CONTROL_RECT);
    EXPECT_EQ(index, 4);
}

TEST_F(CDViewportPaintTest, SelectedPortShowsItsSymbol)
{
    view->SetGridlines(0);
    SmartPtr<CDComponent> port(new PortWithHandle({ 50, 40 }));
    controller->selection = Of({ port.Get() });
    const QImage image = Paint();
    const QRgb green = Pixel(0x0059BE71);
    const char* const kRows[] = { ".###.", "#.#.#", "##.##", "#.#.#", ".###." };
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(x).arg(y).toStdString());
            EXPECT_EQ(image.pixel(50 + x, 40 + y) == green, kRows[y][x] == '#');
        }
    }
}

TEST_F(CDViewportPaintTest, LinkTargetOutlineDrawnTwiceLeavesTheBytes)
{
    view->SetGridlines(0);
    const QImage before = Paint();
    QImage image = before;
    platform::gdi::GdiDc dc(&image);
    CGraphicsContext context(&dc);
    const Rect outline { 30, 20, 90, 70 };
    CDViewport::DrawLinkTargetOutline(&context, outline);
    EXPECT_NE(image, before);
    EXPECT_NE(image.pixel(30, 45), before.pixel(30, 45));
    CDViewport::DrawLinkTargetOutline(&context, outline);
    EXPECT_EQ(image, before);
}

TEST_F(CDViewportPaintTest, LinkTargetFeedbackTwiceTakesTheOutlineBack)
{
    view->SetGridlines(0);
    CDComponent* target = Add(40, 30, 50, 30);
    const QImage plain = Paint();
    const auto withOverlay = [&] {
        QImage image = Paint();
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        view->DrawFeedbackOverlay(&context);
        return image;
    };
    view->DrawLinkTargetFeedback(target);
    const QImage shown = withOverlay();
    EXPECT_NE(shown, plain);
    // The outline lies 4 pixels left of the target's region and 5 right of it.
    const Rect region = target->GetRegionBounds();
    EXPECT_NE(shown.pixel(region.left - 4, (region.top + region.bottom) / 2),
        plain.pixel(region.left - 4, (region.top + region.bottom) / 2));
    view->DrawLinkTargetFeedback(target);
    EXPECT_EQ(withOverlay(), plain);
}

TEST_F(CDViewportPaintTest, GridShadesFollowTheInchCandidates)
{
    const QImage image = Paint();
    const platform::gdi::COLORREF base = CDViewport::kDefaultGridColor;
    const QRgb level0 = Pixel(AdjustThemeColorLightness(base, -10, nullptr));
    const QRgb level2 = Pixel(AdjustThemeColorLightness(base, -3, nullptr));
    const QRgb level3 = Pixel(base);
    // At 96 units an inch: 1 inch, 1/2, 1/4 and 1/8 apart; 1/16 (6 pixels) is too dense.
    struct Probe
    {
        const char* name;
        int x;
        QRgb color;
    };
    const Probe probes[] = {
        { "one inch", 96, level0 },
        { "two inches", 192, level0 },
        { "half inch", 48, level2 },
        { "quarter inch", 24, level3 },
        { "eighth inch", 12, level3 },
        { "eighth inch further on", 180, level3 },
        { "sixteenth inch", 6, kWhite },
        { "between lines", 50, kWhite },
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(image.pixel(p.x, 50), p.color);
    }
    // The inch row is as dark as the inch column.
    EXPECT_EQ(image.pixel(50, 96), level0);
    // Lines end where the page ends: the last point of a line is not drawn.
    EXPECT_EQ(image.pixel(96, 100), kDesk);
    EXPECT_EQ(image.pixel(200, 48), kDesk);
}

TEST_F(CDViewportPaintTest, NoGridWhenItIsOffOrBelowTheThreshold)
{
    view->SetGridlines(0);
    EXPECT_EQ(Paint().pixel(96, 50), kWhite);
    view->SetGridlines(1);
    view->SetGridZoomThreshold(150);
    EXPECT_EQ(Paint().pixel(96, 50), kWhite);
}

} // namespace
