#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/core/ThemeColors.h"

#include "platform/Archive.h"

#include <QString>

#include <array>

// A named set of 60 theme colours that archives can hold; nothing in the program makes
// one, archives may carry it. Reference-counted: the last
// Release deletes it.
class CDThemeColors : public Common::CRefCountImpl<Common::IQueryGuid>, public platform::Serializable
{
public:
    CDThemeColors() = default;
    CDThemeColors(const QString& name, const Common::ThemeColorArray& colors);

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    bool QueryGuid(const Common::Guid& id, void** facet) override;

    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] bool HasName(const QString& name) const { return m_name == name; }
    // A new object with the same name and colours, held by nobody yet.
    [[nodiscard]] CDThemeColors* Clone() const;
    // Theme objects are equal when their names are.
    [[nodiscard]] bool IsEqual(const CDThemeColors& other) const { return m_name == other.m_name; }

    [[nodiscard]] const QString& GetName() const { return m_name; }
    [[nodiscard]] const Common::ThemeColorArray& GetColors() const { return m_colors; }

private:
    QString m_name;
    Common::ThemeColorArray m_colors {};
};
