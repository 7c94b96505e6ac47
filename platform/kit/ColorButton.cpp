#include "platform/kit/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace platform::kit {

namespace {

constexpr int kSwatchSide = 14;
constexpr int kStandardColumns = 14;
constexpr int kStandardRows = 5;

} // namespace

ColorButton::ColorButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColorButton::ShowPalette);
}

QVector<QColor> ColorButton::StandardPalette()
{
    QVector<QColor> colors;
    colors.reserve(kStandardColumns * kStandardRows);
    // The first column runs from white to black; the others are twelve hues and brown,
    // from light to dark.
    for (int row = 0; row < kStandardRows; ++row) {
        for (int column = 0; column < kStandardColumns; ++column) {
            if (column == 0) {
                const int grey = 255 - row * 255 / (kStandardRows - 1);
                colors.append(QColor(grey, grey, grey));
            } else if (column == kStandardColumns - 1) {
                colors.append(QColor::fromHsv(30, 200, 230 - row * 45));
            } else {
                const int hue = (column - 1) * 30;
                const int saturation = row < 2 ? 80 + row * 90 : 255;
                const int value = row < 2 ? 255 : 255 - (row - 1) * 55;
                colors.append(QColor::fromHsv(hue, saturation, value));
            }
        }
    }
    return colors;
}

void ColorButton::SetColor(std::optional<QColor> color)
{
    m_color = color;
    update();
}

void ColorButton::ShowPalette()
{
    auto* popup = new ColorPalettePopup(m_palette, m_columns, m_otherText, this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &ColorPalettePopup::colorPicked, this, [this, popup](const QColor& color) {
        popup->close();
        Pick(color);
    });
    connect(popup, &ColorPalettePopup::otherRequested, this, [this, popup] {
        popup->close();
        PickOther();
    });
    popup->adjustSize();
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}

void ColorButton::Pick(const QColor& color)
{
    SetColor(color);
    emit colorPicked(color);
}

void ColorButton::PickOther()
{
    const QColor color = QColorDialog::getColor(m_color.value_or(Qt::black), window());
    if (color.isValid())
        Pick(color);
}

void ColorButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    const QRect swatch = rect().adjusted(6, 5, -6, -5);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (m_color) {
        painter.setBrush(*m_color);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.drawLine(swatch.bottomLeft(), swatch.topRight());
    }
}

ColorPalettePopup::ColorPalettePopup(
    const QVector<QColor>& colors, int columns, const QString& otherText, QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (qsizetype i = 0; i < colors.size(); ++i) {
        auto* swatch = new QPushButton(this);
        swatch->setFixedSize(kSwatchSide, kSwatchSide);
        swatch->setFlat(true);
        swatch->setAutoFillBackground(true);
        swatch->setToolTip(colors[i].name());
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(colors[i].name()));
        connect(swatch, &QPushButton::clicked, this, [this, color = colors[i]] { emit colorPicked(color); });
        grid->addWidget(swatch, int(i) / columns, int(i) % columns);
        m_swatches.append(swatch);
    }
    layout->addLayout(grid);
    if (!otherText.isEmpty()) {
        m_other = new QPushButton(otherText, this);
        m_other->setFlat(true);
        connect(m_other, &QPushButton::clicked, this, &ColorPalettePopup::otherRequested);
        layout->addWidget(m_other);
    }
}

QPushButton* ColorPalettePopup::Swatch(int index) const
{
    return index >= 0 && index < m_swatches.size() ? m_swatches[index] : nullptr;
}

} // namespace platform::kit
