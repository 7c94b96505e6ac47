#include "app/HashMessageText.h"

namespace {

quint32 rotateLeft(quint32 value, unsigned shift)
{
    return shift == 0 ? value : (value << shift) | (value >> (32 - shift));
}

} // namespace

quint32 HashMessageText(const QString& text)
{
    quint32 hash = 0;
    unsigned shift = 0;
    const auto mix = [&](quint32 byte) {
        hash ^= rotateLeft(byte, shift);
        shift = (shift + 5) % 32;
    };
    for (const QChar ch : text) {
        // Text up to its terminating zero, as the stored hashes were made.
        if (ch.unicode() == 0)
            break;
        mix(ch.unicode() & 0xFFu);
        mix(ch.unicode() >> 8);
    }
    return hash;
}
