#include "diagram/core/CDThemeColors.h"

using namespace Common;

const platform::RuntimeClass CDThemeColors::s_runtimeClass("CDThemeColors", 1, true, nullptr,
                                                           &platform::RuntimeClass::createInstance<CDThemeColors>);

CDThemeColors::CDThemeColors(const QString& name, const ThemeColorArray& colors)
    : m_name(name)
    , m_colors(colors)
{
}

bool CDThemeColors::QueryGuid(const Guid& id, void** facet) { return AnswerRootAndCount(this, id, facet); }

void CDThemeColors::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << quint32(1) << m_name;
        for (const COLORREF color : m_colors)
            archive << quint32(color);
    } else {
        quint32 schema = 0;
        archive >> schema >> m_name;
        for (COLORREF& color : m_colors) {
            quint32 value = 0;
            archive >> value;
            color = value;
        }
    }
}

CDThemeColors* CDThemeColors::Clone() const { return new CDThemeColors(m_name, m_colors); }
