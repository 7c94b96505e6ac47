#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

class DetailHost;

// The frame of a detail window (options, history, info): a top-level window decorated
// by the window manager, without minimise and maximise buttons, that hides when closed
// and keeps its outer rectangle in the workspace settings. Owned by CDetailManager; UI
// thread only.
class CBaseDetailsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CBaseDetailsWindow(DetailHost& host);
    ~CBaseDetailsWindow() override;

    // The frame's class name (its object name) and title.
    virtual bool GetClassAndTitle(QString& className, QString& title);
    // Makes the window and its client; the frame stays hidden until it is shown.
    virtual bool Create();
    virtual bool PreCreateClient() { return true; }
    virtual bool CreateClient() { return true; }
    virtual bool PostCreateClient() { return true; }

    virtual void OnThemeChanged() { }
    virtual void SetProfileText(const QString& /*text*/) { }
    virtual bool ShowInTaskbar(bool remove);
    virtual void AddToHistory(QString /*path*/) { }
    virtual void RefreshOptions() { }
    virtual void ManageProfiles() { }
    virtual bool LoadPlacement() { return true; }
    virtual bool SavePlacement() { return true; }

    [[nodiscard]] QWidget* GetClient() const { return m_client; }
    // The outer rectangle, frame included, as it is stored.
    [[nodiscard]] QRect GetWindowRect() const;
    // Places the outer rectangle; before the window manager has framed the window the
    // frame is unknown, so the size is set again once the window is on screen.
    void SetWindowRect(const QRect& outer);
    // The smallest outer size the user can drag the frame to.
    [[nodiscard]] QSize GetMinTrackSize() const { return m_minTrackSize; }
    void SetMinTrackSize(QSize size);
    // Asks for the user's attention while the frame already has the focus.
    void FlashCaption();
    // Makes the frame the active window; a frame that is still being mapped is
    // activated once it is on screen, as window managers ignore requests before.
    void ForceForeground();

    // The detail frame that has the focus, or null.
    [[nodiscard]] static CBaseDetailsWindow* GetActiveDetailFrame();

protected:
    // 3/2 of the smallest size the system lets a window be dragged to.
    static constexpr QSize kSystemMinTrackSize { 136, 39 };

    [[nodiscard]] static QString ProductName();
    // A stored rectangle of the workspace settings, normalised; empty when it is missing.
    [[nodiscard]] QRect ReadStoredRect(quint32 optionId) const;
    void StoreWindowRect(quint32 optionId);
    // The outer size of a frame whose client has no size of its own yet.
    [[nodiscard]] QSize DefaultComputedSize() const;

    void SetClient(QWidget* client);
    [[nodiscard]] DetailHost& Host() const { return m_host; }
    [[nodiscard]] QMargins FrameMargins() const;
    // The work area under the mouse cursor.
    [[nodiscard]] static QRect WorkAreaUnderCursor();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyWindowRect();
    void SettlePlacement();
    void ApplyMinTrackSize();

    DetailHost& m_host;
    QWidget* m_client = nullptr;
    QSize m_minTrackSize;
    QRect m_pendingRect; // waits for the window manager's frame
    bool m_activateWhenExposed = false;
    static CBaseDetailsWindow* s_activeFrame;
};
