#pragma once

#include "app/settings/CAppProp.h"

// A yes/no option shown as a check box. A click toggles it; the provider records the
// change but cannot refuse it. Value any thread, the rest UI thread.
class CBoolProp : public CAppProp
{
public:
    CBoolProp(CPropsProvider* provider, const QString& name, quint32 id, bool value, const QString& description = {});

    // The check box, a double-click on the value or the space bar.
    void OnClickButton() override;

    // A check box and no text; no editor opens in the row.
    [[nodiscard]] ValueButton GetValueButton() const override { return ValueButton::CheckBox; }
    [[nodiscard]] bool HasInPlaceEditor() const override { return false; }
    void DrawValue(PropertyPaint& paint, const QRect& rect) override;
    ItemAction OnDblClkValue() override { return ItemAction::ClickButton; }
    // The space bar toggles as a double click does.
    ItemAction OnKeyPress(int key) override;
    [[nodiscard]] Qt::CursorShape GetValueCursor() const override { return Qt::ArrowCursor; }
};

// A boolean whose sub-options apply only while it is on: they are hidden in the list
// while it is off, but keep their values and are still stored. Also remembers
// whether its group was expanded.
class CBoolGroupProp : public CBoolProp
{
public:
    CBoolGroupProp(
        CPropsProvider* provider, const QString& name, quint32 id, bool value, const QString& description = {});

    [[nodiscard]] QString FormatValue() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
    void OnValueChanged() override;
    // Shows the sub-options exactly while the value is on, then expands or collapses
    // the group as stored.
    virtual void ApplyGroupState();

    [[nodiscard]] bool GetStoredExpanded() const { return m_storedExpanded; }

private:
    bool m_storedExpanded = true;
};
