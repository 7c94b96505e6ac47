#pragma once

#include "diagram/components/CDImageEntry.h"
#include "diagram/components/CDPointComponent.h"

#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

namespace Common {
class CGDib;
}

// A bitmap stretched over four vertices that stay a rectangle in the component's own
// space. The bitmap is held through a shared image entry (CDImageCache), and the shadow
// is a silhouette of it kept as a second entry until the shadow's colour or
// transparency changes. Kinds answering false to IsImageShared (the screenshot) keep
// their image unkeyed, so it is never shared and never purged. UI thread only.
class CDImageComponent : public CDPointComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // No image; a Shadow with its defaults and a Line of style None unless present.
    CDImageComponent();
    ~CDImageComponent() override;

    // Schema 2: the image entry's record, reserved, whether a shadow entry follows, the
    // shadow entry's record, its colour and level, then the point component's record.
    // Older records have no shadow part. The cache is purged first.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    // Shares the other image component's entries.
    void CopyFrom(const CDComponent& source) override;
    [[nodiscard]] bool IsClosed() const override { return true; }
    // The style's values, then no line and a shadow of style None without offsets.
    void SetDefaultProperties(const CDPropertySetContainer& values) override;

    // A copy of `image` through the cache, the vertices fitted to it; 0, and no image,
    // when no entry could be made.
    int SetImage(const Common::CGDib& image);
    // Four vertices of the image's pixel size centred on the old frame.
    void FitVerticesToImage();
    // Drops the shadow entry, and the image entry too when `image`.
    void ReleaseImages(bool image);
    // The part of the image under the control rectangle into `destination`, and that
    // rectangle; 0 without an image or control rectangle.
    virtual int CopyControlRectImage(Common::CGDib* destination, Common::Rect* rect);
    // Whether the image is keyed and shared through the cache.
    [[nodiscard]] virtual bool IsImageShared() const { return true; }

    [[nodiscard]] CDImageEntry* GetImageEntry() const { return m_image.Get(); }
    [[nodiscard]] CDImageEntry* GetShadowEntry() const { return m_shadow.Get(); }
    [[nodiscard]] int GetShadowColor() const { return m_shadowColor; }
    [[nodiscard]] int GetShadowLevel() const { return m_shadowLevel; }

    // Corner `index` moves by a drawing offset and the corners beside it follow: 0 when
    // moved, 1 when no width would be left, 2 when no height, 3 for a bad index or
    // nothing at all. The region is left as it is.
    int SetVertexAt(int index, int dx, int dy) override;

    void OnDraw(Common::CGraphicsContext* context) override;
    // The silhouette in the shadow's colour at the shadow's offsets.
    void DrawShadow(Common::CGraphicsContext* context) override;

protected:
    CDImageComponent(const CDImageComponent& source) = default;
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    // How the image (not its shadow) is scaled through `context`; CGDib's default here.
    [[nodiscard]] virtual int GetImageInterpolation(const Common::CGraphicsContext& context) const;

private:
    // Releases `entry`, purging the cache when at most the cache is left holding it.
    static void ReleaseEntry(SmartPtr<CDImageEntry>& entry);
    void DropShadowEntry();
    // The entry's image into the parallelogram of world vertices 0, 1 and 3.
    void DrawEntry(Common::CGraphicsContext* context, const CDImageEntry* entry, int interpolation) const;
    void DrawOutline(Common::CGraphicsContext* context) const;

    SmartPtr<CDImageEntry> m_image;
    SmartPtr<CDImageEntry> m_shadow;
    int m_shadowColor = -1;
    int m_shadowLevel = 100;
    int m_reserved = 0;
};
