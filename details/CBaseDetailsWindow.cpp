#include "details/CBaseDetailsWindow.h"

#include "app/CVersionInfo.h"
#include "app/WindowHelpers.h"
#include "app/config/CaptureOptionIds.h"
#include "app/settings/CPropsProvider.h"
#include "details/DetailHost.h"
#include "details/DetailPlacement.h"
#include "platform/x11/WindowHints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Three flashes of 100 ms.
constexpr int kFlashDuration = 300;

} // namespace

CBaseDetailsWindow* CBaseDetailsWindow::s_activeFrame = nullptr;

CBaseDetailsWindow::CBaseDetailsWindow(DetailHost& host)
    : QWidget(nullptr, Qt::Window)
    , m_host(host)
    , m_minTrackSize(DefaultComputedSize())
{ }

CBaseDetailsWindow::~CBaseDetailsWindow()
{
    if (s_activeFrame == this)
        s_activeFrame = nullptr;
}

bool CBaseDetailsWindow::GetClassAndTitle(QString& className, QString& title)
{
    className = QStringLiteral("81E4128B-4BA5-4484-BF75-7943D8B5D441");
    title = ProductName();
    return true;
}

bool CBaseDetailsWindow::Create()
{
    QString className;
    QString title;
    if (!GetClassAndTitle(className, title))
        return false;
    setObjectName(className);
    setWindowTitle(title);
    // The window manager's own window menu offers move, size and close.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    winId();
    windowHandle()->installEventFilter(this);
    const CPropsProvider* settings = m_host.GetCaptureSettings();
    ShowInTaskbar(settings && settings->GetBool(OPT_REMOVE_FROM_TASKBAR, false));
    if (!PreCreateClient() || !CreateClient() || !PostCreateClient())
        return false;
    ApplyMinTrackSize();
    if (m_client)
        m_client->show();
    return true;
}

QString CBaseDetailsWindow::ProductName()
{
    CVersionInfo info;
    (void)info.Read();
    return info.m_productName;
}

QRect CBaseDetailsWindow::ReadStoredRect(quint32 optionId) const
{
    const CPropsProvider* workspace = m_host.GetWorkspaceSettings();
    return workspace ? NormalizedRect(workspace->GetRect(optionId, {})) : QRect();
}

void CBaseDetailsWindow::StoreWindowRect(quint32 optionId)
{
    if (CPropsProvider* workspace = m_host.GetWorkspaceSettings())
        workspace->SetRect(optionId, ToRectValue(GetWindowRect()));
}

QSize CBaseDetailsWindow::DefaultComputedSize() const
{
    return QSize(kSystemMinTrackSize.width() * 3 / 2, kSystemMinTrackSize.height() * 3 / 2);
}

bool CBaseDetailsWindow::ShowInTaskbar(bool remove)
{
    ::ShowInTaskbar(this, remove);
    return true;
}

void CBaseDetailsWindow::SetClient(QWidget* client)
{
    m_client = client;
    layout()->addWidget(client);
    // The focus goes on to the client.
    setFocusProxy(client);
}

QMargins CBaseDetailsWindow::FrameMargins() const
{
    // The frame as the platform reads it from the window manager's windows; the two
    // widget geometries may be from different moments while a change is on its way.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

QRect CBaseDetailsWindow::GetWindowRect() const
{
    return frameGeometry();
}

void CBaseDetailsWindow::SetWindowRect(const QRect& outer)
{
    m_pendingRect = outer;
    ApplyWindowRect();
    SettlePlacement();
}

void CBaseDetailsWindow::ApplyWindowRect()
{
    // The client's minimum follows the frame first, or it would hold the old size.
    ApplyMinTrackSize();
    resize(m_pendingRect.size().shrunkBy(FrameMargins()));
    move(m_pendingRect.topLeft());
    // Marks the corner as the frame's also for the window manager (north-west
    // gravity), which otherwise may put the client's corner there on the first map.
    if (QWindow* window = windowHandle())
        window->setFramePosition(m_pendingRect.topLeft());
}

void CBaseDetailsWindow::SettlePlacement()
{
    // Until the window manager has framed the window on screen its frame is unknown:
    // the rectangle is set once more when it is.
    if (!m_pendingRect.isValid() || !windowHandle() || !windowHandle()->isExposed())
        return;
    // After the events of the mapping, so that the frame is known.
    QTimer::singleShot(0, this, [this] {
        if (!m_pendingRect.isValid() || !windowHandle())
            return;
        ApplyWindowRect();
        m_pendingRect = QRect();
    });
}

void CBaseDetailsWindow::SetMinTrackSize(QSize size)
{
    m_minTrackSize = size;
    ApplyMinTrackSize();
}

void CBaseDetailsWindow::ApplyMinTrackSize()
{
    if (m_minTrackSize.width() > 0 && m_minTrackSize.height() > 0)
        setMinimumSize(m_minTrackSize.shrunkBy(FrameMargins()).expandedTo(QSize(1, 1)));
}

void CBaseDetailsWindow::FlashCaption()
{
    QWindow* handle = windowHandle();
    if (!handle || !platform::x11::setUrgencyHint(handle, true))
        return;
    QTimer::singleShot(kFlashDuration, this, [this] {
        if (QWindow* window = windowHandle())
            platform::x11::setUrgencyHint(window, false);
    });
}

void CBaseDetailsWindow::ForceForeground()
{
    if (windowHandle() && windowHandle()->isExposed())
        ForceForegroundWindow(this);
    else
        m_activateWhenExposed = true;
}

CBaseDetailsWindow* CBaseDetailsWindow::GetActiveDetailFrame()
{
    return s_activeFrame;
}

QRect CBaseDetailsWindow::WorkAreaUnderCursor()
{
    return MonitorWorkAreaAt(QCursor::pos());
}

bool CBaseDetailsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Framed and on screen now: the outer size can be set exactly.
    if (event->type() != QEvent::Expose || watched != windowHandle() || !windowHandle()->isExposed())
        return false;
    SettlePlacement();
    if (m_activateWhenExposed) {
        m_activateWhenExposed = false;
        ForceForegroundWindow(this);
    }
    return false;
}

bool CBaseDetailsWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        s_activeFrame = this;
        break;
    case QEvent::WindowDeactivate:
        if (s_activeFrame == this)
            s_activeFrame = nullptr;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void CBaseDetailsWindow::closeEvent(QCloseEvent* event)
{
    // Detail frames live as long as the main window; closing only hides them.
    event->ignore();
    hide();
}
