#include "capture/image/PngEncoder.h"

#include "capture/image/PngRowFilter.h"
#include "capture/image/WorkerPool.h"

#include <QRgb>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace capture {
namespace {

constexpr int kMinBandRows = 64; // a thread pays off only for more rows than this
constexpr qsizetype kWindowSize = 32768; // deflate's reach back into the previous band
constexpr qsizetype kMaxChunkData = qsizetype(1) << 30; // chunk lengths stop at 2^31 - 1
constexpr qsizetype kMaxFeed = qsizetype(1) << 30; // zlib counts its input in 32 bits

struct Band
{
    int first = 0;
    int end = 0;
    bool last = false;
    bool filtered = false;
    QByteArray deflated; // raw deflate, ended by a sync flush or, in the last band, the final block
    uLong adler = 1; // of the filtered bytes
    bool ok = false;
};

struct DeflateEnder
{
    z_stream* stream;
    ~DeflateEnder() { deflateEnd(stream); }
};

// Feeds `size` bytes, or none, to `stream` with `flush`, growing `out` as needed.
bool pump(z_stream& stream, QByteArray& out, const uchar* data, qsizetype size, int flush)
{
    stream.next_in = const_cast<Bytef*>(data); // zlib reads, never writes, its input
    stream.avail_in = uInt(size);
    for (;;) {
        if (stream.avail_out == 0) {
            const qsizetype used = out.size();
            out.resize(used + std::max<qsizetype>(used / 2, 4096));
            stream.next_out = reinterpret_cast<Bytef*>(out.data()) + used;
            stream.avail_out = uInt(out.size() - used);
        }
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR)
            return false;
        if (flush == Z_FINISH) {
            if (result == Z_STREAM_END)
                return true;
        } else if (stream.avail_in == 0 && (flush == Z_NO_FLUSH || stream.avail_out != 0)) {
            return true;
        }
    }
}

