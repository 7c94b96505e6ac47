#include "uikit/CSwHstToolTipCtrl.h"

#include "app/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

CSwHstToolTipCtrl::CSwHstToolTipCtrl(QWidget* parent)
    : CHistoryToolTipCtrl(parent)
{ }

QSize CSwHstToolTipCtrl::ThumbnailSize(QSize image, QSize maximum)
{
    if (image.width() <= 0 || image.height() <= 0)
        return {};
    const double scale
        = std::min({ double(maximum.width()) / image.width(), double(maximum.height()) / image.height(), 1.0 });
    return { int(image.width() * scale), int(image.height() * scale) };
}

QString CSwHstToolTipCtrl::TypeName(const QByteArray& format)
{
    static const std::pair<const char*, const char*> kNames[] = {
        { "png", "PNG File" },
        { "jpeg", "JPG File" },
        { "jpg", "JPG File" },
        { "bmp", "BMP File" },
        { "tiff", "TIFF File" },
        { "tif", "TIFF File" },
        { "gif", "GIF File" },
        { "ico", "Icon File" },
        { "wmf", "WMF File" },
        { "emf", "EMF File" },
    };
    const QByteArray lower = format.toLower();
    for (const auto& [name, text] : kNames) {
        if (lower == name)
            return QString::fromLatin1(text);
    }
    return {};
}

void CSwHstToolTipCtrl::ClearDetails()
{
    CHistoryToolTipCtrl::ClearDetails();
    m_thumbnail = QImage();
    m_format.clear();
    m_imageSize = QSize();
}

bool CSwHstToolTipCtrl::Load(const QString& path)
{
    if (!CHistoryToolTipCtrl::Load(path))
        return false;
    m_thumbnail = QImage();
    m_format.clear();
    m_imageSize = QSize();
    // Only a regular file is opened: a pipe under the mouse would block the UI thread.
    QFile file;
    if (!openRegularFile(file, path))
        return true;
    QImageReader reader(&file, QFileInfo(path).suffix().toLatin1()); // the suffix only hints
    const QByteArray format = reader.format(); // asked before reading, while the file is open
    const QImage image = reader.read();
    if (image.isNull())
        return true;
    const QSize size = ThumbnailSize(image.size(), GetMaxThumbSize());
    if (size.isEmpty())
        return true;
    QImage thumbnail(size, QImage::Format_ARGB32);
    thumbnail.setDotsPerMeterX(image.dotsPerMeterX());
    thumbnail.setDotsPerMeterY(image.dotsPerMeterY());
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    painter.end();
    m_thumbnail = thumbnail;
    m_format = format;
    m_imageSize = image.size();
    return true;
}

QString CSwHstToolTipCtrl::GetText() const
{
    if (m_thumbnail.isNull())
        return {};
    QString text;
    if (const QString type = TypeName(m_format); !type.isEmpty())
        text = QStringLiteral("File type: ") + type;
    text += QStringLiteral("\nSize: ") + SizeText();
    text += QStringLiteral("\nDimensions: %1 x %2").arg(m_imageSize.width()).arg(m_imageSize.height());
    return text;
}

void CSwHstToolTipCtrl::UpdateTexts()
{
    if (m_thumbnail.isNull()) {
        setLabel(CurrentPath());
        setDescription(QString());
        setImage(QImage());
        return;
    }
    setLabel(QString());
    setDescription(GetText());
    setImage(m_thumbnail);
}
