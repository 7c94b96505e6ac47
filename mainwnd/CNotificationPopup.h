#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QTimer;
class QVariantAnimation;

// One notification: an icon, the product name and the message, and the link "Don't
// show this message again", in a small always-on-top window near the tray that slides
// in, is slightly transparent, closes by itself and can be dragged to another place,
// which is remembered. At most one is on screen. It deletes itself when it closes.
// UI thread only.
class CNotificationPopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLinkCommand = 100;
    static constexpr int kTopmostTimer = 1024;
    static constexpr int kTopmostInterval = 100;
    static constexpr int kNoAnimation = 0;
    static constexpr int kSlideAnimation = 2;

    // The popup's clock in milliseconds; the automatic closing is measured on it.
    using Clock = std::function<qint64()>;
    // Replaces the clock of popups made from now on; an empty one restores the steady clock.
    static void SetClock(Clock clock);

    // `key` is the unformatted message that identifies it in the do-not-show list.
    CNotificationPopup(const QString& key, const QString& text, int kind);

    // The popup on screen, or null.
    [[nodiscard]] static CNotificationPopup* OnScreen();

    // Creates the window with `parent` and shows it at its place: the remembered one,
    // else the bottom-right corner of the work area of the monitor under the cursor.
    // False when no window could be made; the caller then still owns the popup.
    bool Create(QWidget* parent);

    // The link's command hides this message for good; other commands only close.
    void OnCommand(int commandId);
    void OnTimer(int timerId);
    void OnDoubleClick();

    [[nodiscard]] const QString& GetKey() const { return m_key; }
    [[nodiscard]] const QString& GetText() const { return m_text; }
    [[nodiscard]] const QString& GetLinkText() const { return m_linkText; }
    // The icon resource the kind chose; 0 for none.
    [[nodiscard]] int GetIconId() const { return m_iconId; }
    [[nodiscard]] QRect GetLinkRect() const { return m_linkRect; }

    // The kit settings the popup runs with.
    int m_animationType = kNoAnimation;
    int m_animationSpeed = 0; // milliseconds per step of the slide
    int m_transparency = 255; // of 255
    int m_autoCloseTime = 0; // milliseconds; 0 keeps it open

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();
    void StartSlide();
    [[nodiscard]] QPixmap IconPixmap() const;

    QString m_key;
    QString m_text;
    QString m_linkText;
    int m_linkCommand = kLinkCommand;
    int m_iconId = 0;
    std::array<QIcon, 4> m_icons; // resources 149 to 152
    Clock m_clock;
    qint64 m_shownAt = 0;
    QTimer* m_topmostTimer;
    QVariantAnimation* m_slide = nullptr;
    double m_slideShown = 1.0; // part of the height shown while sliding in
    QRect m_iconRect;
    QRect m_textRect;
    QRect m_linkRect;
    bool m_linkPressed = false;
    bool m_moving = false;
    bool m_moved = false;
    QPoint m_lastCursor;
};