// Raw deflate: the zlib header and checksum are written once around all bands.
bool beginDeflate(z_stream& stream, int level)
{
    return deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

void prepareOutput(z_stream& stream, qsizetype size, Band& band)
{
    band.deflated.resize(qsizetype(deflateBound(&stream, uLong(size))) + 64);
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = uInt(band.deflated.size());
}

// A sync flush ends the band on a byte boundary with a block that is not the last,
// so the next band's blocks follow on in the same stream.
void endBand(z_stream& stream, Band& band)
{
    if (!pump(stream, band.deflated, nullptr, 0, band.last ? Z_FINISH : Z_SYNC_FLUSH))
        return;
    band.deflated.resize(band.deflated.size() - qsizetype(stream.avail_out));
    band.ok = true;
}

// `filtered` holds every filtered row of the image; the band deflates its own rows.
void deflateBand(const uchar* filtered, qsizetype filteredRowBytes, int level, Band& band)
{
    z_stream stream {};
    if (!beginDeflate(stream, level))
        return;
    const DeflateEnder ender { &stream };

    // The previous band's last filtered bytes let matches reach back over the band's
    // start as in one long stream.
    const qsizetype start = filteredRowBytes * band.first;
    const qsizetype used = std::min(kWindowSize, start);
    if (used > 0 && deflateSetDictionary(&stream, filtered + start - used, uInt(used)) != Z_OK)
        return;

    const qsizetype size = filteredRowBytes * (band.end - band.first);
    prepareOutput(stream, size, band);
    for (qsizetype fed = 0; fed < size; fed += kMaxFeed) {
        if (!pump(stream, band.deflated, filtered + start + fed, std::min(kMaxFeed, size - fed), Z_NO_FLUSH))
            return;
    }
    endBand(stream, band);
}

void filterBand(const PngSourceRows& rows, uchar* filtered, Band& band)
{
    const qsizetype rowBytes = rows.filteredRowBytes();
    for (int y = band.first; y < band.end; ++y) {
        uchar* row = filtered + rowBytes * y;
        filterPngRow(rows, y, row);
        band.adler = adler32(band.adler, row, uInt(rowBytes));
    }
    band.filtered = true;
}

// A band that no other band reads: each row is filtered into one reused row and fed to
// deflate at once, so no buffer of the filtered image is allocated and touched.
void filterAndDeflateBand(const PngSourceRows& rows, int level, Band& band)
{
    z_stream stream {};
    if (!beginDeflate(stream, level))
        return;
    const DeflateEnder ender { &stream };

    const qsizetype rowBytes = rows.filteredRowBytes();
    const auto row = std::make_unique_for_overwrite<uchar[]>(size_t(rowBytes));
    prepareOutput(stream, rowBytes * (band.end - band.first), band);
    for (int y = band.first; y < band.end; ++y) {
        filterPngRow(rows, y, row.get());
        band.adler = adler32(band.adler, row.get(), uInt(rowBytes));
        if (!pump(stream, band.deflated, row.get(), rowBytes, Z_NO_FLUSH))
            return;
    }
    endBand(stream, band);
}

// Every row is converted and filtered once, into one buffer from which each band
// deflates its rows and takes the previous band's last bytes as its dictionary. Each
// band touches only its own entry and rows.
void encodeSharedBands(const PngSourceRows& rows, int level, std::vector<Band>& bands, WorkerPool& pool,
    const std::function<bool(int band)>& bandCheck)
{
    std::unique_ptr<uchar[]> filtered;
    try {
        filtered = std::make_unique_for_overwrite<uchar[]>(size_t(rows.filteredRowBytes() * rows.height));
    } catch (const std::bad_alloc&) {
        return;
    }
    const int bandTotal = int(bands.size());
    pool.run(bandTotal, [&](int k) {
        try {
            if (!bandCheck || bandCheck(k))
                filterBand(rows, filtered.get(), bands[size_t(k)]);
        } catch (...) {
            bands[size_t(k)].filtered = false;
        }
    });
    if (!std::all_of(bands.begin(), bands.end(), [](const Band& band) { return band.filtered; }))
        return;
    pool.run(bandTotal, [&](int k) {
        try {
            deflateBand(filtered.get(), rows.filteredRowBytes(), level, bands[size_t(k)]);
        } catch (...) {
            bands[size_t(k)].ok = false;
        }
    });
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    out.append(bytes, 4);
}

// A chunk's checksum covers its type and data.
quint32 chunkCrc(const char* type, std::initializer_list<QByteArrayView> parts)
{
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    for (const QByteArrayView part : parts) {
        // zlib starts the checksum afresh when given no buffer, so empty parts are skipped.
        if (!part.isEmpty())
            crc = crc32(crc, reinterpret_cast<const Bytef*>(part.data()), uInt(part.size()));
    }
    return quint32(crc);
}

void appendChunkHead(QByteArray& out, const char* type, qsizetype length)
{
    appendBigEndian(out, quint32(length));
    out.append(type, 4);
}

void appendChunk(QByteArray& out, const char* type, std::initializer_list<QByteArrayView> parts)
{
    qsizetype length = 0;
    for (const QByteArrayView part : parts)
        length += part.size();
    appendChunkHead(out, type, length);
    for (const QByteArrayView part : parts)
        out.append(part);
    appendBigEndian(out, chunkCrc(type, parts));
}

// The band's deflated bytes as image data chunks, split where one would be too long.
// `frame` holds what goes before the next chunk's bytes; each chunk's head closes it
// as a part, and a band's bytes follow as the buffer they were deflated into.
void addImageData(std::vector<QByteArray>& parts, QByteArray& frame, QByteArrayView prefix, const QByteArray& data)
{
    qsizetype at = 0;
    do {
        const qsizetype length = std::min(data.size() - at, kMaxChunkData);
        const QByteArrayView piece = QByteArrayView(data).sliced(at, length);
        appendChunkHead(frame, "IDAT", prefix.size() + length);
        frame.append(prefix);
        parts.push_back(std::exchange(frame, {}));
        parts.push_back(length == data.size() ? data : data.sliced(at, length));
        appendBigEndian(frame, chunkCrc("IDAT", { prefix, piece }));
        prefix = {};
        at += length;
    } while (at < data.size());
}

int bandCount(int height, const PngSettings& settings, const WorkerPool& pool)
{
    if (settings.bands > 0)
        return std::min(settings.bands, height);
    return std::clamp(height / kMinBandRows, 1, pool.threadCount() + 1);
}

bool opaqueRows(const QImage& argb, int first, int end)
{
    const int width = argb.width();
    for (int y = first; y < end; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        quint32 all = 0xFF000000;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if ((all & 0xFF000000) != 0xFF000000)
            return false;
    }
    return true;
}

QByteArray joinParts(const std::vector<QByteArray>& parts)
{
    qsizetype size = 0;
    for (const QByteArray& part : parts)
        size += part.size();
    QByteArray joined;
    joined.reserve(size);
    for (const QByteArray& part : parts)
        joined.append(part);
    return joined;
}

} // namespace

