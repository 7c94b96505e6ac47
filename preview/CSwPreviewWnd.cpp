#include "preview/CSwPreviewWnd.h"

#include "preview/CSwController.h"
#include "preview/CSwPreviewClient.h"
#include "preview/CSwViewport.h"
#include "preview/PreviewAccelerators.h"
#include "preview/PreviewCommandIds.h"
#include "preview/PreviewUnits.h"

#include "uikit/CAppRibbonBar.h"

#include "app/CVersionInfo.h"
#include "app/CommandIds.h"
#include "app/WindowHelpers.h"

#include "diagram/core/CDRuler.h"

#include "capture/image/CGDib.h"

#include "platform/CommandUpdate.h"

#include "platform/gdi/DisplayMetrics.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr int kIdleUpdateMs = 200;

} // namespace

// Resources of a static library are linked only when something names them.
static void InitPreviewResources()
{
    Q_INIT_RESOURCE(preview);
}

CSwPreviewWnd::CSwPreviewWnd(const PreviewSession& session, PreviewWindowClose close, CPropsProvider* settings)
    : m_session(session)
    , m_captureImage(session.image)
    , m_ownerWindow(session.ownerWindow)
    , m_close(std::move(close))
    , m_settings(settings)
{
    InitPreviewResources();
    setObjectName(kClassName);
}

bool CSwPreviewWnd::IsReady() const
{
    return m_close && m_session && m_captureImage != nullptr;
}

QString CSwPreviewWnd::GetTitle() const
{
    return m_session ? m_session->outputBaseName : QString();
}

bool CSwPreviewWnd::CreatePreview()
{
    (void)ScaleUnitsToScreen(platform::gdi::CurrentDisplayMetrics().ScreenPixelsPerInch());
    const QIcon icon(QStringLiteral(":/preview/404.svg"));
    AddAccelerators();
    CVersionInfo version;
    (void)version.Read();
    setWindowTitle(QStringLiteral("%1 - %2").arg(GetTitle(), version.m_productName));
    setUpdatesEnabled(false);
    CreateRibbon();
    if (!CreateClientView())
        return false;
    CreateStatusBar();
    setWindowIcon(icon);
    m_client->SetTopEdgeShown(m_ribbon->isMinimized());
    setUpdatesEnabled(true);
    // The idle update of the bars' commands.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &CSwPreviewWnd::UpdateCommandStates);
    idle->start(kIdleUpdateMs);
    UpdateCommandStates();
    PlaceOnScreenUnderMouse();
    return true;
}

bool CSwPreviewWnd::CreateClientView()
{
    auto client = std::make_unique<CSwPreviewClient>(this);
    SmartPtr<CSwModel> model(new CSwModel);
    auto viewport = std::make_unique<CSwViewport>(m_settings, client.get());
    if (model->LoadScreenshot(this, m_captureImage, true) == 0 || !viewport->Create(viewport.get(), nullptr))
        return false;
    viewport->SetModel(model.Get());
    if (CDRuler* ruler = viewport->GetRuler())
        ruler->SetDisplayUnit(CDMeasureUnit::Points);
    client->SetViewport(viewport.get());
    // The view takes the keys (Esc, the arrows) whenever the frame is active, as the
    // active view does; a click gives the focus back from the bars.
    viewport->setFocusPolicy(Qt::StrongFocus);
    viewport->setFocus();
    m_controller = dynamic_cast<CSwController*>(viewport->GetController());
    m_model = model;
    m_viewport = std::move(viewport);
    m_client = client.release();
    setCentralWidget(m_client);
    return true;
}

void CSwPreviewWnd::AddAccelerators()
{
    for (const PreviewAccelerator& accelerator : PreviewAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(accelerator.key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(accelerator.commandId);
        connect(action, &QAction::triggered, this, [this, id = accelerator.commandId] { (void)OnCommand(id); });
        addAction(action);
    }
}

bool CSwPreviewWnd::event(QEvent* event)
{
    // Taken as an override, the key goes on as a plain key press and no accelerator fires.
    if (event->type() == QEvent::ShortcutOverride && IsKeypadAcceleratorOffTheKeypad(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void CSwPreviewWnd::PlaceOnScreenUnderMouse()
{
    const QRect area = MonitorWorkAreaAt(QCursor::pos());
    const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

bool CSwPreviewWnd::OnCommand(int commandId)
{
    if (m_viewport && m_viewport->OnCmdMsg(commandId, 0, nullptr, nullptr))
        return true;
    switch (commandId) {
    case ID_PREVIEW_APPLY:
        OnApplyCommand();
        return true;
    case ID_PREVIEW_CANCEL:
        OnCancelCommand();
        return true;
    case ID_PREVIEW_SHOW_OPTIONS:
        PostToOwner(ID_SHOW_OPTIONS);
        return true;
    case ID_PREVIEW_SHOW_HISTORY:
        PostToOwner(ID_SHOW_HISTORY);
        return true;
    case ID_PREVIEW_SHOW_INFO:
        PostToOwner(ID_SHOW_INFO);
        return true;
    case ID_PREVIEW_ZOOM_SLIDER:
        OnZoomSlider();
        return true;
    case ID_PREVIEW_ZOOM_PERCENTAGE:
        OnZoomPercentage();
        return true;
    case ID_PREVIEW_REFRESH:
        if (m_viewport)
            m_viewport->Invalidate(true, false);
        return true;
    case ID_PREVIEW_FULLSCREEN:
        OnFullScreen();
        return true;
    default:
        return false;
    }
}

void CSwPreviewWnd::PostToOwner(int commandId) const
{
    (void)platform::postMessage(m_ownerWindow, WM_COMMAND, platform::WParam(commandId));
}
