#pragma once

#include "diagram/components/CDRectComponent.h"

#include "platform/gdi/GdiTypes.h"

// A highlighter stroke: a rectangle filled with its colour at a low fixed opacity, with
// no outline and no shadow, so what lies under it stays readable. Yellow; the colour
// classes below differ only in their colour. UI thread only.
class CDMarkerComponent : public CDRectComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // A rectangle without a Shadow value.
    CDMarkerComponent();

    // Version 1, the marker colour, then the rectangle's record.
    void Serialize(platform::Archive& archive) override;
    // Always a plain marker, keeping the colour.
    [[nodiscard]] CDComponent* Clone() const override;
    // The style's values, then a solid Fill in the marker colour and a Line of style None
    // (theme colour 4, half a selection handle wide in points).
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
    // The closed shape's drawing with the Fill colour at alpha 0x20 as its brush.
    void OnDraw(Common::CGraphicsContext* context) override;

    [[nodiscard]] platform::gdi::COLORREF GetMarkerColor() const { return m_markerColor; }

protected:
    explicit CDMarkerComponent(platform::gdi::COLORREF color);
    CDMarkerComponent(const CDMarkerComponent& source) = default;

private:
    platform::gdi::COLORREF m_markerColor;
};

// The marker colours besides yellow, each made by its class name from records.
template <platform::gdi::COLORREF Color> class CDColorMarker_T : public CDMarkerComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDColorMarker_T()
        : CDMarkerComponent(Color)
    { }
};

using CDRedMarkerComp = CDColorMarker_T<0x0000FF>;
using CDBrightGreenMarkerComp = CDColorMarker_T<0x00FF00>;
using CDTurquoiseMarkerComp = CDColorMarker_T<0xFFFF00>;
using CDPinkMarkerComp = CDColorMarker_T<0xFF00FF>;
using CDBlueMarkerComp = CDColorMarker_T<0xFF0000>;

// Each colour class registers under its own name (CDMarkerComponent.cpp).
template <> const platform::RuntimeClass CDRedMarkerComp::s_runtimeClass;
template <> const platform::RuntimeClass CDBrightGreenMarkerComp::s_runtimeClass;
template <> const platform::RuntimeClass CDTurquoiseMarkerComp::s_runtimeClass;
template <> const platform::RuntimeClass CDPinkMarkerComp::s_runtimeClass;
template <> const platform::RuntimeClass CDBlueMarkerComp::s_runtimeClass;
