#include "diagram/components/CDBspTree.h"

#include "diagram/components/CDComponent.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

using Common::CCArray_T;
using Common::Rect;

namespace {

// Sets the bounds to exactly these numbers, backwards ones included, as a region rebuild
// would leave them, but without one.
void PlaceAt(CDComponent* component, const Rect& bounds)
{
    // Sized at the origin first: setting the size reads the old one, which overflows int
    // between a far origin and the old right edge.
    component->SetOrigin(0, 0);
    component->SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
    component->OffsetBy(bounds.left, bounds.top);
}

// A component whose text reaches beyond its bounds.
class TextComponent : public CDComponent
{
public:
    explicit TextComponent(const Rect& text)
        : m_text(text)
    { }
    [[nodiscard]] Rect GetTextBounds() const override { return m_text; }

private:
    Rect m_text;
};

// The components of a test, alive until the test ends unless it drops them.
class Components
{
public:
    CDComponent* Add(const Rect& bounds)
    {
        auto* component = new CDComponent;
        PlaceAt(component, bounds);
        m_held.emplace_back(component);
        return component;
    }

    // Releases the last reference: the component dies here.
    void Drop(CDComponent* component)
    {
        std::erase_if(m_held, [component](const SmartPtr<CDComponent>& held) { return held.Get() == component; });
    }

