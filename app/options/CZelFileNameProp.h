#pragma once

#include "app/options/HistoryListProp.h"

// A file-name template with the history of templates as its choices ("|" between
// them in the file). Value any thread, the rest UI thread.
class CZelFileNameProp : public HistoryListProp
{
public:
    CZelFileNameProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    // The name of a new capture without folder or extension: the template (else the
    // first history entry, else "Screen Shot") with variables and codes expanded.
    [[nodiscard]] QString GetExpandedTemplate() const;
    // An empty template is never committed: the current one stays.
    bool ClampValue(const QString& editorText) override;
};
