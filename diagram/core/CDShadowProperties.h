#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/CompositeAccess.h"

#include <QBrush>

#include <optional>

namespace Common {
class CGraphicsContext;
}

// The composite value Shadow (10): whether a component casts a drop shadow (sub-id 1,
// 0 none or 1 solid), its colour (2, a colour or theme reference), its offsets in logical
// units (3 horizontal, 4 vertical) and its transparency in per cent (5). Keeps the
// translucent brush it was last painted with per theme index; the brush never takes part
// in equality. UI thread only.
class CDShadowProperties : public CDProperty, public Common::CPropertyContainer<CDShadowProperties>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static Common::CPropertyClassMap<CDShadowProperties>& PropertyMap();

    // No shadow, theme colour 31, 30 % transparent, offset 4, 4.
    explicit CDShadowProperties(int id = 10);

    // The value's own variant access and the container's access by sub-id.
    using CDProperty::GetValue;
    using CDProperty::SetValue;
    using Common::CPropertyContainer<CDShadowProperties>::GetValue;
    using Common::CPropertyContainer<CDShadowProperties>::SetValue;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // Schema 4; older records lack the transparency (schema 2) or the style too (schema 1).
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] bool HasId(int id) const override { return id >= m_id && id <= m_id + 5; }
    [[nodiscard]] CDProperty* Clone() const override;
    // Mask bits: 0x1 style, 0x2 colour, 0x4 horizontal, 0x8 vertical offset, 0x10
    // transparency; copied unchecked.
    void Assign(const CDProperty* other, quint32 mask) override;
    [[nodiscard]] bool IsEqual(const CDProperty& other) const override;
    [[nodiscard]] size_t GetHashKey() const override;

    [[nodiscard]] bool HasValue(int id) const override { return id >= 1 && id <= 5; }
    bool GetDWordValue(int id, quint32* value) const override;
    bool GetLongValue(int id, qint32* value) const override;
    bool GetIntValue(int id, int* value) const override;
    bool GetStringValue(int id, QString* value) const override;
    bool SetDWordValue(int id, quint32 value) override;
    bool SetLongValue(int id, qint32 value) override;
    bool SetIntValue(int id, int value) override;
    bool SetStringValue(int id, const QString& value) override;

    // Styles other than 0 and 1 are ignored.
    void SetShadowStyle(int style);
    void SetShadowColor(quint32 color);
    // Clamped to 0 to 100.
    void SetShadowTransparency(int transparency);
    void SetHorzOffset(int offset) { m_horzOffset = offset; }
    void SetVertOffset(int offset) { m_vertOffset = offset; }

    [[nodiscard]] int GetShadowStyle() const { return m_style; }
    [[nodiscard]] quint32 GetShadowColor() const { return m_color; }
    [[nodiscard]] int GetShadowTransparency() const { return m_transparency; }
    [[nodiscard]] int GetHorzOffset() const { return m_horzOffset; }
    [[nodiscard]] int GetVertOffset() const { return m_vertOffset; }

    // The brush of the shadow in the context's theme, alpha from the transparency; null
    // when the style is none. Valid until the value changes or the next call.
    [[nodiscard]] const QBrush* GetShadowBrush(const Common::CGraphicsContext& context) const;

private:
    CDShadowProperties(const CDShadowProperties&) = default;
    [[nodiscard]] static MemberKind KindOf(int id);
    void DropBrush() const;

    int m_style = 0;
    quint32 m_color = 31;
    mutable int m_cachedTheme = -1;
    int m_transparency = 30;
    int m_horzOffset = 4;
    int m_vertOffset = 4;
    mutable std::optional<QBrush> m_brush;
};
