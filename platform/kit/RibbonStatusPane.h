#pragma once

#include <QIcon>
#include <QWidget>

namespace platform::kit {

// A pane of the status bar: an image and a text, as wide as its width template needs
// so the bar does not jump while the text changes. A click sends its command. Owned by
// the status bar; UI thread only.
class RibbonStatusPane : public QWidget
{
    Q_OBJECT
public:
    RibbonStatusPane(const QIcon& icon, const QString& text, const QString& widthTemplate, QWidget* parent);

    void setText(const QString& text);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kIconSide = 16;
    static constexpr int kPadding = 4;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int TextLeft() const;

    QIcon m_icon;
    QString m_text;
    QString m_widthTemplate;
};

} // namespace platform::kit
