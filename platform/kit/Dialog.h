#pragma once

#include <QDialog>
#include <QPoint>

namespace platform::kit {

// The kit's dialog: drawn with the default visual manager's colours, and movable by
// a press on an empty spot of its client area when asked. UI thread only.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setDragByClientArea(bool on) { m_dragByClientArea = on; }
    [[nodiscard]] bool dragByClientArea() const { return m_dragByClientArea; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragByClientArea = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace platform::kit