    [[nodiscard]] std::vector<CDComponent*> All() const
    {
        std::vector<CDComponent*> all;
        for (const SmartPtr<CDComponent>& held : m_held)
            all.push_back(held.Get());
        return all;
    }

private:
    std::vector<SmartPtr<CDComponent>> m_held;
};

Rect Normalised(Rect r)
{
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    return r;
}

// The brute-force answers: every component tested, edges included.
bool Contains(const Rect& bounds, int x, int y)
{
    const Rect r = Normalised(bounds);
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

bool Meets(const Rect& bounds, const Rect& area)
{
    const Rect a = Normalised(bounds);
    const Rect b = Normalised(area);
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Encloses(const Rect& area, const Rect& bounds)
{
    const Rect a = Normalised(area);
    const Rect b = Normalised(bounds);
    return a.left <= b.left && b.right <= a.right && a.top <= b.top && b.bottom <= a.bottom;
}

template <class Test> std::set<CDComponent*> Scan(const std::vector<CDComponent*>& components, Test test)
{
    std::set<CDComponent*> found;
    for (CDComponent* component : components) {
        if (test(component->GetBounds()))
            found.insert(component);
    }
    return found;
}

std::set<CDComponent*> AsSet(const CCArray_T<CDComponent*>& collection)
{
    return { collection.Items().begin(), collection.Items().end() };
}

std::set<CDComponent*> FindAt(const CDBspTree& tree, int tolerance, int x, int y)
{
    CCArray_T<CDComponent*> found;
    tree.Find(&found, tolerance, x, y);
    EXPECT_EQ(AsSet(found).size(), size_t(found.GetSize())) << "a component answered twice";
    return AsSet(found);
}

std::set<CDComponent*> InRect(const CDBspTree& tree, const Rect& rect)
{
    BspResultSet results;
    tree.GetRoot()->QueryRect(&results, rect);
    return { results.begin(), results.end() };
}

std::set<CDComponent*> Enclosed(const CDBspTree& tree, const Rect& rect)
{
    BspResultSet results;
    tree.GetRoot()->QueryEnclosed(&results, rect);
    return { results.begin(), results.end() };
}

struct Placed
{
    const CDBspNode* node;
    CDBspRect entry;
};

void Walk(const CDBspNode* node, std::vector<Placed>* placed)
{
    if (node == nullptr)
        return;
    for (const CDBspRect& entry : node->GetEntries().Items())
        placed->push_back({ node, entry });
    Walk(node->GetLowChild(), placed);
    Walk(node->GetHighChild(), placed);
}

std::vector<Placed> EntriesOf(const CDBspTree& tree, const CDComponent* component)
{
    std::vector<Placed> all;
    Walk(tree.GetRoot(), &all);
    std::erase_if(all, [component](const Placed& p) { return p.entry.component != component; });
    return all;
}

bool IsLeafCell(const CDBspNode* node, int minCell)
{
    const Rect& r = node->GetRect();
    return qint64(r.right) - r.left < minCell && qint64(r.bottom) - r.top < minCell;
}

// The shape the insertion rule leaves: an inner node keeps only entries with no extent on
// its line, a leaf cell has no children, and no node but the root is empty.
void ExpectWellFormed(const CDBspNode* node, int minCell, bool isRoot)
{
    const bool leaf = IsLeafCell(node, minCell);
    if (leaf) {
        EXPECT_EQ(node->GetLowChild(), nullptr);
        EXPECT_EQ(node->GetHighChild(), nullptr);
    } else {
        for (const CDBspRect& entry : node->GetEntries().Items())
            EXPECT_EQ(node->Classify(entry.rect), BspSide::OnLine);
    }
    if (!isRoot) {
        EXPECT_TRUE(!node->GetEntries().IsEmpty() || node->GetLowChild() || node->GetHighChild());
    }
    for (const CDBspNode* child : { node->GetLowChild(), node->GetHighChild() }) {
        if (child != nullptr)
            ExpectWellFormed(child, minCell, false);
    }
}

constexpr Rect kCanvas { 0, 0, 1000, 600 };

// An index over the canvas kCanvas, 1000 x 600: its root splits at x = 500.
class CDBspTreeTest : public testing::Test
{
protected:
    CDBspTreeTest() { m_tree.Init(10, kCanvas); }

    // A component with these bounds, entered in the index.
    CDComponent* Indexed(const Rect& bounds)
    {
        CDComponent* component = m_components.Add(bounds);
        m_tree.AddComponent(component);
        return component;
    }

    Components m_components;
    CDBspTree m_tree;
};

struct InitCase
{
    const char* name;
    float percent;
    Rect rect;
    int minCell;
    Rect root;
};

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

const InitCase kInitCases[] = {
    { "a tenth of 600", 10, kCanvas, 60, kCanvas },
    { "computed 2 stays 2", 10, { 0, 0, 20, 20 }, 2, { 0, 0, 20, 20 } },
    { "2.5 rounds up to 3", 10, { 0, 0, 25, 25 }, 3, { 0, 0, 25, 25 } },
    { "2.4 rounds to 2", 10, { 0, 0, 24, 24 }, 2, { 0, 0, 24, 24 } },
    { "3 stays 3", 10, { 0, 0, 30, 30 }, 3, { 0, 0, 30, 30 } },
    { "the smaller side counts", 10, { 0, 0, 50, 2000 }, 5, { 0, 0, 50, 2000 } },
    { "backwards canvas", 10, { 1000, 600, 0, 0 }, 60, kCanvas },
    { "moved canvas", 10, { -400, 300, 600, 900 }, 60, { -400, 300, 600, 900 } },
    { "zero percent", 0, kCanvas, 2, kCanvas },
    { "negative percent", -10, kCanvas, 2, kCanvas },
    { "not a number", std::nanf(""), kCanvas, 2, kCanvas },
    { "empty canvas", 10, { 7, 7, 7, 7 }, 2, { 7, 7, 7, 7 } },
    { "the whole int range", 50, { kMin, kMin, kMax, kMax }, kMax, { kMin, kMin, kMax, kMax } },
};

TEST_F(CDBspTreeTest, InitTakesTheMinimumCellFromTheSmallerSide)
{
    for (const InitCase& c : kInitCases) {
        SCOPED_TRACE(c.name);
        CDBspTree tree;
        EXPECT_EQ(tree.Init(c.percent, c.rect), 1);
        EXPECT_EQ(tree.GetMinCellSize(), c.minCell);
        ASSERT_NE(tree.GetRoot(), nullptr);
        EXPECT_EQ(tree.GetRoot()->GetRect(), c.root);
        EXPECT_TRUE(tree.GetRoot()->GetEntries().IsEmpty());
    }
}

TEST_F(CDBspTreeTest, WithoutInitEveryOperationDoesNothing)
{
    Components components;
    CDComponent* box = components.Add({ 10, 10, 20, 20 });
    CDBspTree tree;
    tree.AddComponent(box);
    CCArray_T<CDComponent*> list;
    list.Add(box);
    tree.AddComponents(list);
    tree.RemoveComponent(box);
    CCArray_T<CDComponent*> found;
    found.Add(box);
    tree.Find(&found, 0, 15, 15);
    tree.Find(&found, 5, 15, 15);
    EXPECT_EQ(tree.GetRoot(), nullptr);
    EXPECT_EQ(AsSet(found), std::set<CDComponent*> { box });
}

// A child array may hold empty cells (an insertion past its end leaves them).
TEST_F(CDBspTreeTest, AddingSkipsEmptyCells)
{
    CDComponent* box = m_components.Add({ 10, 10, 20, 20 });
    CCArray_T<CDComponent*> list;
    list.InsertAt(2, box);
    CDComponent::Children children;
    children.InsertAt(1, box);
    m_tree.AddComponent(nullptr);
    m_tree.AddComponents(list);
    m_tree.AddComponents(children);
    std::vector<Placed> all;
    Walk(m_tree.GetRoot(), &all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].entry, (CDBspRect { { 10, 10, 20, 20 }, box }));
    EXPECT_EQ(all[1].entry, (CDBspRect { { 10, 10, 20, 20 }, box }));
    m_tree.RemoveComponent(box);
    EXPECT_EQ(m_tree.GetRoot()->GetLowChild(), nullptr);
}

TEST_F(CDBspTreeTest, StraddlingComponentIsStoredOnBothSidesAndFoundOnce)
{
    CDComponent* across = Indexed({ 400, 100, 600, 200 });
    CDComponent* backwards = Indexed({ 600, 400, 400, 300 });

    for (CDComponent* component : { across, backwards }) {
        bool low = false;
        bool high = false;
        for (const Placed& piece : EntriesOf(m_tree, component)) {
            const Rect r = Normalised(piece.entry.rect);
            EXPECT_TRUE(r.right <= 500 || r.left >= 500) << "a piece still crosses the root's line";
            low = low || r.right <= 500;
            high = high || r.left >= 500;
        }
        EXPECT_TRUE(low && high);
    }
    EXPECT_EQ(FindAt(m_tree, 0, 450, 150), std::set<CDComponent*> { across });
    EXPECT_EQ(FindAt(m_tree, 0, 550, 150), std::set<CDComponent*> { across });
    EXPECT_EQ(FindAt(m_tree, 0, 450, 350), std::set<CDComponent*> { backwards });
    EXPECT_EQ(FindAt(m_tree, 0, 550, 350), std::set<CDComponent*> { backwards });
    EXPECT_EQ(FindAt(m_tree, 0, 500, 200), std::set<CDComponent*> { across });
    CCArray_T<CDComponent*> all;
    BspResultSet results;
    m_tree.GetRoot()->QueryRect(&results, kCanvas);
    CDBspTree::CopyResults(results, &all);
    EXPECT_EQ(all.GetSize(), 2);
    EXPECT_EQ(AsSet(all), (std::set<CDComponent*> { across, backwards }));
}

// The root splits at x = 500; its low half (500 x 600) at y = 300; that quarter
// (500 x 300) at x = 250.
TEST_F(CDBspTreeTest, EntryWithNoExtentOnALineStaysInThatInnerNode)
{
    CDComponent* onRootLine = Indexed({ 500, 100, 500, 200 });
    CDComponent* pointOnRootLine = Indexed({ 500, 450, 500, 450 });
    CDComponent* onDeeperLine = Indexed({ 250, 10, 250, 20 });

    const CDBspNode* root = m_tree.GetRoot();
    ASSERT_EQ(root->GetEntries().GetSize(), 2);
    EXPECT_EQ(root->GetEntries()[0].component, onRootLine);
    EXPECT_EQ(root->GetEntries()[1].component, pointOnRootLine);
    const std::vector<Placed> deeper = EntriesOf(m_tree, onDeeperLine);
    ASSERT_EQ(deeper.size(), 1u);
    EXPECT_EQ(deeper[0].node->GetRect(), (Rect { 0, 0, 500, 300 }));
    EXPECT_EQ(deeper[0].entry.rect, (Rect { 250, 10, 250, 20 }));
    EXPECT_EQ(FindAt(m_tree, 0, 500, 150), std::set<CDComponent*> { onRootLine });
    EXPECT_EQ(FindAt(m_tree, 0, 250, 15), std::set<CDComponent*> { onDeeperLine });
}

TEST_F(CDBspTreeTest, FindWithoutToleranceOnASharedEdgeAnswersBoth)
{
    CDComponent* left = m_components.Add({ 100, 100, 200, 200 });
    CDComponent* right = m_components.Add({ 200, 100, 300, 200 });
    // These two share the root's line.
    CDComponent* beforeLine = m_components.Add({ 400, 300, 500, 400 });
    CDComponent* afterLine = m_components.Add({ 500, 300, 600, 400 });
    CCArray_T<CDComponent*> all;
    for (CDComponent* component : m_components.All())
        all.Add(component);
    m_tree.AddComponents(all);

    EXPECT_EQ(FindAt(m_tree, 0, 200, 150), (std::set<CDComponent*> { left, right }));
    EXPECT_EQ(FindAt(m_tree, 0, 200, 100), (std::set<CDComponent*> { left, right }));
    EXPECT_EQ(FindAt(m_tree, 0, 500, 350), (std::set<CDComponent*> { beforeLine, afterLine }));
    EXPECT_EQ(FindAt(m_tree, 0, 150, 150), std::set<CDComponent*> { left });
    EXPECT_EQ(FindAt(m_tree, 0, 150, 201), std::set<CDComponent*> {});
}

struct ToleranceCase
{
    const char* name;
    int tolerance;
    int x;
    int y;
    bool found;
};

// A box 100..200 x 100..200, and the square of half-side t around the point: touching
// counts on every side alike.
constexpr ToleranceCase kToleranceCases[] = {
    { "5 right of the right edge", 5, 205, 150, true },
    { "5 left of the left edge", 5, 95, 150, true },
    { "5 above the top edge", 5, 150, 95, true },
    { "5 below the bottom edge", 5, 150, 205, true },
    { "diagonally off a corner", 5, 205, 205, true },
    { "6 right of the right edge", 5, 206, 150, false },
    { "6 left of the left edge", 5, 94, 150, false },
    { "inside", 5, 150, 150, true },
};

TEST_F(CDBspTreeTest, ToleranceSquareFindsWhatItTouchesOnEverySide)
{
    CDComponent* box = Indexed({ 100, 100, 200, 200 });
    for (const ToleranceCase& c : kToleranceCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindAt(m_tree, c.tolerance, c.x, c.y).contains(box), c.found);
    }
}

// A query rectangle that only reaches a split line still meets what starts on the other
// side of it, and one with no extent on the line meets what lies on either side.
TEST_F(CDBspTreeTest, RectangleEndingOnALineMeetsWhatStartsThere)
{
    CDComponent* before = Indexed({ 400, 100, 500, 200 });
    CDComponent* after = Indexed({ 500, 100, 600, 200 });

    EXPECT_EQ(InRect(m_tree, { 450, 150, 500, 160 }), (std::set<CDComponent*> { before, after }));
    EXPECT_EQ(InRect(m_tree, { 550, 150, 500, 160 }), (std::set<CDComponent*> { before, after }));
    EXPECT_EQ(InRect(m_tree, { 500, 150, 500, 150 }), (std::set<CDComponent*> { before, after }));
    EXPECT_EQ(FindAt(m_tree, 5, 495, 150), (std::set<CDComponent*> { before, after }));
    EXPECT_EQ(FindAt(m_tree, 5, 394, 150), std::set<CDComponent*> {});
}

TEST_F(CDBspTreeTest, EnclosedLeavesOutOverhangingText)
{
    CDComponent* plain = Indexed({ 300, 100, 400, 150 });
    SmartPtr<CDComponent> labelled(new TextComponent({ 90, 100, 210, 150 }));
    PlaceAt(labelled.Get(), { 100, 100, 200, 150 });
    m_tree.AddComponent(labelled.Get());

    EXPECT_EQ(Enclosed(m_tree, { 95, 95, 205, 155 }), std::set<CDComponent*> {});
    EXPECT_EQ(Enclosed(m_tree, { 90, 100, 210, 150 }), std::set<CDComponent*> { labelled.Get() });
    EXPECT_EQ(Enclosed(m_tree, { 410, 160, 80, 90 }), (std::set<CDComponent*> { labelled.Get(), plain }));
    EXPECT_EQ(Enclosed(m_tree, { 300, 100, 399, 150 }), std::set<CDComponent*> {});
    m_tree.RemoveComponent(labelled.Get());
}

// Removing the wide one leaves the same cells and entries as indexing the small one alone.
TEST_F(CDBspTreeTest, RemovalDeletesEveryPieceAndPrunesEmptyChildren)
{
    CDComponent* wide = Indexed({ -50, 20, 1050, 580 });
    CDComponent* small = m_components.Add({ 20, 20, 30, 30 });
    ASSERT_GT(EntriesOf(m_tree, wide).size(), 100u);
    m_tree.RemoveComponent(wide);
    EXPECT_TRUE(m_tree.GetRoot()->GetEntries().IsEmpty());
    EXPECT_EQ(m_tree.GetRoot()->GetLowChild(), nullptr);
    EXPECT_EQ(m_tree.GetRoot()->GetHighChild(), nullptr);

    CDBspTree alone;
    alone.Init(10, kCanvas);
    alone.AddComponent(small);
    m_tree.AddComponent(small);
    m_tree.AddComponent(wide);
    m_tree.RemoveComponent(wide);
    std::vector<Placed> left;
    std::vector<Placed> expected;
    Walk(m_tree.GetRoot(), &left);
    Walk(alone.GetRoot(), &expected);
    ASSERT_EQ(left.size(), expected.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].node->GetRect(), expected[i].node->GetRect());
        EXPECT_EQ(left[i].entry, expected[i].entry);
    }
    ExpectWellFormed(m_tree.GetRoot(), m_tree.GetMinCellSize(), true);
}

