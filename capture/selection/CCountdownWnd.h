#pragma once

#include "capture/selection/CountdownLayout.h"
#include "platform/MessageTarget.h"

#include <QBasicTimer>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

// The countdown before a capture: the remaining seconds in large, growing digits over a
// half-transparent picture, on top of everything, letting every click through and
// never taking the focus; posts WM_CAPTURE_NOW at zero and WM_CAPTURE_CANCELLED on Esc.
// One at a time, deleted when its window goes. UI thread only.
class CCountdownWnd : public QWidget, public platform::MessageTarget
{
    Q_OBJECT
public:
    static constexpr int kTickInterval = 1000;    // ms
    static constexpr int kAnimateInterval = 50;   // ms
    static constexpr int kTopmostInterval = 100;  // ms
    static constexpr int kAnimationSteps = 20;
    static constexpr int kGrowingSteps = 10;

    CCountdownWnd();
    ~CCountdownWnd() override;

    // The running countdown's window, or null.
    [[nodiscard]] static CCountdownWnd* Instance();

    // Lays the window out for the monitor (screen device pixels) and shows it centred.
    bool CreateCountdownWindow(const QRect& monitor);

    [[nodiscard]] bool IsRunning() const { return m_running; }
    [[nodiscard]] int GetSeconds() const { return m_seconds; }
    [[nodiscard]] int GetAnimationStep() const { return m_animationStep; }
    [[nodiscard]] const capture::CountdownLayout& GetLayout() const { return m_layout; }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend bool StartCountdown(int seconds, platform::WindowHandle notify, const QRect& monitor);
    friend int StopCountdown(bool silent);

    void Run();
    void Halt();
    // Yes when the capture follows: the screen beneath is given time to redraw.
    enum class BeforeGrab { No, Yes };
    void DestroyWindow(BeforeGrab beforeGrab = BeforeGrab::No);

    QImage m_picture;
    capture::CountdownLayout m_layout;
    std::array<QFont, 10> m_digitFonts;
    QFont m_titleFont;
    QFont m_hintFont;
    QString m_title;
    QString m_hintText;
    int m_animationStep = 0;
    bool m_running = false;
    platform::WindowHandle m_notify = platform::WindowHandle::Null;
    int m_seconds = 0;
    platform::MessageId m_finishMessage = 0;
    QBasicTimer m_tick;
    QBasicTimer m_animate;
    QBasicTimer m_topmost;
    bool m_hookRegistered = false;
};

// Starts the countdown of `seconds` on the monitor, replacing a running one without any
// message; `notify` gets WM_CAPTURE_NOW at zero. False when the window cannot be made.
bool StartCountdown(int seconds, platform::WindowHandle notify, const QRect& monitor);
// Stops a running countdown; unless silent, posts WM_CAPTURE_NOW. Nonzero when one ran.
int StopCountdown(bool silent);
