#pragma once

#include "capture/image/CGDib.h"

#include "diagram/core/CDProperty.h"

#include "platform/Archive.h"

#include <QString>

// One bitmap held for image components, with its content key: the CRC-32 of its pixels,
// or 0 for an image that is never shared. Keyed entries are listed in CDImageCache,
// which shares equal images between components. Reference-counted (the count starts at
// 0; the last release deletes it). UI thread only.
class CDImageEntry : public IODObject, public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDImageEntry() = default;
    CDImageEntry(const CDImageEntry&) = delete;
    CDImageEntry& operator=(const CDImageEntry&) = delete;

    int AddRef() override { return ++m_refCount; }
    int Release() override;
    bool QueryGuid(const Common::Guid& id, void** facet) override;
    [[nodiscard]] int GetRefCount() const { return m_refCount; }

    // Written inline by its owner: the key, the name, then the image's record.
    void Serialize(platform::Archive& archive) override;

    [[nodiscard]] const Common::CGDib& GetImage() const { return m_image; }
    Common::CGDib& GetImage() { return m_image; }
    [[nodiscard]] quint32 GetKey() const { return m_key; }
    void SetKey(quint32 key) { m_key = key; }
    [[nodiscard]] const QString& GetName() const { return m_name; }

    // Same size and the same pixel bytes as 32-bpp ARGB.
    [[nodiscard]] bool HasSamePixels(const CDImageEntry& other) const;

private:
    Common::CGDib m_image;
    quint32 m_key = 0;
    QString m_name;
    int m_refCount = 0;
};