// A parent's bounds follow its children without the index being told, so removal cannot
// go by the present bounds.
TEST_F(CDBspTreeTest, RemovalFindsEntriesAfterTheBoundsChanged)
{
    CDComponent* moved = Indexed({ 400, 100, 600, 200 });
    m_tree.AddComponent(moved);
    PlaceAt(moved, { 10, 500, 20, 510 });
    m_tree.RemoveComponent(moved);
    EXPECT_TRUE(EntriesOf(m_tree, moved).empty());
    EXPECT_EQ(m_tree.GetRoot()->GetLowChild(), nullptr);
    EXPECT_EQ(m_tree.GetRoot()->GetHighChild(), nullptr);
    m_components.Drop(moved);
    EXPECT_EQ(FindAt(m_tree, 0, 450, 150), std::set<CDComponent*> {});
    EXPECT_EQ(FindAt(m_tree, 5, 15, 505), std::set<CDComponent*> {});
}

// A tolerance square around a point near the int limits reaches past them.
TEST_F(CDBspTreeTest, FindNearTheIntLimitsStaysDefined)
{
    CDComponent* high = m_components.Add({ kMax - 20, kMax - 20, kMax, kMax });
    CDComponent* low = m_components.Add({ kMin, kMin, kMin + 20, kMin + 20 });
    m_tree.Init(10, { kMin, kMin, kMax, kMax });
    m_tree.AddComponent(high);
    m_tree.AddComponent(low);
    EXPECT_EQ(FindAt(m_tree, 10, kMax, kMax), std::set<CDComponent*> { high });
    EXPECT_EQ(FindAt(m_tree, kMax, kMin + 30, kMin + 30), std::set<CDComponent*> { low });
    EXPECT_EQ(FindAt(m_tree, 0, kMin, kMin), std::set<CDComponent*> { low });
    EXPECT_EQ(InRect(m_tree, { kMax, kMin, kMin, kMax }), (std::set<CDComponent*> { high, low }));
}

