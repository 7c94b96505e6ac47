#include "capture/selection/CGettingAreaWnd.h"

#include "app/DrawingHelpers.h"
#include "app/RegisteredMessages.h"
#include "app/WindowHelpers.h"
#include "app/config/CaptureOptionIds.h"
#include "app/config/SettingsAccessors.h"
#include "app/settings/CPropsProvider.h"
#include "capture/CMonitors.h"
#include "capture/KeyboardHookObservers.h"
#include "capture/image/CGDib.h"
#include "capture/selection/AreaCommands.h"
#include "capture/selection/SelectionOwner.h"
#include "platform/VirtualKeys.h"
#include "platform/kit/ToolTip.h"
#include "platform/x11/ClientWindows.h"
#include "platform/x11/RootGrab.h"
#include "uikit/CAppPopupMenu.h"
#include "uikit/CPopupDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <utility>

using capture::TrackRect;

namespace {

CGettingAreaWnd* s_overlay = nullptr; // the open one
// The window is kept, hidden, between selections: a new one would first have to fill a
// new screen-sized backing store, which made opening slow.
CGettingAreaWnd* s_idleOverlay = nullptr;
TrackRect s_selectionRect;

// Run first thing in the application object's destruction, while widgets may still go.
void deleteOverlays()
{
    delete s_overlay;
    delete s_idleOverlay;
}

// The system's cursor and small-icon sizes at 96 dots per inch.
constexpr int kCursorSize = 32;
constexpr int kSmallIconSize = 16;
const QColor kDimming(164, 164, 164, 128);

CGettingAreaWnd* MakeOverlay()
{
    qAddPostRoutine(deleteOverlays);
    return new CGettingAreaWnd();
}

platform::LParam SelectionRectAddress()
{
    return platform::LParam(reinterpret_cast<quintptr>(&s_selectionRect));
}

} // namespace

CGettingAreaWnd::CGettingAreaWnd()
    : QWidget(nullptr,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CGettingAreaWnd::~CGettingAreaWnd()
{
    if (m_hookRegistered)
        capture::UnregisterHookObserver(handle());
    if (s_overlay == this)
        s_overlay = nullptr;
    if (s_idleOverlay == this)
        s_idleOverlay = nullptr;
}

CGettingAreaWnd* CGettingAreaWnd::Instance()
{
    return s_overlay;
}

const TrackRect& CGettingAreaWnd::SelectionRect()
{
    return s_selectionRect;
}

CPropsProvider* CGettingAreaWnd::Settings() const
{
    return m_ownerMainWnd && platform::isWindow(m_owner) ? m_ownerMainWnd->GetCaptureSettings() : nullptr;
}

capture::SelectionMetrics CGettingAreaWnd::MeasureMetrics() const
{
    capture::SelectionMetrics metrics;
    metrics.smallIconWidth = int(std::lround(kSmallIconSize * m_ratio));
    metrics.cursorHeight = int(std::lround(kCursorSize * m_ratio));

    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(QFontInfo(font).pixelSize() * m_ratio))));
    const QFontMetrics fontMetrics(font);
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize primarySize = primary ? primary->geometry().size() * primary->devicePixelRatio()
                                      : QSize(m_screen.width(), m_screen.height());
    metrics.magnifier.lensWidth = std::min(primarySize.width(), primarySize.height()) / 8;
    metrics.magnifier.textHeight = fontMetrics.height();
    metrics.magnifier.textDescent = fontMetrics.descent();
    metrics.magnifier.cursorOffset = QPoint(metrics.cursorHeight / 2, metrics.cursorHeight / 2);
    metrics.magnifier.font = font;
    metrics.panelStrip = LoadPngResource(CSelFloaty::StripResource(metrics.smallIconWidth));
    return metrics;
}

bool CGettingAreaWnd::LayOver(const QRect& virtualScreen)
{
    m_screen = TrackRect::fromQRect(virtualScreen);
    const QScreen* primary = QGuiApplication::primaryScreen();
    m_ratio = primary ? primary->devicePixelRatio() : 1.0;
    setGeometry(QRect(int(std::floor(virtualScreen.x() / m_ratio)), int(std::floor(virtualScreen.y() / m_ratio)),
        int(std::ceil(virtualScreen.width() / m_ratio)), int(std::ceil(virtualScreen.height() / m_ratio))));
    create();
    if (!windowHandle())
        return false;
    m_ratio = windowHandle()->devicePixelRatio();
    windowHandle()->installEventFilter(this);
    return true;
}

