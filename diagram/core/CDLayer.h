#pragma once

#include "diagram/core/CDProperty.h"

#include <QString>

// A drawing layer record: a name and three integers, stored, cloned and archived only;
// components name their layer through their own properties. Reference-counted (the count
// starts at 0); UI thread only.
class CDLayer : public Common::CRefCountImpl<IODObject>, public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // "Basic Layer" with the integers 0, 3 and 0.
    CDLayer();

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    void Serialize(platform::Archive& archive) override;
    // Same name, first integer and flags; the third integer starts at 0 again.
    [[nodiscard]] CDLayer* Clone() const;

    [[nodiscard]] const QString& GetName() const { return m_name; }
    [[nodiscard]] int GetFirst() const { return m_first; }
    [[nodiscard]] int GetFlags() const { return m_flags; }
    [[nodiscard]] int GetThird() const { return m_third; }
    void SetName(const QString& name) { m_name = name; }
    void SetFirst(int value) { m_first = value; }
    void SetFlags(int flags) { m_flags = flags; }
    void SetThird(int value) { m_third = value; }

private:
    QString m_name;
    qint32 m_first = 0;
    qint32 m_flags = 3;
    qint32 m_third = 0;
};
