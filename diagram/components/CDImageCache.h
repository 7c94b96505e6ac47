#pragma once

#include "diagram/components/CDImageEntry.h"

#include "diagram/core/SmartPtr.h"

#include <list>
#include <memory>

namespace Common {
class CGDib;
}

namespace platform {
class Archive;
}

// The process-wide list of keyed image entries, in insertion order, through which equal
// bitmaps are stored once. The list holds one reference to each entry it lists; unkeyed
// entries (the screenshot's) are never listed, so they belong to their holders alone.
// UI thread only.
class CDImageCache
{
public:
    CDImageCache() = delete;

    // A new entry holding a copy of `image`, keyed by its pixels when asked, or the listed
    // entry holding the same pixels. Null without an image, or when no entry can be made.
    [[nodiscard]] static SmartPtr<CDImageEntry> AddImage(const Common::CGDib* image, bool keyed);
    // An entry read from its inline record, shared as AddImage shares. The stored key is
    // not trusted: a non-zero one is computed again from the pixels read. Bad input
    // raises platform::ArchiveException.
    [[nodiscard]] static SmartPtr<CDImageEntry> LoadImage(platform::Archive& archive);
    // The first listed entry with the same non-zero key and the same pixels; null when none.
    // Names never make entries equal.
    [[nodiscard]] static CDImageEntry* FindEntry(const CDImageEntry& entry);
    // Deletes every listed entry that nobody but the list holds.
    static void Purge();

    [[nodiscard]] static const std::list<CDImageEntry*>& GetEntries();

private:
    static SmartPtr<CDImageEntry> Share(std::unique_ptr<CDImageEntry> entry);
};
