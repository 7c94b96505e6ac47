#include "details/HistoryFile.h"

#include "app/RegularFile.h"
#include "app/TextHelpers.h"
#include "app/settings/XmlDocumentFile.h"

#include <pugixml.hpp>

#include <cstring>

namespace {

bool sameNameNoCase(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && ::strcasecmp(node.name(), name) == 0;
}

} // namespace

QString GetHistoryFilePath(const QString& applicationDataFolder)
{
    return applicationDataFolder + QStringLiteral("/History.xml");
}

QString HistoryRootName(const QString& productName)
{
    return ReplaceSpacesWithUnderscores(productName);
}

HistoryFileContents ReadHistoryFile(const QString& path, const QString& rootName)
{
    HistoryFileContents contents;
    const RegularFileRead file = readRegularFile(path, kMaxSettingsFileBytes);
    if (file.state == RegularFileState::Missing)
        return contents;
    contents.state = HistoryFileState::Unreadable;
    if (file.state != RegularFileState::Read) {
        contents.problem = file.problem;
        return contents;
    }
    const QByteArray& bytes = file.bytes;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed
        = document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        contents.problem
            = QStringLiteral("%1 at byte %2").arg(QString::fromUtf8(parsed.description())).arg(parsed.offset);
        return contents;
    }
    const pugi::xml_node root = document.child(rootName.toUtf8().constData());
    if (!root) {
        contents.problem = QStringLiteral("it has no \"%1\" element").arg(rootName);
        return contents;
    }
    contents.state = HistoryFileState::Read;
    for (const pugi::xml_node& history : root.children()) {
        if (!sameNameNoCase(history, "History"))
            continue;
        for (const pugi::xml_node& entry : history.children()) {
            if (sameNameNoCase(entry, "File"))
                contents.paths.append(QString::fromUtf8(entry.attribute("file_path").value()));
        }
    }
    return contents;
}

bool WriteHistoryFile(const QString& path, const QString& productName, const QString& productVersion,
    const QStringList& paths, QString* errorText)
{
    pugi::xml_document document;
    pugi::xml_node root = BuildXmlDocument(
        document, HistoryRootName(productName), productVersion, QStringLiteral("%1 history").arg(productName));
    pugi::xml_node history = root.append_child("History");
    for (const QString& entry : paths)
        history.append_child("File").append_attribute("file_path").set_value(entry.toUtf8().constData());
    return WriteXmlDocument(document, path, errorText);
}
