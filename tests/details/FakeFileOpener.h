#pragma once

#include "details/history/FileOpener.h"

#include <vector>

// Records what the file menu would start, and starts nothing.
class FakeFileOpener : public FileOpener
{
public:
    bool Start(const QStringList& command) override
    {
        m_started.push_back(command);
        return true;
    }
    bool ShowItems(const QStringList& paths) override
    {
        m_shown.push_back(paths);
        return true;
    }
    bool ShowItemProperties(const QStringList& paths) override
    {
        m_properties.push_back(paths);
        return true;
    }

    [[nodiscard]] bool Untouched() const { return m_started.empty() && m_shown.empty() && m_properties.empty(); }

    std::vector<QStringList> m_started;
    std::vector<QStringList> m_shown;
    std::vector<QStringList> m_properties;
};
