#include "diagram/editor/DrawingMimeData.h"

#include "diagram/components/CDMetafileComponent.h"

#include <QMimeData>
#include <QVariant>

namespace {

bool OffersImage(const QMimeData& data)
{
    return data.hasFormat(kPngMimeType) || data.hasImage();
}

QImage DecodeImage(const QMimeData& data)
{
    if (data.hasFormat(kPngMimeType))
        return QImage::fromData(data.data(kPngMimeType), "PNG");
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
    } else if (textEnabled && data.hasText()) {
        offered.kind = OfferedKind::Text;
        offered.text = data.text();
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
    return data.hasFormat(kDrawingMimeType) || (textEnabled && data.hasText()) || OffersImage(data)
        || (metafileEnabled && data.hasFormat(kSvgMimeType));
}
