#include "diagram/core/CCArray_T.h"
#include "diagram/core/CCStack_T.h"
#include "diagram/core/Iterator_T.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Common;

namespace {

TEST(RingStackTest, FullStackHandsBackTheOldestOnEachPush)
{
    CCStack_T<int> stack;
    stack.SetCapacity(256);
    for (int i = 1; i <= 256; ++i)
        EXPECT_EQ(stack.Push(i), 0) << i;
    EXPECT_EQ(stack.Push(257), 1);
    EXPECT_EQ(stack.Push(258), 2);
    EXPECT_EQ(stack.GetCount(), 256);
    EXPECT_EQ(stack.Top(), 258);
    // Popping walks back over the wrap to the oldest survivor.
    std::vector<int> popped;
    while (const int e = stack.Pop())
        popped.push_back(e);
    ASSERT_EQ(popped.size(), 256u);
    EXPECT_EQ(popped.front(), 258);
    EXPECT_EQ(popped.back(), 3);
}

TEST(RingStackTest, PopOnEmptyGivesNothingAndLeavesTheTop)
{
    CCStack_T<int*> stack;
    stack.SetCapacity(4);
    int a = 0;
    int b = 0;
    stack.Push(&a);
    stack.Push(&b);
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(stack.Pop(), &a);
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.GetCount(), 0);
    // The top index did not run below the ring: the next pushes land and pop in order.
    stack.Push(&a);
    EXPECT_EQ(stack.Top(), &a);
    EXPECT_EQ(stack.GetCount(), 1);
}

TEST(RingStackTest, StackWithoutCapacityKeepsNothing)
{
    CCStack_T<int> stack;
    EXPECT_EQ(stack.Push(7), 7);
    EXPECT_EQ(stack.Top(), 0);
    EXPECT_EQ(stack.Pop(), 0);
}

