#include "app/options/CZelFolderProp.h"

#include "app/settings/PropText.h"
#include "platform/Folders.h"

#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace {

void putNamedFirst(std::vector<CZelFolderHistoryItem>& history)
{
    std::stable_partition(
        history.begin(), history.end(), [](const CZelFolderHistoryItem& item) { return item.IsNamed(); });
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

CZelFolderProp::FolderDialog& CZelFolderProp::Editor()
{
    static FolderDialog dialog;
    return dialog;
}

QString DefaultCaptureFolder()
{
    QString base = platform::folders::pictures();
    if (base.isEmpty())
        base = platform::folders::documents();
    return base.isEmpty() ? QString() : base + QStringLiteral("/My Screen Shots");
}

CZelFolderProp::CZelFolderProp(CPropsProvider* provider, const QString& name)
    : CAppFolderProp(provider, name)
{
    m_history.emplace_back(DefaultCaptureFolder(), true, QStringLiteral("My ScreenShots"));
    const QString desktop = platform::folders::desktop();
    if (!desktop.isEmpty())
        m_history.emplace_back(desktop, true, QStringLiteral("Desktop"));
    const QString first = m_history.front().GetFolder();
    SetDefaultPath(first);
    ParseValue(first);
    CommitModifiedValue();
}

bool CZelFolderProp::AddRecentFolder(const QString& folder, bool pinned)
{
    if (folder.isEmpty())
        return false;
    const CZelFolderHistoryItem added(folder, pinned, {});
    std::unique_lock lock(ValueLock());
    const auto same = std::find_if(m_history.begin(), m_history.end(),
        [&](const CZelFolderHistoryItem& item) { return item.GetFolder() == added.GetFolder(); });
    if (same != m_history.end()) {
        if (same->IsNamed())
            return true;
        m_history.erase(same);
    }
    const auto firstRecent = std::find_if(
        m_history.begin(), m_history.end(), [](const CZelFolderHistoryItem& item) { return !item.IsNamed(); });
    m_history.insert(firstRecent, added);
    putNamedFirst(m_history);
    return true;
}

void CZelFolderProp::SetFolder(const QString& folder, bool pinned)
{
    SetPath(folder);
    AddRecentFolder(folder, pinned);
}

bool CZelFolderProp::BrowseFolder(QString& folder)
{
    if (!Editor().IsInstalled())
        return false;
    const std::optional<QString> chosen = Editor().Open(*this);
    if (!chosen || chosen->isEmpty())
        return false;
    folder = *chosen;
    return true;
}

bool CZelFolderProp::WriteValueAttrs(pugi::xml_node& element)
{
    CAppFolderProp::WriteValueAttrs(element);
    int written = 0;
    for (const CZelFolderHistoryItem& item : GetHistory()) {
        if (item.IsNamed())
            continue;
        if (written++ == kMaxStoredFolders)
            break;
        pugi::xml_node history = element.append_child("History");
        proptext::writeAttribute(history, "folder", item.GetFolder());
        proptext::writeAttribute(history, "pinned", proptext::yesNo(item.IsPinned()));
        proptext::writeAttribute(history, "display_name", item.GetDisplayName());
    }
    return true;
}

bool CZelFolderProp::ReadValueAttrs(const pugi::xml_node& element)
{
    if (!CAppFolderProp::ReadValueAttrs(element))
        return false;
    std::vector<CZelFolderHistoryItem> history;
    for (const CZelFolderHistoryItem& item : GetHistory())
        if (item.IsNamed())
            history.push_back(item);
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || qstricmp(child.name(), "History") != 0)
            continue;
        const QString folder = proptext::readText(child, "folder", {});
        if (!isFolder(folder))
            continue;
        history.emplace_back(
            folder, proptext::readBool(child, "pinned", false), proptext::readText(child, "display_name", {}));
    }
    putNamedFirst(history);
    const QString first = history.empty() ? QString() : history.front().GetFolder();
    {
        std::unique_lock lock(ValueLock());
        m_history = std::move(history);
    }
    if (!isFolder(GetPath()))
        ParseValue(first);
    return true;
}
