#include "capture/selection/CCountdownWnd.h"

#include "app/CVersionInfo.h"
#include "app/DrawingHelpers.h"
#include "app/RegisteredMessages.h"
#include "capture/KeyboardHookObservers.h"
#include "capture/selection/CountdownHintSource.h"
#include "platform/OffScreenForGrab.h"
#include "platform/VirtualKeys.h"
#include "uikit/MainWindowLink.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include <cmath>

namespace {

CCountdownWnd* s_countdown = nullptr;
capture::CountdownHintSource* s_hintSource = nullptr;

constexpr int kPictureResource = 274;
constexpr double kPictureOpacity = 0.5;
constexpr double kWindowOpacity = 192.0 / 255.0;
constexpr int kDigitsScale = 5;

QFont WithPixelSize(QFont font, int pixels)
{
    font.setPixelSize(std::max(1, pixels));
    return font;
}

int PixelSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

namespace capture {
void SetCountdownHintSource(CountdownHintSource* source)
{
    s_hintSource = source;
}
} // namespace capture

CCountdownWnd::CCountdownWnd()
    : QWidget(nullptr,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
            | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    , m_picture(LoadPngResource(kPictureResource))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    s_countdown = this;
}

CCountdownWnd::~CCountdownWnd()
{
    if (m_hookRegistered)
        capture::UnregisterHookObserver(handle());
    if (s_countdown == this)
        s_countdown = nullptr;
}

CCountdownWnd* CCountdownWnd::Instance()
{
    return s_countdown;
}

bool CCountdownWnd::CreateCountdownWindow(const QRect& monitor)
{
    m_hintText.clear();
    if (s_hintSource)
        s_hintSource->AppendCaptureKeyLines(m_hintText, QStringLiteral(" - "));
    CVersionInfo version;
    version.Read();
    m_title = version.m_productName;

    // A: the application's font, for the title and the digits; B: the small font, for
    // the hot-key lines.
    const QFont fontA = QApplication::font();
    const QFont fontB = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    const int heightA = PixelSize(fontA);
    m_titleFont = fontA;
    m_hintFont = fontB;
    const QSizeF name = QFontMetricsF(m_titleFont).size(Qt::TextSingleLine, m_title);
    const double digitsHeight
        = QFontMetricsF(WithPixelSize(fontA, kDigitsScale * heightA)).size(Qt::TextSingleLine, QStringLiteral("99")).height();
    const QString hintLines = m_hintText.startsWith(QLatin1Char('\n')) ? m_hintText.mid(1) : m_hintText;
    const QSizeF hint = hintLines.isEmpty() ? QSizeF() : QFontMetricsF(m_hintFont).size(0, hintLines);
    m_layout = capture::LayOutCountdown(name, digitsHeight, hint);

    const int step = capture::CountdownDigitStep(heightA, digitsHeight);
    for (int i = 0; i < int(m_digitFonts.size()); ++i) {
        QFont font = WithPixelSize(fontA, heightA + i * step);
        font.setWeight(QFont::Bold);
        m_digitFonts[std::size_t(i)] = font;
    }

    // The monitor comes in device pixels; Qt places and sizes windows in its own, so the
    // window covers ratio times its size on the monitor.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal ratio = primary ? primary->devicePixelRatio() : 1.0;
    const QPointF corner(monitor.left() + (monitor.width() - m_layout.width * ratio) / 2,
        monitor.top() + (monitor.height() - m_layout.height * ratio) / 2);
    setGeometry(QRect(int(std::lround(corner.x() / ratio)), int(std::lround(corner.y() / ratio)), m_layout.width,
        m_layout.height));
    if (primary && primary->depth() > 8)
        setWindowOpacity(kWindowOpacity);
    create();
    if (!windowHandle())
        return false;
    // Without the hook the countdown still runs; it only cannot be cancelled with Esc.
    m_hookRegistered = capture::RegisterHookObserver(handle());
    show();
    return true;
}

void CCountdownWnd::Run()
{
    m_running = true;
    m_tick.start(kTickInterval, this);
    m_animate.start(kAnimateInterval, this);
    m_topmost.start(kTopmostInterval, this);
    m_animationStep = 0;
    repaint();
}

void CCountdownWnd::Halt()
{
    m_running = false;
    m_tick.stop();
    m_animate.stop();
    m_topmost.stop();
}

void CCountdownWnd::DestroyWindow(BeforeGrab beforeGrab)
{
    if (m_hookRegistered) {
        capture::UnregisterHookObserver(handle());
        m_hookRegistered = false;
    }
    if (s_countdown == this)
        s_countdown = nullptr;
    if (beforeGrab == BeforeGrab::Yes)
        platform::takeOffScreenForGrab(this);
    else
        hide();
    deleteLater();
}

void CCountdownWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_tick.timerId()) {
        const int was = m_seconds--;
        m_animationStep = 0;
        if (was == 1)
            StopCountdown(false);
        else
            repaint();
    } else if (event->timerId() == m_animate.timerId()) {
        if (m_animationStep < kGrowingSteps)
            repaint();
        m_animationStep = (m_animationStep + 1) % kAnimationSteps;
    } else if (event->timerId() == m_topmost.timerId()) {
        raise();
    }
}

void CCountdownWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_picture.isNull())
        DrawImageFitted(painter, m_picture, m_layout.digits, kPictureOpacity);
    painter.setPen(Qt::white);
    painter.setFont(m_digitFonts[std::size_t(std::min(m_animationStep, int(m_digitFonts.size()) - 1))]);
    painter.drawText(m_layout.digits, Qt::AlignCenter, QString::number(m_seconds));
    painter.setFont(m_titleFont);
    painter.drawText(m_layout.title, Qt::AlignCenter, m_title);
    painter.setFont(m_hintFont);
    const QRect hint(QPoint(int(m_layout.hint.left()), int(m_layout.hint.top())),
        QPoint(int(m_layout.hint.right()), int(m_layout.hint.bottom())));
    painter.drawText(hint, Qt::AlignLeft | Qt::AlignVCenter, m_hintText.mid(m_hintText.startsWith('\n') ? 1 : 0));
}

platform::LResult CCountdownWnd::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam)
{
    // Esc, pressed or released, wherever the focus is.
    if (id != WM_KEYBOARD_HOOK_EVENT || wParam != platform::VK_ESCAPE)
        return 0;
    // The release that follows the press may still reach a countdown already stopped:
    // one Esc cancels once.
    if (!m_running)
        return 0;
    if (platform::isWindow(m_notify))
        (void)platform::postMessage(m_notify, WM_CAPTURE_CANCELLED);
    Halt();
    DestroyWindow();
    return 0;
}

bool StartCountdown(int seconds, platform::WindowHandle notify, const QRect& monitor)
{
    if (CCountdownWnd* running = CCountdownWnd::Instance(); running && running->IsRunning()) {
        running->Halt();
        running->DestroyWindow();
    }
    auto countdown = std::make_unique<CCountdownWnd>();
    countdown->m_seconds = seconds;
    countdown->m_finishMessage = WM_CAPTURE_NOW;
    countdown->m_notify = notify;
    if (!countdown->CreateCountdownWindow(monitor))
        return false;
    countdown.release()->Run(); // deletes itself with its window
    return true;
}

int StopCountdown(bool silent)
{
    CCountdownWnd* countdown = CCountdownWnd::Instance();
    if (!countdown || !countdown->IsRunning())
        return 0;
    countdown->Halt();
    const platform::WindowHandle notify = countdown->m_notify;
    const platform::MessageId finish = countdown->m_finishMessage;
    countdown->DestroyWindow(silent ? CCountdownWnd::BeforeGrab::No : CCountdownWnd::BeforeGrab::Yes);
    // Posted once the countdown is off the screen, or the capture could grab it.
    if (!silent && platform::isWindow(notify))
        (void)platform::postMessage(notify, finish);
    if (!silent) {
        // Drawn anew before the screen is grabbed.
        if (QWidget* mainWindow = MainWindowWidget())
            mainWindow->repaint();
    }
    return 1;
}