bool CGettingAreaWnd::CreateOverlay(platform::MessageTarget* owner)
{
    const QRect virtualScreen = GetVirtualScreenRect().normalized();
    if (virtualScreen.isEmpty())
        return false;
    m_owner = owner ? owner->handle() : platform::WindowHandle::Null;
    m_ownerMainWnd = dynamic_cast<capture::SelectionOwner*>(owner);
    if (!LayOver(virtualScreen))
        return false;
    s_overlay = this;

    m_active = true;
    s_selectionRect = {};

    CPropsProvider* settings = Settings();
    const bool drawCursor = settings ? settings->GetBool(OPT_CAPTURE_CURSOR, true) : true;
    const std::optional<platform::CursorImage> cursorFile
        = settings ? GetCaptureCursor(*settings) : std::optional<platform::CursorImage>();
    m_frozen = Common::CaptureScreenBitmap(virtualScreen, drawCursor, cursorFile ? &*cursorFile : nullptr);
    if (m_frozen.isNull()) {
        m_active = false;
        s_overlay = nullptr;
        return false;
    }
    // The grab is opaque; as RGB32 it is copied to the window without converting pixels.
    m_frozen.reinterpretAsFormat(QImage::Format_RGB32);

    m_selection = std::make_unique<capture::AreaSelection>(*this, MeasureMetrics());
    // Without the hook, Esc still works while the overlay has the keyboard focus.
    m_hookRegistered = capture::RegisterHookObserver(handle());
    update();
    return true;
}

void CGettingAreaWnd::Begin(
    platform::MessageTarget* owner, capture::SelectionMode mode, const std::optional<QRect>& initial)
{
    m_owner = owner ? owner->handle() : platform::WindowHandle::Null;
    m_selectedMessage = WM_AREA_SELECTED;
    m_cancelledMessage = WM_AREA_CANCELLED;

    std::vector<capture::WindowEntry> windows;
    if (const auto listed = platform::x11::clientWindowsFrontToBack()) {
        for (const platform::x11::ClientWindow& window : *listed)
            windows.push_back({ window.processId, window.window, TrackRect::fromQRect(window.frame),
                TrackRect::fromQRect(window.client) });
    }
    TrackRect recent;
    if (mode == capture::SelectionMode::Rectangle && !initial) {
        if (CPropsProvider* settings = Settings()) {
            const RectValue stored = settings->GetRect(OPT_RECENT_RECT, {});
            recent = { stored.left, stored.top, stored.right, stored.bottom };
        }
    }
    const QPoint cursor = platform::x11::pointerPosition().value_or(QPoint(m_screen.left, m_screen.top));
    m_selection->Open(mode, cursor, std::move(windows),
        initial ? std::optional<TrackRect>(TrackRect::fromQRect(initial->normalized())) : std::nullopt, recent);

    m_topmostTimer.start(kTopmostInterval, this);
    show();
    raise();
    ForceForegroundWindow(this);
    // Shown again soon after the last selection, the window may still count as active
    // to Qt, which then asks nothing of the X server; so the focus is asked for anyway.
    windowHandle()->requestActivate();
    setFocus();
    OnTimer();
}

QPoint CGettingAreaWnd::ToScreen(QPointF local) const
{
    return QPoint(m_screen.left + int(std::lround(local.x() * m_ratio)),
        m_screen.top + int(std::lround(local.y() * m_ratio)));
}

QRect CGettingAreaWnd::ToLogical(const TrackRect& rect) const
{
    const TrackRect r = rect.normalized();
    const int left = int(std::floor((r.left - m_screen.left) / m_ratio));
    const int top = int(std::floor((r.top - m_screen.top) / m_ratio));
    const int right = int(std::ceil((r.right - m_screen.left) / m_ratio));
    const int bottom = int(std::ceil((r.bottom - m_screen.top) / m_ratio));
    return QRect(left, top, right - left, bottom - top);
}

void CGettingAreaWnd::InvalidateScreenRect(const TrackRect& rect)
{
    if (!rect.normalized().isEmpty())
        update(ToLogical(rect));
}

void CGettingAreaWnd::RedrawScreenRect(const TrackRect& rect)
{
    // Qt paints every pending area together before the next input is read.
    InvalidateScreenRect(rect);
}

bool CGettingAreaWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own mouse events still hold fractions of a logical pixel, which the
    // widget's events round away under a scale factor; they come first, one for one.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (watched == windowHandle())
            m_mousePosition = ToScreen(static_cast<QMouseEvent*>(event)->position());
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void CGettingAreaWnd::paintEvent(QPaintEvent* event)
{
    if (m_frozen.isNull() || !m_selection)
        return;
    QPainter painter(this);
    // Everything below is drawn in screen device pixels, one to one with the frozen copy.
    painter.scale(1.0 / m_ratio, 1.0 / m_ratio);
    painter.translate(-m_screen.left, -m_screen.top);
    for (const QRect& logical : event->region()) {
        const QRect device(int(std::floor(logical.x() * m_ratio)), int(std::floor(logical.y() * m_ratio)),
            int(std::ceil(logical.width() * m_ratio)) + 1, int(std::ceil(logical.height() * m_ratio)) + 1);
        const QRect part = device.intersected(m_frozen.rect());
        const QPoint at = part.topLeft() + QPoint(m_screen.left, m_screen.top);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, m_frozen, part);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.fillRect(QRect(at, part.size()), kDimming);
    }
    m_selection->Paint(painter, m_frozen, m_selection->LastMousePosition(), kMagnifierZoom);
}

void CGettingAreaWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_selection)
        return;
    if (m_contextMenu) {
        m_contextMenu->close();
        return;
    }
    m_selection->OnLButtonDown(m_mousePosition);
}

void CGettingAreaWnd::mouseMoveEvent(QMouseEvent*)
{
    if (!m_selection)
        return;
    const QPoint point = m_mousePosition;
    UpdateToolTip(point);
    m_selection->OnMouseMove(point);
    setCursor(m_selection->CursorAt(point, m_contextMenu));
}

void CGettingAreaWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_selection)
        return;
    if (const int command = m_selection->OnLButtonUp(m_mousePosition))
        PostCommand(command);
}

void CGettingAreaWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_selection)
        return;
    const capture::DoubleClickAction action = m_selection->OnLButtonDblClk(m_mousePosition);
    if (action.command)
        PostCommand(action.command);
    else if (action.apply)
        Apply(true);
}

void CGettingAreaWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: OnCancel(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: PostCommand(ID_AREA_APPLY); break;
    case Qt::Key_F5: PostCommand(ID_AREA_RESET); break;
    default: break; // no other key moves or sizes the selection
    }
}

void CGettingAreaWnd::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_selection)
        return;
    if (m_contextMenu)
        m_contextMenu->deleteLater();
    auto* menu = new CAppPopupMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<const char*, int> items[] = { { "&Apply", ID_AREA_APPLY }, { "&Reset", ID_AREA_RESET } };
    for (const auto& [text, command] : items)
        connect(menu->addAction(QString::fromLatin1(text)), &QAction::triggered, this, [this, command = command] {
            PostCommand(command);
        });
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("&Cancel")), &QAction::triggered, this,
        [this] { PostCommand(ID_AREA_CANCEL); });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        QMetaObject::invokeMethod(this, [this, menu] { OnTrackingMenuClosed(menu); }, Qt::QueuedConnection);
    });
    m_contextMenu = menu;
    m_selection->HideCompanions();
    menu->Show(event->globalPos());
    if (!menu->isVisible())
        OnTrackingMenuClosed(menu);
}

void CGettingAreaWnd::OnTrackingMenuClosed(QMenu* menu)
{
    if (m_contextMenu == menu)
        m_contextMenu = nullptr;
    if (!m_selection || !m_active)
        return;
    const QPoint cursor = platform::x11::pointerPosition().value_or(m_selection->LastMousePosition());
    m_selection->ShowCompanions(cursor);
}

void CGettingAreaWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_topmostTimer.timerId())
        OnTimer();
}

void CGettingAreaWnd::OnTimer()
{
    // Other always-on-top windows must not cover the selection; its own popups stay above it.
    raise();
    if (g_popupDialogs)
        g_popupDialogs->raise();
    if (m_contextMenu)
        m_contextMenu->raise();
    if (m_toolTip && m_toolTip->isVisible())
        m_toolTip->raise();
}

void CGettingAreaWnd::UpdateToolTip(QPoint point)
{
    QString text;
    QString description;
    if (m_selection->IsPanelShown())
        m_selection->Floaty().GetButtonToolTip(point, text, description);
    if (text == m_tipText && description == m_tipDescription)
        return;
    m_tipText = text;
    m_tipDescription = description;
    if (m_toolTip)
        m_toolTip->hide();
    if (text.isEmpty() || description.isEmpty())
        return;
    if (!m_toolTip)
        m_toolTip = new platform::kit::ToolTip(this);
    m_toolTip->setLabel(text);
    m_toolTip->setDescription(description);
    m_toolTip->showAt(QCursor::pos());
}

void CGettingAreaWnd::PostCommand(int command)
{
    QMetaObject::invokeMethod(this, [this, command] { OnCommand(command); }, Qt::QueuedConnection);
}

void CGettingAreaWnd::OnCommand(int command)
{
    if (!m_active)
        return;
    switch (command) {
    case ID_AREA_APPLY: Apply(false); break;
    case ID_AREA_RESET: Reset(); break;
    case ID_AREA_CANCEL: OnCancel(); break;
    default: break;
    }
}

platform::LResult CGettingAreaWnd::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam)
{
    // The keyboard hook reports keys pressed while another window has the focus.
    if (id == WM_KEYBOARD_HOOK_EVENT && wParam == platform::VK_ESCAPE)
        PostCommand(ID_AREA_CANCEL);
    return 0;
}

