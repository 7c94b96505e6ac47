#include "mainwnd/CNotificationPopup.h"

#include "app/CommandIds.h"
#include "app/HashMessageText.h"
#include "app/RegisteredMessages.h"
#include "app/WindowHelpers.h"
#include "app/config/CWorkspaceProps.h"
#include "app/config/WorkspaceOptionIds.h"
#include "mainwnd/NotificationHost.h"
#include "mainwnd/NotificationPlacement.h"
#include "platform/kit/VisualManager.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

// The icons live in this library's resources, which a static library must register.
static void initIconResources()
{
    Q_INIT_RESOURCE(mainwnd);
}

namespace {

QPointer<CNotificationPopup> s_onScreen;
CNotificationPopup::Clock s_clock;

constexpr int kWidth = 320;
constexpr int kMargin = 10;
constexpr int kIconSize = 32;
constexpr int kSlideSteps = 10;

CNotificationPopup::Clock steadyClock()
{
    return [] {
        static QElapsedTimer s_started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return s_started.elapsed();
    };
}

// Kinds 1 to 4 take the information, warning, error and question icons.
int iconIdForKind(int kind)
{
    switch (kind) {
    case 1:
        return 151;
    case 2:
        return 152;
    case 3:
        return 150;
    case 4:
        return 149;
    default:
        return 0;
    }
}

} // namespace

void CNotificationPopup::SetClock(Clock clock)
{
    s_clock = std::move(clock);
}

CNotificationPopup::CNotificationPopup(const QString& key, const QString& text, int kind)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_key(key)
    , m_text(text)
    , m_linkText(QStringLiteral("Don't show this message again"))
    , m_iconId(iconIdForKind(kind))
    , m_clock(s_clock ? s_clock : steadyClock())
    , m_topmostTimer(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true); // the link's hand cursor
    static const bool s_iconsRegistered = (initIconResources(), true);
    Q_UNUSED(s_iconsRegistered);
    for (int i = 0; i < 4; ++i)
        m_icons[i] = QIcon(QStringLiteral(":/icon/%1.svg").arg(149 + i));
    m_topmostTimer->setInterval(kTopmostInterval);
    connect(m_topmostTimer, &QTimer::timeout, this, [this] { OnTimer(kTopmostTimer); });
    LayOut();
}

CNotificationPopup* CNotificationPopup::OnScreen()
{
    return s_onScreen.data();
}

bool CNotificationPopup::Create(QWidget* parent)
{
    if (!QGuiApplication::primaryScreen())
        return false;
    if (parent != parentWidget())
        setParent(parent, windowFlags());
    setWindowOpacity(m_transparency / 255.0);
    winId();
    if (!windowHandle())
        return false;

    s_onScreen = this;
    RectValue remembered;
    if (const CWorkspaceProps* workspace = NotificationWorkspaceSettings())
        remembered = workspace->GetRect(WKS_NOTIFY_RECT, {});
    move(NotificationPosition(remembered, size(), MonitorWorkAreaAt(QPoint(-1, -1))));
    m_topmostTimer->start();
    if (m_animationType == kSlideAnimation)
        StartSlide();
    show();
    raise();
    m_shownAt = m_clock();

    // Over an always-on-top main window that has the focus, the popup takes the focus,
    // or the window would stay above it.
    if (NotificationHost* host = GetNotificationHost()) {
        QWidget* main = host->hostWindow();
        if (main && main->isActiveWindow() && main->frameGeometry().intersects(frameGeometry())
            && host->isAlwaysOnTop())
            activateWindow();
    }
    return true;
}

void CNotificationPopup::OnCommand(int commandId)
{
    if (commandId != m_linkCommand)
        return;
    if (CWorkspaceProps* workspace = NotificationWorkspaceSettings())
        workspace->rememberNotifyHash(HashMessageText(m_key));
    close();
}

void CNotificationPopup::OnTimer(int timerId)
{
    if (timerId != kTopmostTimer)
        return;
    raise();
    if (m_autoCloseTime > 0 && m_clock() - m_shownAt >= m_autoCloseTime)
        close();
}

