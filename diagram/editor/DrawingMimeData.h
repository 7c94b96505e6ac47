#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class QMimeData;

// The editor's data on the clipboard and in drags: the private drawing stream and, while
// the metafile option is on, an SVG picture of the same components. On the way in, the
// first kind the editor takes is found and decoded. UI thread only (QMimeData).

inline constexpr char kDrawingMimeType[] = "application/x-veltor-drawing";
inline constexpr char kSvgMimeType[] = "image/svg+xml";
inline constexpr char kPngMimeType[] = "image/png";

// The name under which the drawing stream is known to the user.
[[nodiscard]] QString DrawingFormatName();

// The stream, and the SVG when it is not empty.
[[nodiscard]] std::unique_ptr<QMimeData> MakeDrawingMimeData(const QByteArray& stream, const QByteArray& svg);

enum class OfferedKind {
    None, // nothing the editor takes
    Drawing, // `bytes` hold a drawing stream, still to be read
    Text, // `text`
    Image, // `image`, decoded
    Svg, // `bytes` hold an SVG document that parses
    Unreadable, // the kind chosen did not decode: nothing may be inserted
};

struct OfferedData
{
    OfferedKind kind = OfferedKind::None;
    QByteArray bytes;
    QString text;
    QImage image;
};

// The first of the drawing stream, text (while `textEnabled`), an image and SVG (while
// `metafileEnabled`) that `data` offers. Text is taken as Unicode up to the outside text
// limit; images decode within Qt's allocation limit; SVG must be self-contained and within
// the metafile component's size limit; else the answer is Unreadable.
[[nodiscard]] OfferedData ReadOfferedData(const QMimeData& data, bool textEnabled, bool metafileEnabled);

// Whether `data` offers anything ReadOfferedData would choose, without decoding it.
[[nodiscard]] bool OffersEditorData(const QMimeData& data, bool textEnabled, bool metafileEnabled);