TEST_F(CDBspTreeTest, InitDropsTheEntriesOfTheOldCanvas)
{
    CDComponent* box = Indexed({ 100, 100, 200, 200 });
    m_tree.Init(10, { 50, 50, 350, 250 });
    EXPECT_EQ(m_tree.GetMinCellSize(), 20);
    EXPECT_TRUE(EntriesOf(m_tree, box).empty());
    EXPECT_EQ(FindAt(m_tree, 0, 150, 150), std::set<CDComponent*> {});
    m_tree.RemoveComponent(box);
    m_tree.AddComponent(box);
    EXPECT_EQ(FindAt(m_tree, 0, 150, 150), std::set<CDComponent*> { box });
}

// Random rectangles of every sort, against a scan of all of them: boxes on and off the
// canvas, corners on split lines (multiples of 25 hit most of them), no width or height,
// backwards, and large ones cut at many lines.
class RandomRects
{
public:
    explicit RandomRects(unsigned seed)
        : m_random(seed)
    { }

    int Coordinate(int low, int high)
    {
        const int value = std::uniform_int_distribution<int>(low, high)(m_random);
        return Chance(30) ? value / 25 * 25 : value;
    }

    Rect Next(const Rect& canvas)
    {
        const int spanX = canvas.right - canvas.left;
        const int spanY = canvas.bottom - canvas.top;
        const int kind = Percent();
        int x = Coordinate(canvas.left - spanX / 8, canvas.right + spanX / 8);
        int y = Coordinate(canvas.top - spanY / 8, canvas.bottom + spanY / 8);
        if (kind < 5) {
            x = Coordinate(canvas.left - 5000, canvas.right + 5000);
            y = Coordinate(canvas.top - 5000, canvas.bottom + 5000);
        }
        int width = Coordinate(0, 80);
        int height = Coordinate(0, 80);
        if (kind >= 5 && kind < 15)
            width = Coordinate(0, spanX);
        if (kind >= 10 && kind < 20)
            height = Coordinate(0, spanY);
        if (kind >= 20 && kind < 27)
            width = 0;
        if (kind >= 24 && kind < 30)
            height = 0;
        Rect r { x, y, x + width, y + height };
        if (Chance(15))
            std::swap(r.left, r.right);
        if (Chance(15))
            std::swap(r.top, r.bottom);
        return r;
    }

