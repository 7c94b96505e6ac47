#pragma once

// Readable GoogleTest output for Qt values.
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << "QByteArray(" << bytes.size() << " bytes: " << bytes.left(64).toHex().toStdString() << ')';
}

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "QRect(" << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

inline void PrintTo(const QPoint& p, std::ostream* out)
{
    *out << "QPoint(" << p.x() << ',' << p.y() << ')';
}

inline void PrintTo(const QSize& s, std::ostream* out)
{
    *out << "QSize(" << s.width() << 'x' << s.height() << ')';
}
