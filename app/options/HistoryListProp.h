#pragma once

#include "app/settings/CAppProp.h"

// Base of the text options whose list of choices is a history of committed values,
// newest first, stored beside the value as one attribute `history` joined by a
// separator. Value and history any thread, the rest UI thread.
class HistoryListProp : public CAppProp
{
public:
    [[nodiscard]] QStringList GetHistory() const;
    // Puts a text at the head of the history unless it is already there (same case).
    void AddToHistory(const QString& text);
    // The base commit; a committed value joins the history.
    bool ClampValue(const QString& editorText) override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;

protected:
    HistoryListProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& value,
        const QString& description, QChar separator);

private:
    QChar m_separator;
};
