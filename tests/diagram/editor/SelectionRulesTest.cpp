#include "diagram/editor/ClickSelection.h"
#include "diagram/editor/SegmentFoot.h"

#include "tests/diagram/components/BoxComponent.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using componenttest::BoxComponent;

namespace {

// Components a to d, named by letters in the rows.
class ClickSelectionTest : public ::testing::Test
{
protected:
    Common::CCArray_T<CDComponent*> Make(const std::string& letters)
    {
        Common::CCArray_T<CDComponent*> out;
        for (const char letter : letters)
            out.Add(boxes[size_t(letter - 'a')].Get());
        return out;
    }

    std::string Letters(const Common::CCArray_T<CDComponent*>& components)
    {
        std::string out;
        for (CDComponent* component : components.Items()) {
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].Get() == component)
                    out += char('a' + i);
            }
        }
        return out;
    }

    std::array<SmartPtr<CDComponent>, 4> boxes { new BoxComponent(0, 0, 1, 1), new BoxComponent(0, 0, 1, 1),
        new BoxComponent(0, 0, 1, 1), new BoxComponent(0, 0, 1, 1) };
};

TEST_F(ClickSelectionTest, ShiftCtrlAndRightButtonRows)
{
    struct Row
    {
        const char* name;
        const char* before;
        char clicked;
        bool shift, ctrl, right;
        const char* after;
        const char* changed;
        bool taken, deferred, removed;
    };
    const Row rows[] = {
        { "empty selection", "", 'a', false, false, false, "a", "a", false, false, false },
        { "unselected with Shift is appended", "ab", 'c', true, false, false, "abc", "bc", false, false, false },
        { "unselected with Ctrl is appended", "ab", 'c', false, true, false, "abc", "bc", false, false, false },
        { "unselected alone replaces the selection", "ab", 'c', false, false, false, "c", "abc", false, false, false },
        { "right click on unselected replaces too", "ab", 'c', false, false, true, "c", "abc", false, false, false },
        { "selected with Ctrl moves to the end", "abc", 'a', false, true, false, "bca", "ca", false, false, false },
        { "last with Ctrl changes nothing", "ab", 'b', false, true, false, "ab", "", false, false, false },
        { "Ctrl wins over Shift on a selected one", "ab", 'a', true, true, false, "ba", "ba", false, false, false },
        { "right click on selected is taken unchanged", "ab", 'a', false, false, true, "ab", "", true, false, false },
        { "right click with Shift on selected is taken", "ab", 'a', true, false, true, "ab", "", true, false, false },
        { "Shift on the last removes it and the new last changes", "abc", 'c', true, false, false, "ab", "cb", false,
            false, true },
        { "Shift on a middle one removes only it", "abc", 'b', true, false, false, "ac", "b", false, false, true },
        { "Shift on the only one empties the selection", "a", 'a', true, false, false, "", "a", false, false, true },
        { "plain click on selected defers", "ab", 'a', false, false, false, "ab", "", false, true, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Common::CCArray_T<CDComponent*> selection = Make(row.before);
        const ClickSelectionResult result
            = ApplyClickToSelection(selection, boxes[size_t(row.clicked - 'a')].Get(), row.shift, row.ctrl, row.right);
        EXPECT_EQ(Letters(selection), row.after);
        EXPECT_EQ(Letters(result.changed), row.changed);
        EXPECT_EQ(result.taken, row.taken);
        EXPECT_EQ(result.deferSingleSelect, row.deferred);
        EXPECT_EQ(result.removed, row.removed);
    }
}

TEST(SegmentFootTest, FootOfThePerpendicularRoundsHalvesAwayFromZero)
{
    struct Row
    {
        const char* name;
        QPoint start, end, point, foot;
    };
    const Row rows[] = {
        { "horizontal", { 0, 0 }, { 10, 0 }, { 3, 5 }, { 3, 0 } },
        { "diagonal at a half rounds up", { 0, 0 }, { 1, 1 }, { 1, 0 }, { 1, 1 } },
        { "negative half rounds down", { 0, 0 }, { -1, -1 }, { -1, 0 }, { -1, -1 } },
        { "below a half", { 0, 0 }, { 3, 0 }, { 1, 7 }, { 1, 0 } },
        { "past the end stays on the line", { 0, 0 }, { 10, 0 }, { 15, 2 }, { 15, 0 } },
        { "slanted", { 0, 0 }, { 4, 2 }, { 1, 3 }, { 2, 1 } },
        { "no length gives the start", { 5, 5 }, { 5, 5 }, { 9, 9 }, { 5, 5 } },
        { "far apart without overflow", { -2000000000, 0 }, { 2000000000, 0 }, { 7, 2000000000 }, { 7, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FootOnSegment(row.start, row.end, row.point), row.foot);
    }
}

} // namespace
