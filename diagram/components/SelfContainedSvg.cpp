#include "diagram/components/SelfContainedSvg.h"

#include "diagram/components/CDMetafileComponent.h"

#include <QString>
#include <QXmlStreamReader>

namespace {

// Pictures inside pictures are checked this deep; deeper ones are refused.
constexpr int kMaxNesting = 4;

bool IsSelfContained(const QByteArray& bytes, int depth);

bool IsGzipCompressed(const QByteArray& bytes)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == 0x1F && quint8(bytes[1]) == 0x8B;
}

// A payload the image decoders may take: no compressed data, and an embedded document
// is itself self-contained. Qt decodes only base64 payloads, found after the last
// "base64," as its parser looks for them.
bool IsHarmlessDataUri(QStringView uri, int depth)
{
    const qsizetype start = uri.lastIndexOf(QLatin1String("base64,"));
    if (start < 0)
        return true;
    const QByteArray payload = QByteArray::fromBase64(uri.mid(start + 7).toLatin1());
    if (IsGzipCompressed(payload))
        return false;
    const QByteArray head = payload.left(256).trimmed();
    const bool markup = head.startsWith('<') || head.startsWith("\xEF\xBB\xBF");
    return !markup || IsSelfContained(payload, depth + 1);
}

bool IsHarmlessReference(QStringView reference, int depth)
{
    const QStringView target = reference.trimmed();
    if (target.startsWith(u'#'))
        return true;
    if (target.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return IsHarmlessDataUri(target, depth);
    return false;
}

// Every `url(...)` in an attribute or a style sheet, quotes stripped.
bool HasOnlyHarmlessUrls(QStringView text, int depth)
{
    if (text.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return false;
    qsizetype at = 0;
    while ((at = text.indexOf(QLatin1String("url("), at, Qt::CaseInsensitive)) >= 0) {
        at += 4;
        const qsizetype end = text.indexOf(u')', at);
        if (end < 0)
            return false;
        QStringView inside = text.mid(at, end - at).trimmed();
        if (inside.size() >= 2 && (inside.front() == u'"' || inside.front() == u'\''))
            inside = inside.mid(1, inside.size() - 2);
        if (!IsHarmlessReference(inside, depth))
            return false;
        at = end;
    }
    return true;
}

bool HasOnlyHarmlessAttributes(const QXmlStreamAttributes& attributes, int depth)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView value = attribute.value();
        if (attribute.name() == QLatin1String("href") && !IsHarmlessReference(value, depth))
            return false;
        if (!HasOnlyHarmlessUrls(value, depth))
            return false;
    }
    return true;
}

bool DeclaresExternalEntities(const QXmlStreamReader& reader)
{
    for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations()) {
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            return true;
    }
    return false;
}

bool IsSelfContained(const QByteArray& bytes, int depth)
{
    if (depth > kMaxNesting || bytes.isEmpty() || bytes.size() > CDMetafileComponent::kMaxBytes
        || IsGzipCompressed(bytes))
        return false;
    QXmlStreamReader reader(bytes);
    bool sawElement = false;
    bool inStyleSheet = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (DeclaresExternalEntities(reader))
                return false;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"), Qt::CaseInsensitive) == 0)
                return false;
            break;
        case QXmlStreamReader::StartElement:
            sawElement = true;
            inStyleSheet = reader.name() == QLatin1String("style");
            if (!HasOnlyHarmlessAttributes(reader.attributes(), depth))
                return false;
            break;
        case QXmlStreamReader::EndElement:
            inStyleSheet = false;
            break;
        case QXmlStreamReader::Characters:
            if (inStyleSheet && !HasOnlyHarmlessUrls(reader.text(), depth))
                return false;
            break;
        default:
            break;
        }
    }
    return sawElement && !reader.hasError();
}

} // namespace

bool IsSelfContainedSvg(const QByteArray& bytes)
{
    return IsSelfContained(bytes, 0);
}