    bool Chance(int percent) { return Percent() < percent; }
    int Percent() { return std::uniform_int_distribution<int>(0, 99)(m_random); }
    size_t Index(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }

private:
    std::mt19937 m_random;
};

void ExpectAgreesWithAScan(
    const CDBspTree& tree, const std::vector<CDComponent*>& live, RandomRects& random, const Rect& canvas)
{
    ExpectWellFormed(tree.GetRoot(), tree.GetMinCellSize(), true);
    std::set<const CDComponent*> stored;
    std::vector<Placed> all;
    Walk(tree.GetRoot(), &all);
    for (const Placed& p : all)
        stored.insert(p.entry.component);
    EXPECT_EQ(stored, (std::set<const CDComponent*> { live.begin(), live.end() })) << "stale or missing entries";

    for (int i = 0; i < 400; ++i) {
        // Points at corners of stored rectangles, on lines and anywhere else.
        const Rect corner
            = live.empty() || random.Chance(50) ? random.Next(canvas) : live[random.Index(live.size())]->GetBounds();
        const int x = random.Chance(50) ? corner.left : corner.right;
        const int y = random.Chance(50) ? corner.top : corner.bottom;
        SCOPED_TRACE(testing::Message() << "point " << x << ", " << y);
        EXPECT_EQ(FindAt(tree, 0, x, y), Scan(live, [&](const Rect& b) { return Contains(b, x, y); }));
        const int t = 1 + int(random.Index(30));
        const Rect square { x - t, y - t, x + t, y + t };
        EXPECT_EQ(FindAt(tree, t, x, y), Scan(live, [&](const Rect& b) { return Meets(b, square); }));
    }
    for (int i = 0; i < 400; ++i) {
        const Rect area = random.Next(canvas);
        SCOPED_TRACE(testing::Message() << "area " << area.left << ", " << area.top << ", " << area.right << ", "
                                        << area.bottom);
        EXPECT_EQ(InRect(tree, area), Scan(live, [&](const Rect& b) { return Meets(b, area); }));
        EXPECT_EQ(Enclosed(tree, area), Scan(live, [&](const Rect& b) { return Encloses(area, b); }));
    }
}

