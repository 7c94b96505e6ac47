#include "uikit/CSplashWnd.h"

#include "app/CVersionInfo.h"
#include "app/DrawingHelpers.h"
#include "platform/kit/Shadow.h"
#include "platform/kit/VisualManager.h"
#include "uikit/MainWindowLink.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

CSplashWnd* g_splashWindow = nullptr;

namespace {

constexpr QSize kDrawnPictureSize(460, 260);

// Calls back from the event loop, never from inside the timer's own signal, so the
// callback may delete the timer; nothing is called once the timer is gone.
class QtSplashTimer : public SplashTimer
{
public:
    ~QtSplashTimer() override { *m_alive = false; }

    void Start(int milliseconds, std::function<void()> timeout) override
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, qApp, [alive = m_alive, timeout = std::move(timeout)] {
            QMetaObject::invokeMethod(
                qApp,
                [alive, timeout] {
                    if (*alive)
                        timeout();
                },
                Qt::QueuedConnection);
        });
        m_timer.start(milliseconds);
    }

private:
    QTimer m_timer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace

QImage DrawSplashPicture(const QString& productName, const QString& version)
{
    QImage picture(kDrawnPictureSize, QImage::Format_ARGB32);
    const QColor accent = platform::kit::visualManager().accent();
    QPainter painter(&picture);
    QLinearGradient fill(0, 0, 0, picture.height());
    fill.setColorAt(0, accent.lighter(130));
    fill.setColorAt(1, accent.darker(130));
    painter.fillRect(picture.rect(), fill);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    const QRect text = picture.rect().adjusted(30, 0, -30, -picture.height() / 3);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, productName);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(16);
    painter.setFont(small);
    painter.drawText(picture.rect().adjusted(30, picture.height() * 2 / 3 + 8, -30, 0),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("Version %1").arg(version));
    return picture;
}

QImage SplashPicture()
{
    QImage picture = LoadPngResource(CSplashWnd::kPictureId);
    if (!picture.isNull())
        return picture;
    CVersionInfo info;
    (void)info.Read();
    return DrawSplashPicture(info.m_productName, info.m_productVersion);
}

SplashSetup DefaultSplashSetup()
{
    SplashSetup setup;
    setup.picture = &SplashPicture;
    setup.timer = [] { return std::make_unique<QtSplashTimer>(); };
    setup.shadowDepth = platform::kit::displayDepth() > 8 ? platform::kit::kMenuShadowDepth : 0;
    setup.shadowsOn = platform::kit::compositingActive();
    return setup;
}

CSplashWnd::CSplashWnd(QImage picture, int shadowDepth)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_picture(std::move(picture))
    , m_shadowDepth(shadowDepth)
{
    setObjectName(QStringLiteral("splashWindow"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
}

CSplashWnd::~CSplashWnd()
{
    // The shadow goes first, so it never stands alone on the screen.
    if (m_shadow)
        m_shadow->hide();
    m_shadow.reset();
}

bool CSplashWnd::Create(std::unique_ptr<SplashTimer> timer, bool shadowsOn)
{
    m_timer = std::move(timer);
    if (m_timer)
        m_timer->Start(kDisplayTime, [] { CloseSplash(); });
    const QWidget* mainWindow = MainWindowWidget();
    QRect area;
    if (mainWindow && mainWindow->isVisible())
        area = mainWindow->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(area.center());
    move(placed.topLeft());
    if (m_shadowDepth > 0 && shadowsOn) {
        m_shadow = std::make_unique<CSplashShadow>(m_shadowDepth);
        m_shadowDepth = 0;
    }
    show();
    repaint();
    return isVisible();
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void CSplashWnd::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    PlaceShadow();
}

void CSplashWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceShadow();
}

void CSplashWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceShadow();
}

void CSplashWnd::hideEvent(QHideEvent* event)
{
    if (m_shadow)
        m_shadow->hide();
    QWidget::hideEvent(event);
}

void CSplashWnd::PlaceShadow()
{
    if (!m_shadow || !isVisible())
        return;
    const int depth = m_shadow->depth();
    const int dx = layoutDirection() == Qt::RightToLeft ? -depth : depth;
    m_shadow->setGeometry(frameGeometry().translated(dx, depth));
    if (!m_shadow->isVisible()) {
        m_shadow->show();
        raise();
    }
    m_shadow->repaint();
}

CSplashShadow::CSplashShadow(int depth)
    : QWidget(
        nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    , m_depth(depth)
{
    setObjectName(QStringLiteral("splashShadow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void CSplashShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    platform::kit::drawSoftShadow(
        painter, rect().translated(-m_depth, -m_depth), m_depth, platform::kit::visualManager().colors().shadow);
}

bool ShowSplash()
{
    return ShowSplash(DefaultSplashSetup());
}

bool ShowSplash(SplashSetup setup)
{
    CloseSplash();
    const QImage picture = setup.picture ? setup.picture() : QImage();
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0)
        return false;
    auto splash = std::make_unique<CSplashWnd>(picture, setup.shadowDepth);
    g_splashWindow = splash.get();
    if (!splash->Create(setup.timer ? setup.timer() : nullptr, setup.shadowsOn)) {
        g_splashWindow = nullptr;
        return false;
    }
    splash.release();
    return true;
}

void CloseSplash()
{
    if (!g_splashWindow)
        return;
    CSplashWnd* splash = g_splashWindow;
    g_splashWindow = nullptr;
    delete splash;
}
