#include "details/editors/SamplePageCtrl.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kShadowWidth = 3;
constexpr int kPadding = 8;
constexpr QRgb kOutlineBlue = qRgb(0, 0, 255);
constexpr QRgb kFillGrey = qRgb(164, 164, 164);

int scaled(int value, double scale)
{
    return int(std::round(value * scale));
}

} // namespace

SamplePageCtrl::SamplePageCtrl(QWidget* parent)
    : QFrame(parent)
{ }

void SamplePageCtrl::SetPlacement(const PrintPlacement& placement)
{
    m_placement = placement;
    Layout();
}

void SamplePageCtrl::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Layout();
}

void SamplePageCtrl::Layout()
{
    m_page = QRect();
    m_greekRect = QRect();
    m_captureRect = QRect();
    const QSize paper = m_placement.paper;
    const QRect area = contentsRect().adjusted(kPadding, kPadding, -kPadding - kShadowWidth, -kPadding - kShadowWidth);
    if (paper.width() <= 0 || paper.height() <= 0 || area.isEmpty())
        return;
    const double scale = std::min(double(area.width()) / paper.width(), double(area.height()) / paper.height());
    const QSize pageSize(std::max(1, scaled(paper.width(), scale)), std::max(1, scaled(paper.height(), scale)));
    m_page = QRect(area.center() - QPoint(pageSize.width() / 2, pageSize.height() / 2), pageSize);
    const QMargins& margins = m_placement.margins;
    m_greekRect
        = QRect(QPoint(m_page.left() + scaled(margins.left(), scale), m_page.top() + scaled(margins.top(), scale)),
            QPoint(m_page.right() - scaled(margins.right(), scale), m_page.bottom() - scaled(margins.bottom(), scale)));
    m_captureRect = PlaceCaptureOnPage(m_placement, m_greekRect);
}

void SamplePageCtrl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_page.isEmpty())
        return;
    QPainter painter(this);
    // The two shadow strips along the right and the bottom.
    painter.fillRect(
        QRect(m_page.right() + 1, m_page.top() + kShadowWidth, kShadowWidth, m_page.height()), Qt::darkGray);
    painter.fillRect(
        QRect(m_page.left() + kShadowWidth, m_page.bottom() + 1, m_page.width(), kShadowWidth), Qt::darkGray);
    painter.fillRect(m_page, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(m_page.adjusted(0, 0, -1, -1));
    if (m_captureRect.isEmpty())
        return;
    if (!m_picture.isNull()) {
        painter.drawImage(m_captureRect, m_picture);
        return;
    }
    painter.setPen(QPen(QColor(kOutlineBlue), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_captureRect.adjusted(0, 0, -1, -1));
    painter.fillRect(m_captureRect.adjusted(1, 1, -1, -1), QColor(kFillGrey));
}
