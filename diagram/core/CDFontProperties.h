#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/CGDIObject.h"
#include "diagram/core/CPropertyContainer.h"

#include <QString>

namespace Common {
class CGraphicsContext;
}

// The composite value Font (40): face, size in points and the logical height that goes
// with it, weight and the italic, underline and strikeout flags. Its members are the
// sub-ids 1 face, 2 size, 4 weight, 5 italic, 6 underline, 7 strikeout and 8 height
// (3 holds nothing). UI thread only.
class CDFontProperties : public CDProperty, public Common::CPropertyContainer<CDFontProperties>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static Common::CPropertyClassMap<CDFontProperties>& PropertyMap();

    // "Arial", 8 points at the screen's height, weight 400, no flags.
    explicit CDFontProperties(int id = 40);

    // The value's own variant access and the container's access by sub-id.
    using CDProperty::GetValue;
    using CDProperty::SetValue;
    using Common::CPropertyContainer<CDFontProperties>::GetValue;
    using Common::CPropertyContainer<CDFontProperties>::SetValue;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] bool HasId(int id) const override { return id >= m_id && id <= m_id + 8; }
    [[nodiscard]] CDProperty* Clone() const override { return new CDFontProperties(*this); }
    // Mask bits: 0x1 face, 0x2 size and height, 0x8 weight, 0x10 italic, 0x20 underline,
    // 0x40 strikeout.
    void Assign(const CDProperty* other, quint32 mask) override;
    [[nodiscard]] bool IsEqual(const CDProperty& other) const override;
    [[nodiscard]] size_t GetHashKey() const override;

    [[nodiscard]] bool HasValue(int id) const override { return id >= 1 && id <= 8; }
    bool GetDWordValue(int id, quint32* value) const override;
    bool GetLongValue(int id, qint32* value) const override;
    bool GetIntValue(int id, int* value) const override;
    bool GetStringValue(int id, QString* value) const override;
    bool SetDWordValue(int id, quint32 value) override;
    bool SetLongValue(int id, qint32 value) override;
    bool SetIntValue(int id, int value) override;
    bool SetStringValue(int id, const QString& value) override;

    // Sizes of 1 point or less are ignored; the height follows for `context` (the screen
    // when null).
    void SetFontSize(int points, const Common::CGraphicsContext* context = nullptr);
    // The size follows, at the screen's resolution.
    void SetFontHeight(int height);
    void SetFaceName(const QString& face) { m_face = face; }
    // Weights above 1000 are ignored.
    void SetWeight(int weight);
    void SetItalic(int italic) { m_italic = italic; }
    void SetUnderline(int underline) { m_underline = underline; }
    void SetStrikeOut(int strikeOut) { m_strikeOut = strikeOut; }

    [[nodiscard]] const QString& GetFaceName() const { return m_face; }
    [[nodiscard]] int GetFontSize() const { return m_size; }
    [[nodiscard]] int GetFontHeight() const { return m_height; }
    [[nodiscard]] int GetWeight() const { return m_weight; }
    [[nodiscard]] int GetItalic() const { return m_italic; }
    [[nodiscard]] int GetUnderline() const { return m_underline; }
    [[nodiscard]] int GetStrikeOut() const { return m_strikeOut; }
    // The integer a schema-1 record carries after the size (old component records keep
    // their font colour there); 0 otherwise. Never written.
    [[nodiscard]] qint32 GetLegacyInteger() const { return m_legacyInteger; }

    // A new font of these values, owned by the wrapper.
    [[nodiscard]] Common::CGDIFont CreateFont() const;

private:
    CDFontProperties(const CDFontProperties&) = default;
    // The field of an integer sub-id; null for sub-id 3 and ids outside 1 to 8. Raises
    // for the face.
    template <class Self> static auto* IntField(Self& self, int id);

    QString m_face;
    int m_size = 0;
    int m_height = 0;
    int m_weight = 400;
    int m_italic = 0;
    int m_underline = 0;
    int m_strikeOut = 0;
    qint32 m_legacyInteger = 0;
};
