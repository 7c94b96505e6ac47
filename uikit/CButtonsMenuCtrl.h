#pragma once

#include <QWidget>

#include <memory>

class CButtonsMenuObject;

// Hosts one buttons menu object: paints it, feeds it the mouse and keys, and passes its
// commands on as commandPosted, from the event loop. Clicking it does not activate its
// window. UI thread only.
class CButtonsMenuCtrl : public QWidget
{
    Q_OBJECT

public:
    enum class LayoutKind { Horizontal = 0, Radial = 1 };

    explicit CButtonsMenuCtrl(QWidget* parent = nullptr);
    ~CButtonsMenuCtrl() override;

    // Takes effect only before the object is first asked for.
    void SetLayoutKind(LayoutKind kind);
    // Created on first use for the layout kind.
    [[nodiscard]] CButtonsMenuObject* GetVisualObject();
    // 0 while there is no object.
    [[nodiscard]] int IconSize() const;

signals:
    void commandPosted(int commandId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    LayoutKind m_layoutKind = LayoutKind::Horizontal;
    std::unique_ptr<CButtonsMenuObject> m_object;
};
