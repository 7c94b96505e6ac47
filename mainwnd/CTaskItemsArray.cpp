#include "mainwnd/CTaskItemsArray.h"

#include "app/InstalledFiles.h"
#include "app/RegularFile.h"
#include "app/SafeFileWrite.h"
#include "app/TextHelpers.h"
#include "mainwnd/JumpListDesktopEntry.h"
#include "platform/VersionNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <sstream>

namespace {

QString rootElementName()
{
    return ReplaceSpacesWithUnderscores(QString::fromUtf8(platform::kProductName));
}

bool namedNoCase(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element
        && QString::fromUtf8(node.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

void CTaskItemsArray::AddTask(const QString& title, int iconIndex, const QString& arguments)
{
    const bool switchGiven = arguments.isEmpty() || arguments.startsWith(u'-') || arguments.startsWith(u'/');
    m_items.push_back({ title, iconIndex, switchGiven ? arguments : QStringLiteral("-%1").arg(arguments) });
}

bool CTaskItemsArray::ReadXml(const QString& path)
{
    m_items.clear();
    if (path.isEmpty())
        return false;
    // Only a regular file within the bound: a pipe would block the start, a link to
    // /dev/zero would never end.
    const RegularFileRead file = readRegularFile(path, kMaxSettingsFileBytes);
    if (file.state != RegularFileState::Read)
        return false;
    pugi::xml_document document;
    if (!document.load_buffer(
            file.bytes.constData(), size_t(file.bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        return false;
    const pugi::xml_node root = document.child(rootElementName().toUtf8().constData());
    for (const pugi::xml_node& tasks : root.children()) {
        if (!namedNoCase(tasks, "Tasks"))
            continue;
        for (const pugi::xml_node& task : tasks.children()) {
            if (!namedNoCase(task, "Task"))
                continue;
            AddTask(QString::fromUtf8(task.attribute("title").value()), task.attribute("icon_idx").as_int(0),
                QString::fromUtf8(task.attribute("arguments").value()));
        }
    }
    return !m_items.empty();
}

bool CTaskItemsArray::WriteXml(const QString& path) const
{
    if (path.isEmpty())
        return false;
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    declaration.append_attribute("standalone").set_value("yes");
    const QString comment = QStringLiteral("%1 Tasks definition.").arg(QString::fromUtf8(platform::kProductName));
    document.append_child(pugi::node_comment).set_value(comment.toUtf8().constData());
    pugi::xml_node root = document.append_child(rootElementName().toUtf8().constData());
    const QString version = ReplaceSpacesWithUnderscores(QString::fromUtf8(platform::kProductVersion));
    root.append_attribute("version").set_value(version.toUtf8().constData());
    pugi::xml_node tasks = root.append_child("Tasks");
    for (const CTaskItemDesc& item : m_items) {
        if (item.IsSeparator())
            tasks.append_child(pugi::node_comment).set_value("The item separator");
        pugi::xml_node task = tasks.append_child("Task");
        task.append_attribute("title").set_value(item.m_title.toUtf8().constData());
        task.append_attribute("icon_idx").set_value(item.m_iconIndex);
        task.append_attribute("arguments").set_value(item.m_arguments.toUtf8().constData());
    }
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    return writeFileAtomically(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

bool CTaskItemsArray::Apply() const
{
    if (m_items.empty())
        return true;
    const QString path = JumpListDesktopEntryPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QString entry = JumpListDesktopEntryText(m_items, LaunchProgramPath());
    // Written at every exit: most exits find it as it was.
    return writeFileUnlessSame(path, entry.toUtf8());
}
