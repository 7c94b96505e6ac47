#pragma once

#include <QByteArray>
#include <QtEndian>

namespace testsupport {

// `bytes` as a gzip member, the way .svgz files and compressed drops carry them.
inline QByteArray Gzip(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    // qCompress gives a 4-byte length, a 2-byte zlib header, the deflate data, a 4-byte check.
    const QByteArray zlib = qCompress(bytes, 9);
    QByteArray member = QByteArray::fromHex("1f8b08000000000000ff");
    member += zlib.mid(6, zlib.size() - 10);
    char trailer[8];
    qToLittleEndian(crc, trailer);
    qToLittleEndian(quint32(bytes.size()), trailer + 4);
    member.append(trailer, 8);
    return member;
}

} // namespace testsupport
