#pragma once

#include "uikit/CHistoryToolTipCtrl.h"

#include <QByteArray>
#include <QImage>

// The capture history's tooltip: a thumbnail of the image with its type, size and
// dimensions; the path alone when the file gives no thumbnail. UI thread only.
class CSwHstToolTipCtrl : public CHistoryToolTipCtrl
{
    Q_OBJECT
public:
    explicit CSwHstToolTipCtrl(QWidget* parent = nullptr);

    // The image scaled to fit the maximum, never enlarged, sides truncated.
    [[nodiscard]] static QSize ThumbnailSize(QSize image, QSize maximum);
    // "PNG File" and the like for an image reader's format name; empty when unknown.
    [[nodiscard]] static QString TypeName(const QByteArray& format);

    [[nodiscard]] const QImage& Thumbnail() const { return m_thumbnail; }
    // With a thumbnail: the description; without: empty (the label is the path).
    [[nodiscard]] QString GetText() const override;

protected:
    bool Load(const QString& path) override;
    void UpdateTexts() override;
    void ClearDetails() override;

private:
    QImage m_thumbnail;
    QByteArray m_format;
    QSize m_imageSize;
};
