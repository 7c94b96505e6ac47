#pragma once

#include <QImage>
#include <QWidget>

namespace platform::kit {

// The kit's tooltip window: a label, an optional description under it and an optional
// image above both. UI thread only.
class ToolTip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMargin = 3;

    explicit ToolTip(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setDescription(const QString& description);
    void setImage(const QImage& image);
    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] QString description() const { return m_description; }

    // Shows the tip below the cursor, inside the cursor's screen, then lets the
    // subclass move it (placeTip).
    void showAt(QPoint cursor);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    // Called with the kit's placement before the tip shows; may change it.
    virtual void placeTip(QRect& geometry, QPoint cursor);
    [[nodiscard]] virtual QSize imageAreaSize() const;
    virtual void drawImageArea(QPainter& painter, const QRect& area);
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    QString m_description;
    QImage m_image;
};

} // namespace platform::kit
