#include "app/WindowHelpers.h"

#include "platform/x11/WindowHints.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <limits>

namespace {

// Keeps a window's taskbar choice and writes it again just before each show, while the
// window is still unmapped. A window manager may drop that state late, when it handles
// the previous hide; so once the window is on screen the state is checked and, where it
// was lost, asked for again.
class TaskbarStateKeeper : public QObject
{
public:
    explicit TaskbarStateKeeper(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool m_skip = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent()) {
            if (QWindow* handle = static_cast<QWidget*>(watched)->windowHandle()) {
                platform::x11::setSkipTaskbar(handle, m_skip);
                if (m_watchedWindow != handle) {
                    handle->installEventFilter(this);
                    m_watchedWindow = handle;
                }
                m_checkWhenExposed = true;
            }
        } else if (event->type() == QEvent::Expose && watched == m_watchedWindow && m_checkWhenExposed
                   && m_watchedWindow->isExposed()) {
            m_checkWhenExposed = false;
            if (platform::x11::isSkipTaskbar(m_watchedWindow) != m_skip)
                platform::x11::setSkipTaskbar(m_watchedWindow, m_skip);
        }
        return false;
    }

private:
    QPointer<QWindow> m_watchedWindow;
    bool m_checkWhenExposed = false;
};

qint64 squaredDistance(const QRect& rect, const QPoint& point)
{
    const qint64 dx = point.x() < rect.left() ? rect.left() - point.x()
        : point.x() > rect.right()            ? point.x() - rect.right()
                                              : 0;
    const qint64 dy = point.y() < rect.top() ? rect.top() - point.y()
        : point.y() > rect.bottom()          ? point.y() - rect.bottom()
                                             : 0;
    return dx * dx + dy * dy;
}

QList<QPointer<QWidget>> visibleChildren(const QWidget* parent)
{
    QList<QPointer<QWidget>> children;
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isVisible())
            children.append(widget);
    }
    return children;
}

void sendIdleUpdates(const QList<QPointer<QWidget>>& widgets)
{
    for (const QPointer<QWidget>& widget : widgets) {
        if (!widget)
            continue; // an earlier update closed it
        IdleUpdateEvent event;
        QCoreApplication::sendEvent(widget, &event);
        if (widget)
            sendIdleUpdates(visibleChildren(widget));
    }
}

} // namespace

QRect MonitorWorkAreaAt(const QPoint& point)
{
    const QPoint at = point == QPoint(-1, -1) ? QCursor::pos() : point;
    const QScreen* nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qint64 distance = squaredDistance(screen->geometry(), at);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    if (!nearest)
        nearest = QGuiApplication::primaryScreen();
    return nearest ? nearest->availableGeometry() : QRect();
}

void CenterRectInArea(QRect& rect, const QRect& workArea)
{
    // Touching counts as meeting: edges are compared as exclusive right and bottom ends.
    const bool meets = rect.left() <= workArea.left() + workArea.width()
        && rect.left() + rect.width() >= workArea.left() && rect.top() <= workArea.top() + workArea.height()
        && rect.top() + rect.height() >= workArea.top();
    if (meets)
        return;
    // Integer division truncates toward zero, as the offsets should.
    rect.moveTo(workArea.left() + (workArea.width() - rect.width()) / 2,
        workArea.top() + (workArea.height() - rect.height()) / 2);
}

void CenterRectInWorkArea(QRect& rect)
{
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        CenterRectInArea(rect, primary->availableGeometry());
}

bool ForceForegroundWindow(QWidget* window)
{
    if (!window || !window->windowHandle())
        return false;
    // A minimised window can still be reported active; it has to come back first.
    if (window->isMinimized())
        window->showNormal();
    else if (window->isActiveWindow())
        return true;
    window->raise();
    window->activateWindow();
    // Qt asks as an application, which focus-stealing prevention may refuse.
    platform::x11::requestActivation(window->windowHandle());
    return true;
}

void ShowInTaskbar(QWidget* window, bool remove)
{
    if (!window)
        return;
    // The keeper has no meta-object of its own, so findChild would take any child for it.
    TaskbarStateKeeper* keeper = nullptr;
    for (QObject* child : window->children()) {
        if ((keeper = dynamic_cast<TaskbarStateKeeper*>(child)))
            break;
    }
    if (!keeper)
        keeper = new TaskbarStateKeeper(window);
    else if (keeper->m_skip == remove)
        return;
    keeper->m_skip = remove;
    if (QWindow* handle = window->windowHandle())
        platform::x11::setSkipTaskbar(handle, remove);
}

QEvent::Type IdleUpdateEvent::type()
{
    static const QEvent::Type registered = QEvent::Type(QEvent::registerEventType());
    return registered;
}

void BroadcastIdleUpdate(QWidget* parent)
{
    if (parent) {
        sendIdleUpdates(visibleChildren(parent));
        return;
    }
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(window);
    }
    sendIdleUpdates(windows);
}