void CNotificationPopup::OnDoubleClick()
{
    NotificationHost* host = GetNotificationHost();
    if (!host)
        return;
    if (host->hasSlideHide())
        (void)platform::postMessage(host->hostHandle(), WM_TRAY_NOTIFY, 0, WM_LBUTTONDOWN);
    else if (host->IsCommandEnabled(ID_SHOW_HISTORY))
        host->RunCommand(ID_SHOW_HISTORY);
    else
        host->ShowWidget();
}

void CNotificationPopup::LayOut()
{
    const QFontMetrics metrics(font());
    const int textLeft = kMargin + kIconSize + kMargin;
    const int textWidth = kWidth - textLeft - kMargin;
    const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, m_text);
    m_iconRect = QRect(kMargin, kMargin, kIconSize, kIconSize);
    m_textRect = QRect(textLeft, kMargin, textWidth, text.height());
    const int linkTop = std::max(m_textRect.bottom(), m_iconRect.bottom()) + 1 + kMargin;
    m_linkRect = QRect(QPoint(textLeft, linkTop), metrics.size(Qt::TextSingleLine, m_linkText));
    setFixedSize(kWidth, m_linkRect.bottom() + 1 + kMargin);
}

void CNotificationPopup::StartSlide()
{
    m_slide = new QVariantAnimation(this);
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setDuration(kSlideSteps * m_animationSpeed);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_slideShown = value.toDouble();
        update();
    });
    m_slideShown = 0.0;
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
}

QPixmap CNotificationPopup::IconPixmap() const
{
    if (m_iconId < 149 || m_iconId > 152)
        return {};
    return m_icons[m_iconId - 149].pixmap(QSize(kIconSize, kIconSize), devicePixelRatio());
}

void CNotificationPopup::paintEvent(QPaintEvent*)
{
    const platform::kit::VisualManager& visuals = platform::kit::visualManager();
    const platform::kit::KitColors& colors = visuals.colors();
    QPainter painter(this);
    painter.fillRect(rect(), colors.dialogBackground);
    // Sliding in, the contents rise from the bottom edge.
    painter.save();
    painter.translate(0, qRound((1.0 - m_slideShown) * height()));
    painter.drawPixmap(m_iconRect, IconPixmap());
    painter.setPen(colors.text);
    painter.drawText(m_textRect, Qt::TextWordWrap, m_text);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    painter.setFont(linkFont);
    painter.setPen(visuals.accent().isValid() ? visuals.accent() : colors.highlight);
    painter.drawText(m_linkRect, Qt::TextSingleLine, m_linkText);
    painter.restore();
    visuals.drawWindowFrame(painter, rect(), 1, true);
}

void CNotificationPopup::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_linkPressed = m_linkRect.contains(event->position().toPoint());
    m_moving = !m_linkPressed;
    m_moved = false;
    m_lastCursor = event->globalPosition().toPoint();
}

void CNotificationPopup::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_linkPressed)
        setCursor(m_linkRect.contains(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_moving || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint cursor = event->globalPosition().toPoint();
    if (cursor == m_lastCursor)
        return;
    const QRect moved(pos() + (cursor - m_lastCursor), size());
    m_lastCursor = cursor;
    m_moved = true;
    move(KeepInsideWorkArea(moved, MonitorWorkAreaAt(cursor)));
    show();
}

void CNotificationPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool onLink = m_linkPressed && m_linkRect.contains(event->position().toPoint());
    const bool dragged = m_moving && m_moved;
    m_linkPressed = m_moving = m_moved = false;
    if (dragged) {
        if (CWorkspaceProps* workspace = NotificationWorkspaceSettings())
            (void)workspace->SetRect(WKS_NOTIFY_RECT, { x(), y(), 0, 0 });
    } else if (onLink) {
        OnCommand(m_linkCommand);
    }
}

void CNotificationPopup::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnDoubleClick();
}

void CNotificationPopup::closeEvent(QCloseEvent* event)
{
    if (s_onScreen == this)
        s_onScreen = nullptr;
    m_topmostTimer->stop();
    QWidget::closeEvent(event);
}
