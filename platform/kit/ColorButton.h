#pragma once

#include <QColor>
#include <QFrame>
#include <QPushButton>
#include <QVector>

#include <optional>

namespace platform::kit {

// The kit's colour button: shows its colour (or none) and opens a palette below
// itself, laid out in a given number of columns, with an optional entry that opens the
// full colour dialog. UI thread only; owned by its parent.
class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);

    // The kit's standard palette: 70 colours, hue by column and shade by row in 14 columns.
    [[nodiscard]] static QVector<QColor> StandardPalette();

    void SetPalette(const QVector<QColor>& colors) { m_palette = colors; }
    [[nodiscard]] const QVector<QColor>& GetPalette() const { return m_palette; }
    void SetColumnsNumber(int columns) { m_columns = columns < 1 ? 1 : columns; }
    [[nodiscard]] int GetColumnsNumber() const { return m_columns; }
    // The palette's entry that opens the full colour dialog; an empty text has none.
    void EnableOtherButton(const QString& text) { m_otherText = text; }
    [[nodiscard]] const QString& GetOtherButtonText() const { return m_otherText; }

    // Nothing is "no colour".
    void SetColor(std::optional<QColor> color);
    [[nodiscard]] std::optional<QColor> GetColor() const { return m_color; }

    // Opens the palette below the button; its entries pick a colour and close it.
    void ShowPalette();

signals:
    // The user picked a colour, from the palette or the full colour dialog.
    void colorPicked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Pick(const QColor& color);
    void PickOther();

    QVector<QColor> m_palette;
    int m_columns = 14;
    QString m_otherText;
    std::optional<QColor> m_color;
};

// The palette a colour button opens: a grid of swatches and the "other" entry.
class ColorPalettePopup : public QFrame
{
    Q_OBJECT
public:
    ColorPalettePopup(const QVector<QColor>& colors, int columns, const QString& otherText, QWidget* parent);

    [[nodiscard]] QPushButton* Swatch(int index) const;
    [[nodiscard]] QPushButton* OtherButton() const { return m_other; }

signals:
    void colorPicked(const QColor& color);
    void otherRequested();

private:
    QVector<QPushButton*> m_swatches;
    QPushButton* m_other = nullptr;
};

} // namespace platform::kit
