#include "diagram/components/CDImageCache.h"

#include "capture/image/CGDib.h"

#include "platform/Archive.h"

#include <memory>
#include <new>

namespace {

// Never destroyed: entries still listed at exit stay reachable and end with the process.
std::list<CDImageEntry*>& List()
{
    static auto* list = new std::list<CDImageEntry*>();
    return *list;
}

} // namespace

const std::list<CDImageEntry*>& CDImageCache::GetEntries()
{
    return List();
}

SmartPtr<CDImageEntry> CDImageCache::AddImage(const Common::CGDib* image, bool keyed)
{
    if (image == nullptr)
        return nullptr;
    std::unique_ptr<CDImageEntry> entry;
    try {
        entry = std::make_unique<CDImageEntry>();
        if (!entry->GetImage().CopyFrom(*image))
            return nullptr;
        entry->SetKey(keyed ? entry->GetImage().GetPixelChecksum() : 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return Share(std::move(entry));
}

SmartPtr<CDImageEntry> CDImageCache::LoadImage(platform::Archive& archive)
{
    std::unique_ptr<CDImageEntry> entry(new (std::nothrow) CDImageEntry());
    if (!entry)
        return nullptr;
    entry->Serialize(archive);
    // A key from outside proves nothing about the pixels that came with it.
    if (entry->GetKey() != 0)
        entry->SetKey(entry->GetImage().GetPixelChecksum());
    return Share(std::move(entry));
}

SmartPtr<CDImageEntry> CDImageCache::Share(std::unique_ptr<CDImageEntry> entry)
{
    if (entry->GetKey() == 0)
        return entry.release();
    if (CDImageEntry* listed = FindEntry(*entry))
        return listed;
    List().push_back(entry.get());
    entry->AddRef(); // the list's reference
    return entry.release();
}

CDImageEntry* CDImageCache::FindEntry(const CDImageEntry& entry)
{
    if (entry.GetKey() == 0)
        return nullptr;
    for (CDImageEntry* listed : List()) {
        if (listed->GetKey() == entry.GetKey() && listed->HasSamePixels(entry))
            return listed;
    }
    return nullptr;
}

void CDImageCache::Purge()
{
    std::list<CDImageEntry*>& list = List();
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->GetRefCount() <= 1) {
            delete *it;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}