void CGettingAreaWnd::Apply(bool atCursor)
{
    if (!m_active || !m_selection)
        return;
    const QPoint cursor = platform::x11::pointerPosition().value_or(m_selection->LastMousePosition());
    const TrackRect selection = m_selection->SelectionForApply(cursor, atCursor);
    if (selection.isEmpty())
        return;
    s_selectionRect = selection;

    const bool ownerAlive = platform::isWindow(m_owner);
    if (m_ownerMainWnd && ownerAlive) {
        auto image = std::make_unique<Common::CGDib>();
        const QRect cut = selection.toQRect().translated(-m_screen.left, -m_screen.top);
        if (!image->FromHBITMAP(m_frozen, cut, QImage::Format_ARGB32) || !image->IsValid())
            image.reset();
        m_ownerMainWnd->SetPendingImage(std::move(image));
        if (m_selection->Mode() == capture::SelectionMode::Rectangle) {
            if (CPropsProvider* settings = Settings())
                settings->SetRect(OPT_RECENT_RECT, { selection.left, selection.top, selection.right, selection.bottom });
        }
    }
    m_ownerMainWnd = nullptr;
    if (ownerAlive && m_selectedMessage)
        (void)platform::postMessage(m_owner, m_selectedMessage, 0, SelectionRectAddress());
    EndAreaSelection();
}

void CGettingAreaWnd::OnCancel()
{
    if (!m_active)
        return;
    m_ownerMainWnd = nullptr;
    if (platform::isWindow(m_owner) && m_cancelledMessage)
        (void)platform::postMessage(m_owner, m_cancelledMessage, 0, SelectionRectAddress());
    EndAreaSelection();
}

void CGettingAreaWnd::Reset()
{
    if (!m_selection)
        return;
    m_selection->Reset();
    s_selectionRect = {};
    update();
}

void CGettingAreaWnd::EndAreaSelection()
{
    if (!m_active)
        return;
    m_topmostTimer.stop();
    if (m_contextMenu)
        m_contextMenu->close();
    m_frozen = QImage();
    m_active = false;
    m_owner = platform::WindowHandle::Null;
    m_ownerMainWnd = nullptr;
    m_selectedMessage = 0;
    m_cancelledMessage = 0;
    if (m_hookRegistered) {
        capture::UnregisterHookObserver(handle());
        m_hookRegistered = false;
    }
    if (m_toolTip)
        m_toolTip->hide();
    m_tipText.clear();
    m_tipDescription.clear();
    m_selection.reset();
    if (s_overlay == this)
        s_overlay = nullptr;
    hide();
    s_idleOverlay = this;
}

void CGettingAreaWnd::Prepare()
{
    const QRect virtualScreen = GetVirtualScreenRect().normalized();
    if (virtualScreen.isEmpty() || !LayOver(virtualScreen))
        return;
    // The first window shown starts Qt's accessibility bridge, which waits for the
    // session bus; started here, it does not hold up the overlay's first show.
    (void)QAccessible::isActive();
    // Fonts and the panel's icons are loaded on their first use.
    (void)MeasureMetrics();
    // The frozen copy's grab memory, pages touched (the capture engine may have done so).
    platform::x11::prepareRootGrab();
    // The same for the window's backing store. Nothing is flushed and the window is not
    // mapped, so nothing reaches the screen.
    if (QBackingStore* store = backingStore()) {
        const QRect whole(QPoint(), size());
        store->resize(whole.size());
        store->beginPaint(whole);
        if (QPaintDevice* device = store->paintDevice()) {
            QPainter painter(device);
            painter.fillRect(whole, kDimming);
        }
        store->endPaint();
    }
}

void PrepareAreaSelection()
{
    if (s_overlay || s_idleOverlay)
        return;
    s_idleOverlay = MakeOverlay();
    s_idleOverlay->Prepare();
}

bool StartAreaSelection(platform::MessageTarget* owner, int mode, const std::optional<QRect>& initial)
{
    if (CGettingAreaWnd* open = CGettingAreaWnd::Instance(); open && open->IsActive())
        return true;
    CGettingAreaWnd* overlay = std::exchange(s_idleOverlay, nullptr);
    if (!overlay)
        overlay = MakeOverlay();
    if (!overlay->CreateOverlay(owner)) {
        s_idleOverlay = overlay;
        return false;
    }
    overlay->Begin(owner, mode == 1 ? capture::SelectionMode::Window : capture::SelectionMode::Rectangle, initial);
    return true;
}

void EndAreaSelection()
{
    if (CGettingAreaWnd* open = CGettingAreaWnd::Instance())
        open->EndAreaSelection();
}
