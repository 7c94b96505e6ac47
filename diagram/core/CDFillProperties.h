#pragma once

#include "diagram/core/CDFillBrush.h"
#include "diagram/core/CDFillPattern.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CGDIObject.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/CompositeAccess.h"
#include "diagram/core/SmartPtr.h"

#include <QRect>

#include <optional>

namespace Common {
class CGraphicsContext;
}

// The composite value Fill (30): the fill colour (sub-id 1), the style (4: 0 none, 1 solid,
// 2 to 16 gradients) and the gradient's other colour (6), both colours plain or theme
// references, and an optional pattern. Keeps the brushes it was last drawn with per theme
// index (and rectangle, for gradients); they never take part in equality. UI thread only.
class CDFillProperties : public CDProperty, public Common::CPropertyContainer<CDFillProperties>
{
public:
    static constexpr int kLastStyle = 16;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static Common::CPropertyClassMap<CDFillProperties>& PropertyMap();

    // Solid white, gradient colour white, no pattern.
    explicit CDFillProperties(int id = 30);

    // The value's own variant access and the container's access by sub-id.
    using CDProperty::GetValue;
    using CDProperty::SetValue;
    using Common::CPropertyContainer<CDFillProperties>::GetValue;
    using Common::CPropertyContainer<CDFillProperties>::SetValue;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // Schema 5; older records are turned into today's styles and colours as they are read.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] bool HasId(int id) const override { return id >= m_id && id <= m_id + 6; }
    [[nodiscard]] CDProperty* Clone() const override;
    // Mask bits: 0x1 fill colour, 0x2 style (unchecked), 0x4 gradient colour, 0x8 pattern.
    void Assign(const CDProperty* other, quint32 mask) override;
    [[nodiscard]] bool IsEqual(const CDProperty& other) const override;
    [[nodiscard]] size_t GetHashKey() const override;

    [[nodiscard]] bool HasValue(int id) const override { return id >= 1 && id <= 6; }
    bool GetDWordValue(int id, quint32* value) const override;
    bool GetLongValue(int id, qint32* value) const override;
    bool GetIntValue(int id, int* value) const override;
    bool GetStringValue(int id, QString* value) const override;
    bool SetDWordValue(int id, quint32 value) override;
    bool SetLongValue(int id, qint32 value) override;
    bool SetIntValue(int id, int value) override;
    bool SetStringValue(int id, const QString& value) override;

    void SetFillColor(quint32 color);
    void SetGradientColor(quint32 color);
    // Styles outside 0 to 16 are ignored.
    void SetFillStyle(int style);
    void SetPattern(CDFillPattern* pattern);

    [[nodiscard]] quint32 GetFillColor() const { return m_fillColor; }
    [[nodiscard]] quint32 GetGradientColor() const { return m_gradientColor; }
    [[nodiscard]] int GetFillStyle() const { return m_style; }
    [[nodiscard]] CDFillPattern* GetPattern() const { return m_pattern.Get(); }

    // The brush for drawing in the manner of GDI: solid for style 1, hollow for none and
    // the gradients, no handle for an unknown style.
    [[nodiscard]] platform::gdi::HGDIOBJ GetBrush(const Common::CGraphicsContext* context) const;
    // The anti-aliased brush for `rect`, which is normalised in place; null for none or an
    // unknown style. Valid until the value changes or the next call.
    [[nodiscard]] const CDFillBrush* GetGdiPlusBrush(const Common::CGraphicsContext* context, QRect& rect) const;

private:
    CDFillProperties(const CDFillProperties& other);
    [[nodiscard]] static MemberKind KindOf(int id);
    void DropBrushes() const;
    [[nodiscard]] std::optional<CDFillBrush> MakeGdiPlusBrush(const QRect& rect) const;
    void UpgradeOldRecord(int schema, int legacyA, int legacyB, int legacyC);

    int m_style = 1;
    quint32 m_fillColor = 0xFFFFFF;
    mutable int m_cachedTheme = -1;
    quint32 m_gradientColor = 0xFFFFFF;
    SmartPtr<CDFillPattern> m_pattern;
    mutable std::optional<Common::CGDIBrush> m_brush;
    mutable std::optional<CDFillBrush> m_gdiPlusBrush;
};
