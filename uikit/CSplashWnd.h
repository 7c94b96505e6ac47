#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class CSplashShadow;

// A one-shot timer; the splash closes itself with one. Tests put in their own.
class SplashTimer
{
public:
    virtual ~SplashTimer() = default;
    // Calls `timeout` once after `milliseconds`, from the event loop.
    virtual void Start(int milliseconds, std::function<void()> timeout) = 0;
};

// Where the splash gets its picture, its timer and its shadow from.
struct SplashSetup
{
    std::function<QImage()> picture;
    std::function<std::unique_ptr<SplashTimer>()> timer;
    int shadowDepth = 0; // 0: no shadow
    bool shadowsOn = false;
};

// The program's splash picture: picture 236 of the resources, or, where the resources
// hold none, one drawn with the product name and version of the version block.
[[nodiscard]] QImage SplashPicture();
[[nodiscard]] QImage DrawSplashPicture(const QString& productName, const QString& version);
// The setup the program runs with: that picture, a Qt timer, and a shadow where the
// display has more than 256 colours and a compositing manager.
[[nodiscard]] SplashSetup DefaultSplashSetup();

// The borderless window that shows the splash picture at start-up for 3000 ms.
// Created by ShowSplash and deleted by CloseSplash; UI thread only.
class CSplashWnd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDisplayTime = 3000;
    static constexpr int kPictureId = 236;

    CSplashWnd(QImage picture, int shadowDepth);
    ~CSplashWnd() override;

    // Shows the window centred and starts the timer, which it keeps; false when the
    // window could not be shown.
    bool Create(std::unique_ptr<SplashTimer> timer, bool shadowsOn);

    [[nodiscard]] CSplashShadow* shadow() const { return m_shadow.get(); }
    [[nodiscard]] int shadowDepth() const { return m_shadowDepth; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceShadow();

    QImage m_picture;
    int m_shadowDepth;
    std::unique_ptr<CSplashShadow> m_shadow;
    std::unique_ptr<SplashTimer> m_timer;
};

// The soft shadow under the splash: a translucent window that follows it.
class CSplashShadow : public QWidget
{
    Q_OBJECT
public:
    explicit CSplashShadow(int depth);

    [[nodiscard]] int depth() const { return m_depth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_depth;
};

// The open splash, or nullptr.
extern CSplashWnd* g_splashWindow;

// Closes a splash that is still open and shows a new one; false (and no splash) when
// the picture is missing or empty or the window cannot be shown.
bool ShowSplash();
bool ShowSplash(SplashSetup setup);
// Closes the splash, its shadow and its timer; nothing without one.
void CloseSplash();
