#pragma once

#include "uikit/CAppToolTipCtrl.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CButtonsMenuObject;

namespace platform {
class CommandUpdate;
}

// Hosts one buttons menu object: paints it, feeds it the mouse and keys, and passes its
// commands on as commandPosted, from the event loop. Clicking it neither activates its
// window nor takes the focus. Accessibility tools see it as a popup menu. UI thread only.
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

    // Tooltips (label over description of the item under the cursor) are off until
    // the host turns them on.
    void EnableToolTips(bool on) { m_toolTips = on; }
    [[nodiscard]] CAppToolTipCtrl* ToolTip() const { return m_toolTip; }

    // The update handler that the idle update runs for every item's command; without
    // one, the idle update disables the items.
    void SetUpdateHandler(std::function<void(platform::CommandUpdate&)> handler)
    {
        m_updateHandler = std::move(handler);
    }

    // The shadow a translucent top-level control casts inside its own rectangle.
    static constexpr int kShadowSize = 5;

signals:
    void commandPosted(int commandId);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowToolTip(const QPoint& point, const QPoint& global);

    LayoutKind m_layoutKind = LayoutKind::Horizontal;
    std::unique_ptr<CButtonsMenuObject> m_object;
    bool m_toolTips = false;
    QPointer<CAppToolTipCtrl> m_toolTip;
    std::function<void(platform::CommandUpdate&)> m_updateHandler;
};
