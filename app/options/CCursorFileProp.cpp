#include "app/options/CCursorFileProp.h"

#include "app/options/OptionClassIds.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <mutex>

namespace {

// Cursor files are small; a bigger file is not read into memory.
constexpr qint64 kMaxCursorFileBytes = 4 * 1024 * 1024;
constexpr int kDirectoryHeaderBytes = 6;
constexpr int kDirectoryEntryBytes = 16;
constexpr quint16 kIconType = 1;
constexpr quint16 kCursorType = 2;

} // namespace

std::optional<platform::CursorImage> ReadCursorFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxCursorFileBytes)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.size() < kDirectoryHeaderBytes + kDirectoryEntryBytes)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint16 reserved = qFromLittleEndian<quint16>(data);
    const quint16 type = qFromLittleEndian<quint16>(data + 2);
    const quint16 count = qFromLittleEndian<quint16>(data + 4);
    if (reserved != 0 || (type != kIconType && type != kCursorType) || count == 0)
        return std::nullopt;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    platform::CursorImage cursor;
    if (!reader.read(&cursor.image) || cursor.image.isNull())
        return std::nullopt;
    // In a cursor's entry, the fields an icon uses for planes and bit count hold the hot spot.
    const uchar* entry = data + kDirectoryHeaderBytes;
    if (type == kCursorType)
        cursor.hotSpot = QPoint(qFromLittleEndian<quint16>(entry + 4), qFromLittleEndian<quint16>(entry + 6));
    else
        cursor.hotSpot = QPoint(cursor.image.width() / 2, cursor.image.height() / 2);
    return cursor;
}

CCursorFileProp::CCursorFileProp(CPropsProvider* provider, const QString& name)
    : CAppFileProp(provider, name, OPT_CURSOR_FILE,
          QStringLiteral("Veltor Snapwright supports cursor (CUR) or icon (ICO) files for the custom cursor."))
{
    // No system folder here holds cursors of this format, so there is no default file.
    LoadCursor();
}

bool CCursorFileProp::LoadCursor()
{
    std::optional<platform::CursorImage> cursor = ReadCursorFile(FormatValue());
    const bool loaded = cursor.has_value();
    std::unique_lock lock(ValueLock());
    m_cursor = std::move(cursor);
    return loaded;
}
