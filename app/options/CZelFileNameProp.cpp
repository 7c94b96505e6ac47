#include "app/options/CZelFileNameProp.h"

#include "app/FileNameTemplate.h"
#include "app/StaticGlobals.h"
#include "app/TextHelpers.h"

namespace {

QStringList defaultTemplates()
{
    const QString suffixes[] = { QStringLiteral(" %m-%d-%y at %I.%M %p"), QStringLiteral(" %user %c"),
        QStringLiteral(" %m-%d-%y"), QString() };
    QStringList templates;
    for (const QString& suffix : suffixes)
        if (!templates.contains(AppStrings::ScreenShot + suffix))
            templates.append(AppStrings::ScreenShot + suffix);
    return templates;
}

} // namespace

CZelFileNameProp::CZelFileNameProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : HistoryListProp(provider, name, id, defaultTemplates().first(), description, u'|')
{
    SetOptions(defaultTemplates());
}

QString CZelFileNameProp::GetExpandedTemplate() const
{
    QString text = FormatValue();
    if (text.isEmpty()) {
        const QStringList history = GetHistory();
        text = history.isEmpty() ? QString() : history.first();
    }
    if (text.isEmpty())
        text = AppStrings::ScreenShot;
    QString expanded;
    ExpandEnvironmentVars(text, expanded);
    ExpandFileNameTemplate(expanded);
    return expanded;
}

bool CZelFileNameProp::ClampValue(const QString& editorText)
{
    return HistoryListProp::ClampValue(editorText.isEmpty() ? FormatValue() : editorText);
}