TEST(ArrayTest, InsertPastTheEndGrowsWithEmptyCells)
{
    int element = 0;
    CCArray_T<int*> array;
    array.InsertAt(5, &element);
    ASSERT_EQ(array.GetSize(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(array[i], nullptr) << i;
    EXPECT_EQ(array[5], &element);
}

TEST(ArrayTest, InsertInsideShiftsTheRestUp)
{
    CCArray_T<int> array;
    for (int v : { 1, 2, 3 })
        array.Add(v);
    array.InsertAt(1, 9);
    EXPECT_EQ(array.Items(), (std::vector<int> { 1, 9, 2, 3 }));
    EXPECT_EQ(array.RemoveAt(0), 3);
    EXPECT_EQ(array.Items(), (std::vector<int> { 9, 2, 3 }));
}

TEST(ArrayTest, RemoveElementRemovesEveryOccurrence)
{
    CCArray_T<int> array;
    for (int v : { 4, 1, 4, 2, 4 })
        array.Add(v);
    array.RemoveElement(4);
    EXPECT_EQ(array.Items(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(array.Find(2), 1);
    EXPECT_EQ(array.Find(4), -1);
}

TEST(ArrayTest, AppendReturnsTheIndexOfTheFirstAppended)
{
    CCArray_T<int> a;
    CCArray_T<int> b;
    a.Add(1);
    a.Add(2);
    b.Add(3);
    b.Add(4);
    EXPECT_EQ(a.Append(b), 2);
    EXPECT_EQ(a.Items(), (std::vector<int> { 1, 2, 3, 4 }));
}

TEST(ArrayTest, WritesOutsideTheArrayThrowAndReadsAtTheEndGiveEmpty)
{
    CCArray_T<int> array;
    array.Add(5);
    EXPECT_THROW(array.RemoveAt(1), std::invalid_argument);
    EXPECT_THROW(array.RemoveAt(-1), std::invalid_argument);
    EXPECT_THROW(array.SetAt(1, 0), std::invalid_argument);
    EXPECT_THROW(array.InsertAt(-1, 0), std::invalid_argument);
    EXPECT_EQ(array.Items(), (std::vector<int> { 5 }));

    auto position = array.NewPosition();
    EXPECT_TRUE(array.IsEnd(*position)); // before the first move
    array.MoveLast(*position);
    array.MoveNext(*position);
    EXPECT_TRUE(array.IsEnd(*position));
    EXPECT_EQ(array.GetAt(*position), 0);
    EXPECT_EQ(array.GetPtrAt(*position), nullptr);
    EXPECT_EQ(array.GetRefAt(*position), nullptr);
    EXPECT_THROW(array.SetAt(*position, 1), std::invalid_argument);
}

TEST(ArrayTest, RemoveAllFreesEverything)
{
    CCArray_T<int> array;
    array.InsertAt(100, 1);
    array.RemoveAll();
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.Items().capacity(), 0u);
}

struct FindCase
{
    const char* name;
    int from;
    bool forward;
    int element;
    bool found;
    int at;
};

// Array 7, 8, 7, 9: searches wrap around the end and leave the position on the hit.
constexpr FindCase kFindCases[] = {
    { "next from before the start", -1, true, 7, true, 0 },
    { "next skips the current", 0, true, 7, true, 2 },
    { "next wraps to the start", 2, true, 7, true, 0 },
    { "next finds the current only by wrapping", 3, true, 9, true, 3 },
    { "next misses", 1, true, 5, false, 1 },
    { "prev from past the end", 4, false, 7, true, 2 },
    { "prev skips the current", 2, false, 7, true, 0 },
    { "prev wraps to the end", 1, false, 9, true, 3 },
    { "prev misses", 2, false, 5, false, 2 },
};

TEST(ArrayTest, FindNextAndFindPrevWrapAround)
{
    CCArray_T<int> array;
    for (int v : { 7, 8, 7, 9 })
        array.Add(v);
    for (const auto& c : kFindCases) {
        SCOPED_TRACE(c.name);
        CCIndexPos position;
        position.m_index = c.from;
        const bool found = c.forward ? array.FindNext(position, c.element) : array.FindPrev(position, c.element);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(position.m_index, c.at);
    }
}

class EvenIterator : public Iterator_T<int>
{
public:
    using Iterator_T::Iterator_T;
    bool Accept() override { return GetCurrent() % 2 == 0; }
};

class RefuseAll : public Iterator_T<int>
{
public:
    using Iterator_T::Iterator_T;
    bool Accept() override { return false; }
};

std::vector<int> walkForward(Iterator_T<int>& it)
{
    std::vector<int> seen;
    for (it.First(); !it.IsEnd(); it.Next())
        seen.push_back(it.GetCurrent());
    return seen;
}

TEST(IteratorTest, FilterSkipsRefusedElementsBothWays)
{
    CCArray_T<int> array;
    for (int v : { 1, 2, 3, 4, 5, 6, 7 })
        array.Add(v);
    EvenIterator it(&array);
    EXPECT_EQ(walkForward(it), (std::vector<int> { 2, 4, 6 }));

    std::vector<int> backward;
    for (it.Last(); !it.IsEnd(); it.Prev())
        backward.push_back(it.GetCurrent());
    EXPECT_EQ(backward, (std::vector<int> { 6, 4, 2 }));
}

TEST(IteratorTest, AcceptRefusingAllEndsFirstAndLastAtTheEnd)
{
    CCArray_T<int> array;
    for (int v : { 1, 2, 3 })
        array.Add(v);
    RefuseAll it(&array);
    EXPECT_TRUE(it.First());
    EXPECT_TRUE(it.IsEnd());
    EXPECT_EQ(it.GetCurrentPtr(), nullptr);
    EXPECT_TRUE(it.Last());
    EXPECT_TRUE(it.IsEnd());

    Iterator_T<int> none;
    EXPECT_TRUE(none.IsEnd());
    EXPECT_FALSE(none.First());
}

TEST(IteratorTest, EditsGoToTheEditCollectionWhileWalkingAnother)
{
    CCArray_T<int> walked;
    CCArray_T<int> edited;
    for (int v : { 10, 20, 30 }) {
        walked.Add(v);
        edited.Add(v);
    }
    Iterator_T<int> it(&edited);
    it.SetWalkCollection(&walked);
    it.First();
    it.Next();
    it.SetCurrent(99);
    it.RemoveCurrent(); // removes index 1 of the edit collection: the 99
    EXPECT_EQ(walked.Items(), (std::vector<int> { 10, 20, 30 }));
    EXPECT_EQ(edited.Items(), (std::vector<int> { 10, 30 }));
    EXPECT_EQ(it.GetNext(), 30);
    it.InsertCurrent(5);
    EXPECT_EQ(edited.Items(), (std::vector<int> { 10, 30, 5 }));
}

} // namespace
