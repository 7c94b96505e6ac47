#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/CGDIObject.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/CompositeAccess.h"

#include <QPen>

#include <optional>

namespace Common {
class CGraphicsContext;
}

// The composite value Line (20): the colour (sub-id 1, a colour or theme reference), the
// width (3, in logical units, also kept in points) and the dash style (4: 0 none, 1 solid,
// 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot). Keeps the pens it was last drawn with
// per theme index; they never take part in equality. UI thread only.
class CDLineProperties : public CDProperty, public Common::CPropertyContainer<CDLineProperties>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static Common::CPropertyClassMap<CDLineProperties>& PropertyMap();

    // Black, solid, 1 point wide.
    explicit CDLineProperties(int id = 20);

    // The value's own variant access and the container's access by sub-id.
    using CDProperty::GetValue;
    using CDProperty::SetValue;
    using Common::CPropertyContainer<CDLineProperties>::GetValue;
    using Common::CPropertyContainer<CDLineProperties>::SetValue;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // Schema 3; records of schema 0 and 1 carry a no-line flag and count styles from 0 for solid.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] bool HasId(int id) const override { return id >= m_id && id <= m_id + 4; }
    [[nodiscard]] CDProperty* Clone() const override;
    // Mask bits: 0x1 colour, 0x2 both widths, 0x4 style (unchecked).
    void Assign(const CDProperty* other, quint32 mask) override;
    [[nodiscard]] bool IsEqual(const CDProperty& other) const override;
    [[nodiscard]] size_t GetHashKey() const override;
    // Takes over everything of another line value; a style outside 0 to 5 is not taken.
    void AssignFrom(const CDLineProperties& other);

    [[nodiscard]] bool HasValue(int id) const override { return id >= 1 && id <= 4; }
    bool GetDWordValue(int id, quint32* value) const override;
    bool GetLongValue(int id, qint32* value) const override;
    bool GetIntValue(int id, int* value) const override;
    bool GetStringValue(int id, QString* value) const override;
    bool SetDWordValue(int id, quint32 value) override;
    bool SetLongValue(int id, qint32 value) override;
    bool SetIntValue(int id, int value) override;
    bool SetStringValue(int id, const QString& value) override;

    void SetLineColor(quint32 color);
    // Widths below 0 are ignored; the logical width follows for `context` (the screen when null).
    void SetLineWidth(int points, const Common::CGraphicsContext* context = nullptr);
    // Widths below 0 are ignored; the points width follows at the screen's resolution.
    void SetLogicalWidth(int width);
    // Styles outside 0 to 5 are ignored.
    void SetLineStyle(int style);

    [[nodiscard]] quint32 GetLineColor() const { return m_color; }
    [[nodiscard]] int GetLineWidth() const { return m_pointsWidth; }
    [[nodiscard]] int GetLogicalWidth() const { return m_logicalWidth; }
    [[nodiscard]] int GetLineStyle() const { return m_style; }
    // The two reserved integers (old component records keep their endpoint styles there).
    [[nodiscard]] int GetReserved1() const { return m_reserved1; }
    [[nodiscard]] int GetReserved2() const { return m_reserved2; }

    // A new pen for drawing in the manner of GDI, owned by the wrapper.
    [[nodiscard]] Common::CGDIPen CreatePen(quint32 color, const Common::CGraphicsContext* context) const;
    // The cached pen of the line colour, made again when the theme index changed.
    [[nodiscard]] platform::gdi::HGDIOBJ GetPen(const Common::CGraphicsContext* context) const;
    // A pen for anti-aliased drawing; none for the style none.
    [[nodiscard]] std::optional<QPen> CreateGdiPlusPen(quint32 color, const Common::CGraphicsContext* context) const;
    // The cached one of the line colour; null for the style none.
    [[nodiscard]] const QPen* GetGdiPlusPen(const Common::CGraphicsContext* context) const;

private:
    CDLineProperties(const CDLineProperties&);
    [[nodiscard]] static MemberKind KindOf(int id);
    [[nodiscard]] int PenWidth(const Common::CGraphicsContext* context) const;
    void DropPens() const;
    void TakeThemeOf(const Common::CGraphicsContext* context) const;

    mutable int m_cachedTheme = -1;
    quint32 m_color = 0;
    int m_pointsWidth = 1;
    int m_logicalWidth;
    int m_style = 1;
    mutable Common::CGDIPen m_pen;
    mutable std::optional<QPen> m_gdiPlusPen;
    int m_legacyNoLine = 0;
    int m_reserved1 = 0;
    int m_reserved2 = 0;
};
