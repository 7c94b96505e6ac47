#include "diagram/editor/DrawingStream.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextComponent.h"

#include "diagram/core/PropertyIds.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <new>

// Blocks of one watched size come back at once, the most recently freed first, as common
// allocators hand them out. The sanitizer's allocator holds freed blocks back, which would
// hide a writer that names a freed object's address again.
namespace {

constexpr int kKeptBlocks = 16;
std::mutex s_recycling;
std::size_t s_watchedSize = 0;
void* s_freed[kKeptBlocks] = {};
int s_freedCount = 0;

class WatchSize
{
public:
    explicit WatchSize(std::size_t size)
    {
        const std::lock_guard lock(s_recycling);
        s_watchedSize = size;
    }
    ~WatchSize()
    {
        const std::lock_guard lock(s_recycling);
        s_watchedSize = 0;
    }
    WatchSize(const WatchSize&) = delete;
    WatchSize& operator=(const WatchSize&) = delete;
};

} // namespace

void* operator new(std::size_t size)
{
    {
        const std::lock_guard lock(s_recycling);
        if (size == s_watchedSize && s_freedCount > 0)
            return s_freed[--s_freedCount];
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

// Every form that may pair with the plain ones is replaced too, so that a block is
// always freed by the allocator that gave it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    {
        const std::lock_guard lock(s_recycling);
        if (size == s_watchedSize && s_freedCount < kKeptBlocks) {
            s_freed[s_freedCount++] = block;
            return;
        }
    }
    std::free(block);
}

namespace {

QString TextOf(const CDComponent& component)
{
    QString text;
    component.GetStringValue(Common::PROP_TEXT, &text);
    return text;
}

TEST(StreamStandInTest, AFreedBlockOfTheWatchedSizeIsHandedOutNext)
{
    const WatchSize watch(sizeof(CDTextComponent));
    auto* first = new CDTextComponent;
    void* const address = first;
    delete first;
    auto* second = new CDTextComponent;
    EXPECT_EQ(static_cast<void*>(second), address);
    delete second;
}

// Each label copied without its owner is written as a text component of its own; two
// of them in one stream come back as two texts.
TEST(StreamStandInTest, LabelsCopiedWithoutTheirOwnerComeBackAsOneTextEach)
{
    commandtest::Drawing drawing;
    CDSymbolComponent* owner = componenttest::SymbolWithPorts({ { 20, 20 } });
    drawing.Add(owner);
    Common::CCArray_T<CDComponent*> labels;
    const QString texts[] = { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") };
    for (int i = 0; i < 3; ++i) {
        auto* label = new CDLabelComponent(8);
        owner->AddLabel(label);
        label->Create({ 40, 40 + 30 * i, 90, 60 + 30 * i });
        label->SetStringValue(Common::PROP_TEXT, texts[i]);
        labels.Add(label);
    }

    QByteArray stream;
    {
        const WatchSize watch(sizeof(CDTextComponent));
        stream = WriteDrawingStream({ 0, 0 }, labels, StreamDependents::None);
    }
    const DrawingStreamContents read = ReadDrawingStream(stream);

    ASSERT_EQ(read.components.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(read.components[i]->runtimeClass()->name, "CDTextComponent");
        EXPECT_EQ(TextOf(*read.components[i]), texts[i]);
    }
}

} // namespace