bool isOpaque(const QImage& argb)
{
    return opaqueRows(argb, 0, argb.height());
}

QByteArray encodePng(const QImage& image, const PngSettings& settings)
{
    return joinParts(encodePngParts(image, settings));
}

std::vector<QByteArray> encodePngParts(const QImage& image, const PngSettings& settings)
{
    return detail::encodePngPartsChecked(image, settings, {});
}

namespace detail {

std::vector<QByteArray> encodePngPartsChecked(
    const QImage& image, const PngSettings& settings, const std::function<bool(int band)>& bandCheck)
{
    // RGB32 has the bytes of an opaque ARGB32 image, so it needs no copy.
    const bool rgb32 = image.format() == QImage::Format_RGB32;
    const QImage argb = rgb32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {};
    PngSourceRows rows;
    rows.bits = argb.constBits();
    rows.bytesPerLine = argb.bytesPerLine();
    rows.width = argb.width();
    rows.height = argb.height();
    const int level = std::clamp(settings.compressionLevel, 0, 9);

    WorkerPool& pool = WorkerPool::shared();
    std::vector<Band> bands(size_t(bandCount(rows.height, settings, pool)));
    for (size_t k = 0; k < bands.size(); ++k) {
        bands[k].first = int(qint64(rows.height) * qint64(k) / qint64(bands.size()));
        bands[k].end = int(qint64(rows.height) * qint64(k + 1) / qint64(bands.size()));
        bands[k].last = k + 1 == bands.size();
    }
    const int bandTotal = int(bands.size());

    // A screen grab has no transparent pixel; without the alpha channel its file is smaller.
    std::atomic<bool> opaque = true;
    if (!rgb32) {
        pool.run(bandTotal, [&](int k) {
            if (opaque.load(std::memory_order_relaxed)
                && !opaqueRows(argb, bands[size_t(k)].first, bands[size_t(k)].end))
                opaque = false;
        });
    }
    rows.channels = opaque ? 3 : 4;

    // Stored blocks (level 0) end where each input given to deflate ends: fed row by
    // row, they would differ from those of the image fed whole.
    if (bandTotal == 1 && level > 0) {
        try {
            if (!bandCheck || bandCheck(0))
                filterAndDeflateBand(rows, level, bands.front());
        } catch (...) {
            bands.front().ok = false;
        }
    } else {
        encodeSharedBands(rows, level, bands, pool, bandCheck);
    }

    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok)
            return {};
        adler = adler32_combine(adler, band.adler, z_off_t(rows.filteredRowBytes() * (band.end - band.first)));
    }

    QByteArray frame("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(rows.width));
    appendBigEndian(header, quint32(rows.height));
    const char colourType = rows.channels == 3 ? 2 : 6;
    const char format[5] = { 8, colourType, 0, 0, 0 }; // depth, type, deflate, adaptive filters, no interlace
    header.append(format, 5);
    appendChunk(frame, "IHDR", { header });
    if (argb.dotsPerMeterX() > 0 && argb.dotsPerMeterY() > 0) {
        QByteArray density;
        appendBigEndian(density, quint32(argb.dotsPerMeterX()));
        appendBigEndian(density, quint32(argb.dotsPerMeterY()));
        density.append(char(1)); // per metre
        appendChunk(frame, "pHYs", { density });
    }
    // The zlib header states a 32 KiB window and the level's speed class.
    const int speedClass = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    const int flags = speedClass << 6;
    const std::array<char, 2> zlibHeader = { char(0x78), char(flags + 31 - (0x7800 + flags) % 31) };
    std::vector<QByteArray> parts;
    parts.reserve(2 * bands.size() + 1);
    for (size_t k = 0; k < bands.size(); ++k)
        addImageData(parts, frame, k == 0 ? QByteArrayView(zlibHeader.data(), 2) : QByteArrayView(), bands[k].deflated);
    QByteArray checksum;
    appendBigEndian(checksum, quint32(adler));
    appendChunk(frame, "IDAT", { checksum });
    appendChunk(frame, "IEND", {});
    parts.push_back(std::move(frame));
    return parts;
}

} // namespace detail
} // namespace capture
