#include "diagram/components/CDImageEntry.h"

#include <cstring>

const platform::RuntimeClass CDImageEntry::s_runtimeClass(
    "CDImageEntry", 1, false, nullptr, &platform::RuntimeClass::createInstance<CDImageEntry>);

int CDImageEntry::Release()
{
    Q_ASSERT(m_refCount > 0);
    const int count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

bool CDImageEntry::QueryGuid(const Common::Guid& id, void** facet)
{
    return AnswerObjectFacets(this, id, facet);
}

void CDImageEntry::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring())
        archive << m_key << m_name;
    else
        archive >> m_key >> m_name;
    m_image.Serialize(archive);
}

bool CDImageEntry::HasSamePixels(const CDImageEntry& other) const
{
    const QImage& mine = m_image.GetBitmap();
    const QImage& theirs = other.m_image.GetBitmap();
    if (mine.size() != theirs.size())
        return false;
    const QImage a = mine.convertToFormat(QImage::Format_ARGB32);
    const QImage b = theirs.convertToFormat(QImage::Format_ARGB32);
    const auto rowBytes = size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    }
    return true;
}
