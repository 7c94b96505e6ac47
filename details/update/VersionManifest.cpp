#include "details/update/VersionManifest.h"

#include <pugixml.hpp>

#include <limits>

namespace {

// One "%d" conversion: leading blanks, a sign, at least one digit. Large values clamp.
bool ReadNumber(const QString& text, qsizetype& pos, int& out)
{
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == u'-' || text.at(pos) == u'+'))
        negative = text.at(pos++) == u'-';
    const qsizetype first = pos;
    qint64 value = 0;
    while (pos < text.size() && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
        value = qMin<qint64>(value * 10 + (text.at(pos).unicode() - u'0'), std::numeric_limits<int>::max());
        ++pos;
    }
    if (pos == first)
        return false;
    out = int(negative ? -value : value);
    return true;
}

QString Attribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace

UpdateVersion ParseUpdateVersion(const QString& text)
{
    UpdateVersion version;
    int* fields[] = { &version.major, &version.minor, &version.patch };
    qsizetype pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text.at(pos) != u'.')
                break;
            ++pos;
        }
        if (!ReadNumber(text, pos, *fields[i]))
            break;
    }
    return version;
}

std::optional<ManifestEntry> ParseVersionManifest(const QByteArray& text, const QString& productName)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default, pugi::encoding_auto))
        return std::nullopt;
    ManifestEntry entry;
    for (const pugi::xml_node& product : document.child("Version_info").children()) {
        if (QString::fromUtf8(product.name()).compare(QStringLiteral("Product"), Qt::CaseInsensitive) != 0)
            continue;
        if (Attribute(product, "name").compare(productName, Qt::CaseInsensitive) != 0)
            continue;
        entry.productFound = true;
        entry.versionText = Attribute(product, "version").trimmed();
        entry.version = ParseUpdateVersion(entry.versionText);
        entry.installerAddress = Attribute(product, "url_x86");
        if (entry.installerAddress.isEmpty())
            entry.installerAddress = Attribute(product, "url");
        entry.md5 = Attribute(product, "md5_x86").trimmed();
        entry.sha256 = Attribute(product, "sha256_x86").trimmed();
        entry.signature = Attribute(product, "sig_x86").trimmed();
        break;
    }
    return entry;
}
