#include "app/options/HistoryListProp.h"

#include "app/settings/PropText.h"

#include <mutex>

HistoryListProp::HistoryListProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& value,
    const QString& description, QChar separator)
    : CAppProp(provider, name, id, PropValue::fromText(value), description)
    , m_separator(separator)
{ }

QStringList HistoryListProp::GetHistory() const
{
    std::shared_lock lock(ValueLock());
    return GetOptions();
}

void HistoryListProp::AddToHistory(const QString& text)
{
    QStringList history = GetHistory();
    if (history.contains(text))
        return;
    history.prepend(text);
    SetOptions(history);
}

bool HistoryListProp::ClampValue(const QString& editorText)
{
    if (!CAppProp::ClampValue(editorText))
        return false;
    AddToHistory(FormatValue());
    return true;
}

bool HistoryListProp::WriteValueAttrs(pugi::xml_node& element)
{
    CAppProp::WriteValueAttrs(element);
    proptext::writeAttribute(element, "history", GetHistory().join(m_separator));
    return true;
}

bool HistoryListProp::ReadValueAttrs(const pugi::xml_node& element)
{
    if (!CAppProp::ReadValueAttrs(element))
        return false;
    const QString stored = proptext::readText(element, "history", {});
    if (stored.isEmpty())
        return true;
    QStringList history;
    for (const QString& piece : stored.split(m_separator, Qt::SkipEmptyParts))
        if (!history.contains(piece))
            history.append(piece);
    SetOptions(history);
    return true;
}
