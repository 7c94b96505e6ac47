#pragma once

#include "app/settings/CAppProp.h"

// A named group of options: an element of its own with no value, never in the id map.
// UI thread only.
class CAppPropGroup : public CAppProp
{
public:
    CAppPropGroup(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    // A click on the name expands the group and lays the list out again.
    void OnClickName();

    [[nodiscard]] bool IsIndexed() const override { return false; }
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
};
