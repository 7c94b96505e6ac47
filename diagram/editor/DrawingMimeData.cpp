#include "diagram/editor/DrawingMimeData.h"

#include "diagram/editor/OutsideDataLimits.h"

#include "diagram/components/CDMetafileComponent.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
#include <QVariant>

#include <typeinfo>

namespace {

// Data made in this process holds its image as a QImage already. Asking other programs'
// data for an image makes Qt guess a decoder from the bytes, and the SVG one behind a
// guess opens the files the document names: from them only PNG is taken, as PNG.
bool IsMadeHere(const QMimeData& data)
{
    return typeid(data) == typeid(QMimeData);
}

// QMimeData counts a URI list as text; a list of addresses is not text the editor takes.
bool OffersText(const QMimeData& data)
{
    return data.hasFormat(QStringLiteral("text/plain"));
}

bool OffersImage(const QMimeData& data)
{
    return data.hasFormat(kPngMimeType) || (IsMadeHere(data) && data.hasImage());
}

QImage DecodePng(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage DecodeImage(const QMimeData& data)
{
    if (data.hasFormat(kPngMimeType))
        return DecodePng(data.data(kPngMimeType));
    return qvariant_cast<QImage>(data.imageData());
}

} // namespace

QString DrawingFormatName()
{
    return QStringLiteral("Veltor Drawing");
}

std::unique_ptr<QMimeData> MakeDrawingMimeData(const QByteArray& stream, const QByteArray& svg)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(kDrawingMimeType, stream);
    if (!svg.isEmpty())
        data->setData(kSvgMimeType, svg);
    return data;
}

OfferedData ReadOfferedData(const QMimeData& data, bool textEnabled, bool metafileEnabled)
{
    OfferedData offered;
    if (data.hasFormat(kDrawingMimeType)) {
        offered.kind = OfferedKind::Drawing;
        offered.bytes = data.data(kDrawingMimeType);
    } else if (textEnabled && OffersText(data)) {
        offered.text = data.text();
        offered.kind = offered.text.size() <= kMaxOutsideTextLength ? OfferedKind::Text : OfferedKind::Unreadable;
        if (offered.kind == OfferedKind::Unreadable)
            offered.text.clear();
    } else if (OffersImage(data)) {
        offered.image = DecodeImage(data);
        offered.kind = offered.image.isNull() ? OfferedKind::Unreadable : OfferedKind::Image;
    } else if (metafileEnabled && data.hasFormat(kSvgMimeType)) {
        offered.bytes = data.data(kSvgMimeType);
        offered.kind
            = CDMetafileComponent::IsAcceptableDocument(offered.bytes) ? OfferedKind::Svg : OfferedKind::Unreadable;
        if (offered.kind == OfferedKind::Unreadable)
            offered.bytes.clear();
    }
    return offered;
}

bool OffersEditorData(const QMimeData& data, bool textEnabled, bool metafileEnabled)
{
    return data.hasFormat(kDrawingMimeType) || (textEnabled && OffersText(data)) || OffersImage(data)
        || (metafileEnabled && data.hasFormat(kSvgMimeType));
}
