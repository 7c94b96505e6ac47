#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/CDPropertySetContainer.h"

#include <QString>

#include <vector>

// What a style copies values from: a component's own value of an id, without
// inheritance. Components implement it.
class IOwnPropertyValues
{
public:
    virtual ~IOwnPropertyValues() = default;
    // Lets `destination` take over all members of the own value of `id`; false when the
    // object holds no value of that id itself.
    virtual bool GetProperty(CDProperty& destination, int id) const = 0;
};

// A named property set; the name is the text of its Style value (360). Starts as the
// basic style. Reference-counted (the count starts at 0); UI thread only.
class CDStyle : public Common::CRefCountImpl<IODObject>, public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDStyle();
    ~CDStyle() override;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // Schema 2: the set's record. Schema 1 records list values that are merged into the
    // basic style: values of ids it holds overwrite them, others are appended.
    void Serialize(platform::Archive& archive) override;

    // Exact comparison with the style's name.
    [[nodiscard]] bool HasName(const QString& name) const;
    // A new style with separate copies of this style's values.
    [[nodiscard]] CDStyle* Clone() const;
    // Every value of the style takes over the component's own value of its id, if any.
    void CopyValuesFrom(const IOwnPropertyValues& component);

    [[nodiscard]] CDPropertySetContainer& GetPropertySet() { return *m_set; }
    [[nodiscard]] const CDPropertySetContainer& GetPropertySet() const { return *m_set; }

private:
    SmartPtr<CDPropertySetContainer> m_set;
    std::vector<SmartPtr<CDProperty>> m_merged; // values of an old record taken over by the set
};
