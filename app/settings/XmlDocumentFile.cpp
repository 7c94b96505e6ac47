#include "app/settings/XmlDocumentFile.h"

#include "app/SafeFileWrite.h"

#include <QByteArray>

namespace {

class ByteArrayWriter : public pugi::xml_writer
{
public:
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
    QByteArray bytes;
};

} // namespace

pugi::xml_node BuildXmlDocument(
    pugi::xml_document& document, const QString& rootName, const QString& version, const QString& comment)
{
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    declaration.append_attribute("standalone").set_value("yes");
    if (!comment.isEmpty())
        document.append_child(pugi::node_comment).set_value(comment.toUtf8().constData());
    pugi::xml_node root = document.append_child(rootName.toUtf8().constData());
    root.append_attribute("version").set_value(version.toUtf8().constData());
    return root;
}

bool WriteXmlDocument(const pugi::xml_document& document, const QString& path, QString* errorText)
{
    ByteArrayWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return writeFileUnlessSame(path, writer.bytes, errorText);
}
