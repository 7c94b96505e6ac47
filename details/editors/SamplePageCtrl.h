#pragma once

#include "details/editors/PrintPlacement.h"

#include <QFrame>
#include <QImage>

// The print-setup dialog's sample page: the paper in its proportions with a shadow,
// the margins, and where a capture lands inside them. UI thread only.
class SamplePageCtrl : public QFrame
{
    Q_OBJECT
public:
    explicit SamplePageCtrl(QWidget* parent = nullptr);

    void SetPlacement(const PrintPlacement& placement);
    // The picture drawn in place; a null image draws a blue outline with a grey inside.
    void SetPicture(const QImage& picture) { m_picture = picture; }

    // The printable area of the page as last drawn, and the capture's place in it.
    [[nodiscard]] QRect GetGreekRect() const { return m_greekRect; }
    [[nodiscard]] QRect GetCaptureRect() const { return m_captureRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the page, its printable area and the capture out in the current size.
    void Layout();

    PrintPlacement m_placement;
    QImage m_picture;
    QRect m_page;
    QRect m_greekRect;
    QRect m_captureRect;
};