TEST_F(CDBspTreeTest, QueriesAgreeWithAScanThroughAddsMovesRemovalsAndNewCanvases)
{
    RandomRects random(20261217);
    Components components;
    CCArray_T<CDComponent*> first;
    for (int i = 0; i < 3000; ++i)
        first.Add(components.Add(random.Next(kCanvas)));
    CDBspTree tree;
    tree.Init(10, kCanvas);
    tree.AddComponents(first);
    {
        SCOPED_TRACE("filled");
        ExpectAgreesWithAScan(tree, components.All(), random, kCanvas);
    }

    for (int step = 0; step < 3000; ++step) {
        std::vector<CDComponent*> live = components.All();
        CDComponent* picked = live[random.Index(live.size())];
        const int action = random.Percent();
        if (action < 40) {
            // Moved the way a region rebuild does it: out, new bounds, back in.
            tree.RemoveComponent(picked);
            PlaceAt(picked, random.Next(kCanvas));
            tree.AddComponent(picked);
        } else if (action < 55) {
            // Moved first and only then taken out, as a parent's bounds are.
            PlaceAt(picked, random.Next(kCanvas));
            tree.RemoveComponent(picked);
            tree.AddComponent(picked);
        } else if (action < 80) {
            tree.RemoveComponent(picked);
            components.Drop(picked);
        } else {
            tree.AddComponent(components.Add(random.Next(kCanvas)));
        }
    }
    {
        SCOPED_TRACE("after churn");
        ExpectAgreesWithAScan(tree, components.All(), random, kCanvas);
    }

    for (const Rect& canvas : { Rect { -700, 250, 300, 850 }, Rect { 0, 0, 2400, 300 }, Rect { 0, 0, 1, 1000 },
             Rect { 100, 100, 100, 100 } }) {
        SCOPED_TRACE(testing::Message() << "canvas " << canvas.left << ", " << canvas.top << ", " << canvas.right
                                        << ", " << canvas.bottom);
        tree.Init(10, canvas);
        CCArray_T<SmartPtr<CDComponent>> again;
        for (CDComponent* component : components.All())
            again.Add(component);
        tree.AddComponents(again);
        ExpectAgreesWithAScan(tree, components.All(), random, canvas);
        for (CDComponent* component : components.All())
            tree.RemoveComponent(component);
        EXPECT_TRUE(tree.GetRoot()->GetEntries().IsEmpty());
        EXPECT_EQ(tree.GetRoot()->GetLowChild(), nullptr);
        EXPECT_EQ(tree.GetRoot()->GetHighChild(), nullptr);
    }
}

} // namespace
