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
