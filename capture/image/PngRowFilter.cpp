#include "capture/image/PngRowFilter.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <cstring>

namespace capture {
namespace {

// Four pixels of the source row at once, each byte a lane of its own: a PNG filter
// treats every byte alike, taking the same channel of the pixel to the left and above.
// The same 16 bytes read as eight 16-bit words, or as four QRgb values.
using Lanes = uchar __attribute__((vector_size(16)));
using Words = quint16 __attribute__((vector_size(16)));
using SignedWords = qint16 __attribute__((vector_size(16)));
using Pixels = quint32 __attribute__((vector_size(16)));

constexpr qsizetype kLaneCount = 16;
constexpr int kPixelBytes = 4;
constexpr int kFilterTypes = 5;
// Blocks summed in 16 bits before the sums are carried out: each adds at most 256 per word.
constexpr int kBlocksPerCarry = 255;

// The bytes [from, from + 16) of a row of `size` bytes, zero outside it or without a row.
Lanes load(const uchar* row, qsizetype from, qsizetype size)
{
    Lanes lanes {};
    if (row == nullptr)
        return lanes;
    if (from >= 0 && from + kLaneCount <= size) {
        std::memcpy(&lanes, row + from, kLaneCount);
        return lanes;
    }
    const qsizetype begin = std::max<qsizetype>(from, 0);
    const qsizetype end = std::min(from + kLaneCount, size);
    if (begin < end)
        std::memcpy(reinterpret_cast<uchar*>(&lanes) + (begin - from), row + begin, size_t(end - begin));
    return lanes;
}

// A block's bytes and, per byte, the same channel of the pixel to the left, above and
// above-left; zero beyond the image's edges.
struct Block
{
    Lanes here;
    Lanes left;
    Lanes up;
    Lanes upLeft;
};

[[gnu::always_inline]] inline Block loadBlock(const uchar* row, const uchar* above, qsizetype at, qsizetype size)
{
    if (at < kPixelBytes || at + kLaneCount > size || above == nullptr) {
        return { load(row, at, size), load(row, at - kPixelBytes, size), load(above, at, size),
            load(above, at - kPixelBytes, size) };
    }
    Block block;
    std::memcpy(&block.here, row + at, kLaneCount);
    std::memcpy(&block.left, row + at - kPixelBytes, kLaneCount);
    std::memcpy(&block.up, above + at, kLaneCount);
    std::memcpy(&block.upLeft, above + at - kPixelBytes, kLaneCount);
    return block;
}

// The Paeth predictor of eight channel values held in the low bytes of the words.
SignedWords paethPredictor(SignedWords left, SignedWords up, SignedWords upLeft)
{
    // Distances from the estimate left + up - upLeft to each neighbour.
    const SignedWords upStep = up - upLeft;
    const SignedWords leftStep = left - upLeft;
    const SignedWords bothSteps = upStep + leftStep;
    const SignedWords toLeft = upStep < 0 ? -upStep : upStep;
    const SignedWords toUp = leftStep < 0 ? -leftStep : leftStep;
    const SignedWords toUpLeft = bothSteps < 0 ? -bothSteps : bothSteps;
    return (toLeft <= toUp) & (toLeft <= toUpLeft) ? left : (toUp <= toUpLeft ? up : upLeft);
}

// The predictor needs nine bits: the even and the odd bytes go through it as words.
Lanes paethPrediction(const Block& block)
{
    auto evenBytes = [](Lanes lanes) { return SignedWords(Words(lanes) & 0xFF); };
    auto oddBytes = [](Lanes lanes) { return SignedWords(Words(lanes) >> 8); };
    const SignedWords even = paethPredictor(evenBytes(block.left), evenBytes(block.up), evenBytes(block.upLeft));
    const SignedWords odd = paethPredictor(oddBytes(block.left), oddBytes(block.up), oddBytes(block.upLeft));
    return Lanes(Words(even) | (Words(odd) << 8));
}

// Inlined so that the loop over all five types in chooseFilter needs no dispatch.
[[gnu::always_inline]] inline Lanes filtered(int type, const Block& block)
{
    switch (type) {
    case 0:
        return block.here;
    case 1:
        return block.here - block.left;
    case 2:
        return block.here - block.up;
    case 3: // the floor of (left + up) / 2 without leaving eight bits
        return block.here - ((block.left & block.up) + ((block.left ^ block.up) >> 1));
    default:
        return block.here - paethPrediction(block);
    }
}

// The bytes of a block that count, as a mask: the row's channels, nothing past its end.
Lanes countedBytes(int channels, qsizetype at, qsizetype size)
{
    const quint32 pixel = channels == 4 ? 0xFFFFFFFF : 0x00FFFFFF; // a QRgb without alpha
    Pixels counted {};
    for (qsizetype index = 0; index < kLaneCount / kPixelBytes && at + index * kPixelBytes < size; ++index)
        counted[index] = pixel;
    return Lanes(counted);
}

int chooseFilter(const PngSourceRows& rows, const uchar* row, const uchar* above)
{
    const qsizetype size = qsizetype(rows.width) * kPixelBytes;
    const Lanes wholeBlock = countedBytes(rows.channels, 0, kLaneCount);
    std::array<quint64, kFilterTypes> sums {};
    std::array<Words, kFilterTypes> partial {};
    int blocks = 0;
    auto carry = [&] {
        for (int type = 0; type < kFilterTypes; ++type) {
            for (int word = 0; word < int(kLaneCount / 2); ++word)
                sums[size_t(type)] += partial[size_t(type)][word];
            partial[size_t(type)] = Words {};
        }
    };
    for (qsizetype at = 0; at < size; at += kLaneCount) {
        const Block block = loadBlock(row, above, at, size);
        const Lanes counted = at + kLaneCount <= size ? wholeBlock : countedBytes(rows.channels, at, size);
        for (int type = 0; type < kFilterTypes; ++type) {
            const Lanes bytes = filtered(type, block);
            const Lanes negated = -bytes;
            // A byte's magnitude read as signed is the smaller of it and its negation.
            const Words magnitudes = Words((bytes < negated ? bytes : negated) & counted);
            partial[size_t(type)] += (magnitudes & 0xFF) + (magnitudes >> 8);
        }
        if (++blocks == kBlocksPerCarry) {
            carry();
            blocks = 0;
        }
    }
    carry();
    return int(std::min_element(sums.begin(), sums.end()) - sums.begin());
}

template <int Channels> void writeFiltered(int type, const uchar* row, const uchar* above, int width, uchar* out)
{
    const qsizetype size = qsizetype(width) * kPixelBytes;
    for (qsizetype at = 0; at < size; at += kLaneCount) {
        // Filtered bytes lie where the channels lie in a QRgb.
        const Pixels pixels = Pixels(filtered(type, loadBlock(row, above, at, size)));
        const int count = int(std::min<qsizetype>(kLaneCount, size - at) / kPixelBytes);
        for (int index = 0; index < count; ++index, out += Channels) {
            const QRgb pixel = pixels[index];
            out[0] = uchar(qRed(pixel));
            out[1] = uchar(qGreen(pixel));
            out[2] = uchar(qBlue(pixel));
            if constexpr (Channels == 4)
                out[3] = uchar(qAlpha(pixel));
        }
    }
}

} // namespace

void filterPngRow(const PngSourceRows& rows, int y, uchar* out)
{
    const uchar* row = rows.bits + y * rows.bytesPerLine;
    const uchar* above = y > 0 ? row - rows.bytesPerLine : nullptr;
    const int type = chooseFilter(rows, row, above);
    out[0] = uchar(type);
    if (rows.channels == 3)
        writeFiltered<3>(type, row, above, rows.width, out + 1);
    else
        writeFiltered<4>(type, row, above, rows.width, out + 1);
}

} // namespace capture
