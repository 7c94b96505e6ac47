#include "capture/image/ImageClipboard.h"

#include "capture/image/ImageEncoders.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QThread>

#include <utility>

namespace capture {
namespace {

QByteArray encodeSvg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(image.size());
    generator.setViewBox(QRect(QPoint(0, 0), image.size()));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    painter.drawImage(0, 0, image);
    painter.end();
    return bytes;
}

// Encodes on the UI thread when another program asks for a type, once per type.
class PictureMimeData : public QMimeData
{
public:
    explicit PictureMimeData(ClipboardPicture picture)
        : m_picture(std::move(picture))
        , m_types(m_picture.types())
    {
    }

    QStringList formats() const override { return m_types; }
    bool hasFormat(const QString& type) const override { return m_types.contains(type); }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        if (!m_types.contains(type))
            return {};
        auto found = m_encoded.constFind(type);
        if (found == m_encoded.cend())
            found = m_encoded.insert(type, m_picture.data(type));
        return *found;
    }

private:
    ClipboardPicture m_picture;
    QStringList m_types;
    mutable QHash<QString, QByteArray> m_encoded;
};

} // namespace

ClipboardPicture::ClipboardPicture(QImage image, const ClipboardFormats& formats, QRgb background)
    : m_image(std::move(image))
    , m_formats(formats)
    , m_background(background)
{
}

bool ClipboardPicture::keepsAlpha() const
{
    return m_image.format() == QImage::Format_ARGB32 && (m_formats.dib || m_formats.dibv5);
}

QStringList ClipboardPicture::types() const
{
    QStringList types;
    if (m_image.isNull())
        return types;
    if (m_formats.bitmap || keepsAlpha())
        types << QStringLiteral("image/png") << QStringLiteral("image/bmp");
    if (m_formats.metafile)
        types << QStringLiteral("image/svg+xml");
    return types;
}

QByteArray ClipboardPicture::data(const QString& type) const
{
    if (!types().contains(type))
        return {};
    if (type == QLatin1String("image/svg+xml"))
        return encodeSvg(m_image);
    const bool alpha = keepsAlpha();
    const QImage picture = alpha ? m_image : flattenOver(m_image, m_background);
    if (type == QLatin1String("image/png"))
        return encodePng(picture);
    return encodeBmp(picture, !alpha ? BmpKind::Rgb24 : m_formats.dibv5 ? BmpKind::Argb32V5 : BmpKind::Argb32);
}

bool putOnClipboard(const ClipboardPicture& picture)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (picture.isEmpty() || !clipboard)
        return false;
    clipboard->setMimeData(new PictureMimeData(picture)); // the clipboard owns it
    return true;
}

} // namespace capture
