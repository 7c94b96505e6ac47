#include "capture/image/PngEncoder.h"

#include <QRgb>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <system_error>
#include <thread>
#include <vector>

namespace capture {
namespace {

constexpr int kMinBandRows = 64; // a thread pays off only for more rows than this
constexpr qsizetype kWindowSize = 32768; // deflate's reach back into the previous band
constexpr qsizetype kMaxChunkData = qsizetype(1) << 30; // chunk lengths stop at 2^31 - 1

// The image's rows as the encoder reads them: ARGB32, blue, green, red, alpha in memory.
struct Rows
{
    const uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
    int channels = 4; // 3 drops alpha
    qsizetype rowBytes = 0;
};

void convertRow(const Rows& rows, int y, uchar* out)
{
    const auto* in = reinterpret_cast<const QRgb*>(rows.bits + y * rows.bytesPerLine);
    if (rows.channels == 3) {
        for (int x = 0; x < rows.width; ++x, out += 3) {
            out[0] = uchar(qRed(in[x]));
            out[1] = uchar(qGreen(in[x]));
            out[2] = uchar(qBlue(in[x]));
        }
        return;
    }
    for (int x = 0; x < rows.width; ++x, out += 4) {
        out[0] = uchar(qRed(in[x]));
        out[1] = uchar(qGreen(in[x]));
        out[2] = uchar(qBlue(in[x]));
        out[3] = uchar(qAlpha(in[x]));
    }
}

int paethPredictor(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// The filter that libpng picks by default for each row: of the five, the one whose
// bytes, read as signed numbers, have the smallest sum of magnitudes.
class RowFilter
{
public:
    RowFilter(qsizetype rowBytes, int channels)
        : m_rowBytes(rowBytes)
        , m_channels(channels)
        , m_candidates(size_t(5 * (rowBytes + 1)))
    {
        for (int type = 0; type < 5; ++type)
            candidate(type)[0] = uchar(type);
    }

    // `previous` is the row above, zeros above the first. The result, filter type
    // first, stays valid until the next call.
    const uchar* filter(const uchar* row, const uchar* previous)
    {
        const qsizetype n = m_rowBytes;
        const int bpp = m_channels;
        uchar* none = candidate(0) + 1;
        uchar* sub = candidate(1) + 1;
        uchar* up = candidate(2) + 1;
        uchar* average = candidate(3) + 1;
        uchar* paeth = candidate(4) + 1;
        std::memcpy(none, row, size_t(n));
        for (qsizetype i = 0; i < bpp && i < n; ++i) {
            sub[i] = row[i];
            up[i] = uchar(row[i] - previous[i]);
            average[i] = uchar(row[i] - previous[i] / 2);
            paeth[i] = uchar(row[i] - previous[i]);
        }
        for (qsizetype i = bpp; i < n; ++i) {
            sub[i] = uchar(row[i] - row[i - bpp]);
            up[i] = uchar(row[i] - previous[i]);
            average[i] = uchar(row[i] - (row[i - bpp] + previous[i]) / 2);
            paeth[i] = uchar(row[i] - paethPredictor(row[i - bpp], previous[i], previous[i - bpp]));
        }
        int best = 0;
        quint64 bestSum = ~quint64(0);
        for (int type = 0; type < 5; ++type) {
            const uchar* bytes = candidate(type) + 1;
            quint64 sum = 0;
            for (qsizetype i = 0; i < n; ++i)
                sum += bytes[i] < 128 ? bytes[i] : 256 - bytes[i];
            if (sum < bestSum) {
                bestSum = sum;
                best = type;
            }
        }
        return candidate(best);
    }

private:
    uchar* candidate(int type) { return m_candidates.data() + type * (m_rowBytes + 1); }

    qsizetype m_rowBytes;
    int m_channels;
    std::vector<uchar> m_candidates;
};

// Rows [first, end) filtered in order; `sink` takes each filtered row with its type byte.
template <typename Sink> void filterRows(const Rows& rows, int first, int end, Sink&& sink)
{
    std::vector<uchar> previous(size_t(rows.rowBytes), 0);
    std::vector<uchar> current(size_t(rows.rowBytes));
    if (first > 0)
        convertRow(rows, first - 1, previous.data());
    RowFilter filter(rows.rowBytes, rows.channels);
    for (int y = first; y < end; ++y) {
        convertRow(rows, y, current.data());
        sink(filter.filter(current.data(), previous.data()));
        std::swap(previous, current);
    }
}

struct Band
{
    int first = 0;
    int end = 0;
    bool last = false;
    QByteArray deflated; // raw deflate, ended by a sync flush or, in the last band, the final block
    uLong adler = 1; // of the filtered bytes
    qsizetype filteredBytes = 0;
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

void deflateBand(const Rows& rows, int level, Band& band)
{
    z_stream stream {};
    // Raw deflate: the zlib header and checksum are written once around all bands.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const DeflateEnder ender { &stream };

    // The previous band's last filtered bytes, filtered again here, let matches reach
    // back over the band's start as in one long stream.
    if (band.first > 0) {
        const qsizetype filteredRow = rows.rowBytes + 1;
        const int dictionaryRows = int(std::min<qsizetype>(band.first, (kWindowSize + filteredRow - 1) / filteredRow));
        QByteArray dictionary;
        dictionary.reserve(dictionaryRows * filteredRow);
        filterRows(rows, band.first - dictionaryRows, band.first, [&](const uchar* filtered) {
            dictionary.append(reinterpret_cast<const char*>(filtered), filteredRow);
        });
        const qsizetype used = std::min(kWindowSize, dictionary.size());
        if (deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(dictionary.constData() + dictionary.size() - used),
                uInt(used))
            != Z_OK)
            return;
    }

    const qsizetype filteredRow = rows.rowBytes + 1;
    band.filteredBytes = filteredRow * (band.end - band.first);
    band.deflated.resize(qsizetype(deflateBound(&stream, uLong(band.filteredBytes))) + 64);
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = uInt(band.deflated.size());
    bool ok = true;
    filterRows(rows, band.first, band.end, [&](const uchar* filtered) {
        if (!ok)
            return;
        band.adler = adler32(band.adler, filtered, uInt(filteredRow));
        ok = pump(stream, band.deflated, filtered, filteredRow, Z_NO_FLUSH);
    });
    // A sync flush ends the band on a byte boundary with a block that is not the last,
    // so the next band's blocks follow on in the same stream.
    if (!ok || !pump(stream, band.deflated, nullptr, 0, band.last ? Z_FINISH : Z_SYNC_FLUSH))
        return;
    band.deflated.resize(band.deflated.size() - qsizetype(stream.avail_out));
    band.ok = true;
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, std::initializer_list<QByteArrayView> parts)
{
    qsizetype length = 0;
    for (const QByteArrayView part : parts)
        length += part.size();
    appendBigEndian(out, quint32(length));
    out.append(type, 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    for (const QByteArrayView part : parts) {
        // zlib starts the checksum afresh when given no buffer, so empty parts are skipped.
        if (part.isEmpty())
            continue;
        out.append(part);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(part.data()), uInt(part.size()));
    }
    appendBigEndian(out, quint32(crc));
}

// The band's deflated bytes as image data chunks, split where one would be too long.
void appendImageData(QByteArray& out, QByteArrayView prefix, QByteArrayView data)
{
    do {
        const QByteArrayView piece = data.first(std::min(data.size(), kMaxChunkData));
        appendChunk(out, "IDAT", { prefix, piece });
        prefix = {};
        data = data.sliced(piece.size());
    } while (!data.isEmpty());
}

int bandCount(int height, const PngSettings& settings)
{
    if (settings.bands > 0)
        return std::min(settings.bands, height);
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(height / kMinBandRows, 1, cores);
}

} // namespace

bool isOpaque(const QImage& argb)
{
    const int width = argb.width();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        quint32 all = 0xFF000000;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if ((all & 0xFF000000) != 0xFF000000)
            return false;
    }
    return true;
}

QByteArray encodePng(const QImage& image, const PngSettings& settings)
{
    return detail::encodePngChecked(image, settings, {});
}

namespace detail {

QByteArray encodePngChecked(
    const QImage& image, const PngSettings& settings, const std::function<bool(int band)>& bandCheck)
{
    // RGB32 has the bytes of an opaque ARGB32 image, so it needs no copy.
    const bool rgb32 = image.format() == QImage::Format_RGB32;
    const QImage argb = rgb32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {};
    Rows rows;
    rows.bits = argb.constBits();
    rows.bytesPerLine = argb.bytesPerLine();
    rows.width = argb.width();
    rows.height = argb.height();
    // A screen grab has no transparent pixel; without the alpha channel its file is smaller.
    rows.channels = rgb32 || isOpaque(argb) ? 3 : 4;
    rows.rowBytes = qsizetype(rows.width) * rows.channels;
    const int level = std::clamp(settings.compressionLevel, 0, 9);

    std::vector<Band> bands(size_t(bandCount(rows.height, settings)));
    for (size_t k = 0; k < bands.size(); ++k) {
        bands[k].first = int(qint64(rows.height) * qint64(k) / qint64(bands.size()));
        bands[k].end = int(qint64(rows.height) * qint64(k + 1) / qint64(bands.size()));
        bands[k].last = k + 1 == bands.size();
    }
    // Each band touches only its own entry; the rows are shared read-only.
    auto encodeBand = [&](size_t k) noexcept {
        try {
            if (!bandCheck || bandCheck(int(k)))
                deflateBand(rows, level, bands[k]);
        } catch (...) {
            bands[k].ok = false;
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(bands.size());
    for (size_t k = 1; k < bands.size(); ++k) {
        try {
            workers.emplace_back(encodeBand, k);
        } catch (const std::system_error&) {
            encodeBand(k); // no thread to be had: this one does the band
        }
    }
    encodeBand(0);
    for (std::thread& worker : workers)
        worker.join();

    qsizetype deflatedSize = 0;
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok)
            return {};
        deflatedSize += band.deflated.size();
        adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
    }

    QByteArray out;
    out.reserve(deflatedSize + 128 + 12 * qsizetype(bands.size()));
    out.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(rows.width));
    appendBigEndian(header, quint32(rows.height));
    const char colourType = rows.channels == 3 ? 2 : 6;
    const char format[5] = { 8, colourType, 0, 0, 0 }; // depth, type, deflate, adaptive filters, no interlace
    header.append(format, 5);
    appendChunk(out, "IHDR", { header });
    if (argb.dotsPerMeterX() > 0 && argb.dotsPerMeterY() > 0) {
        QByteArray density;
        appendBigEndian(density, quint32(argb.dotsPerMeterX()));
        appendBigEndian(density, quint32(argb.dotsPerMeterY()));
        density.append(char(1)); // per metre
        appendChunk(out, "pHYs", { density });
    }
    // The zlib header states a 32 KiB window and the level's speed class.
    const int speedClass = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    const int flags = speedClass << 6;
    const std::array<char, 2> zlibHeader = { char(0x78), char(flags + 31 - (0x7800 + flags) % 31) };
    for (size_t k = 0; k < bands.size(); ++k)
        appendImageData(out, k == 0 ? QByteArrayView(zlibHeader.data(), 2) : QByteArrayView(), bands[k].deflated);
    QByteArray checksum;
    appendBigEndian(checksum, quint32(adler));
    appendChunk(out, "IDAT", { checksum });
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace detail
} // namespace capture
