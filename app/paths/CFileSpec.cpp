#include "app/paths/CFileSpec.h"

#include <algorithm>
#include <array>

namespace {

// The Windows set is kept on purpose: names made here must also be valid on the
// file systems users share with Windows. Code 0 would cut the path short.
bool isFileNameInvalidChar(QChar c)
{
    const char16_t u = c.unicode();
    return u < 32 || u == u'<' || u == u'>' || u == u'"' || u == u'|' || u == u':' || u == u'/' || u == u'\\';
}

qsizetype utf8Length(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    if (c.isSurrogate())
        return 2; // half of a four-byte sequence
    return 3;
}

// The longest prefix that fits the byte limit without splitting a surrogate pair.
QString cutToNameLimit(const QString& text)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const qsizetype size = pair ? 4 : utf8Length(text.at(end));
        if (bytes + size > CFileSpec::kMaxNameBytes)
            break;
        bytes += size;
        end += units;
    }
    return text.left(end);
}

QString joinName(const QString& base, const QString& extension)
{
    return extension.isEmpty() ? base : base + u'.' + extension;
}

} // namespace

const platform::RuntimeClass CFileSpec::s_runtimeClass(
    "CFileSpec", 1, false, nullptr, &platform::RuntimeClass::createInstance<CFileSpec>);

void CFileSpec::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << m_fileName << m_modifiedTime << m_createdTime << m_size << m_attributes;
        return;
    }
    archive >> m_fileName >> m_modifiedTime >> m_createdTime >> m_size >> m_attributes;
    // A stored name that breaks the rules here is cleaned as SetFileName would.
    if (HasInvalidFileNameChar(m_fileName) || !FitsNameLimit(m_fileName))
        SetFileName(m_fileName);
}

bool CFileSpec::HasInvalidFileNameChar(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isFileNameInvalidChar);
}

bool CFileSpec::FitsNameLimit(const QString& text)
{
    return text.toUtf8().size() <= kMaxNameBytes;
}

QString CFileSpec::GetBaseName() const
{
    const qsizetype dot = m_fileName.lastIndexOf(u'.');
    return dot < 0 ? m_fileName : m_fileName.left(dot);
}

QString CFileSpec::GetExtension() const
{
    const qsizetype dot = m_fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : m_fileName.mid(dot + 1);
}

void CFileSpec::SetFileName(const QString& text)
{
    QString cleaned = text;
    cleaned.removeIf(isFileNameInvalidChar);
    SetFullName(cutToNameLimit(cleaned));
}

void CFileSpec::SetBaseName(const QString& text)
{
    SetFileName(joinName(text, GetExtension()));
}

void CFileSpec::SetExtension(const QString& text)
{
    SetFileName(joinName(GetBaseName(), text));
}

bool CFileSpec::SetName(const QString& text)
{
    if (HasInvalidFileNameChar(text))
        return false;
    const QString name = joinName(text, GetExtension());
    // The limit is checked here too: an over-long name could never be created.
    if (!FitsNameLimit(name))
        return false;
    m_fileName = name;
    return true;
}

bool CFileSpec::SetExtensionChecked(const QString& text)
{
    if (HasInvalidFileNameChar(text))
        return false;
    const QString name = joinName(GetBaseName(), text);
    if (!FitsNameLimit(name))
        return false;
    m_fileName = name;
    return true;
}

bool CFileSpec::SetFullName(const QString& text)
{
    if (HasInvalidFileNameChar(text) || !FitsNameLimit(text))
        return false;
    m_fileName = text;
    return true;
}

bool CFileSpec::IsFileSystemName(const QString& text)
{
    return !text.contains(u'/') && !text.contains(QChar(0)) && FitsNameLimit(text);
}

bool CFileSpec::SetFileSystemName(const QString& text)
{
    if (!IsFileSystemName(text))
        return false;
    m_fileName = text;
    return true;
}

QString CFileSpec::FormatFileSize() const
{
    return FormatFileSize(m_size);
}

QString CFileSpec::FormatFileSize(quint64 size)
{
    static constexpr std::array<const char*, 7> kUnits = { " B", " KB", " MB", " GB", " TB", " PB", " EB" };
    double value = double(size);
    std::size_t divisions = 0;
    while (value >= 1024.0 && divisions + 1 < kUnits.size()) {
        value /= 1024.0;
        ++divisions;
    }
    return QString::number(value, 'f', 2) + QLatin1String(kUnits[divisions]);
}

void CFileSpec::SetStatus(qint64 modifiedTime, qint64 createdTime, quint64 size, quint32 attributes)
{
    m_modifiedTime = modifiedTime;
    m_createdTime = createdTime;
    m_size = size;
    m_attributes = attributes;
}
