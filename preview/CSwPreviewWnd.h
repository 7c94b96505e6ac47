#pragma once

#include "preview/CSwModel.h"
#include "preview/PreviewFrameLink.h"
#include "preview/PreviewSession.h"

#include "uikit/CBasePreviewWnd.h"
#include "uikit/PreviewWindowFactory.h"

#include "diagram/core/SmartPtr.h"

#include "platform/MessageTarget.h"

#include <QMainWindow>

#include <optional>
#include <vector>

class CAppRibbonBar;
class CPropsProvider;
class CSwController;
class CSwPreviewClient;
class CSwViewport;
class QCloseEvent;

class QMenu;

namespace platform {
class CommandUpdate;
namespace kit {
class RibbonStatusBar;
}
} // namespace platform

// The window in which a capture session shows its image and waits: Apply sets the
// session's continue event, every other way of closing its cancel event, and then the
// owner removes and deletes the frame. Owned by the main window; UI thread only.
class CSwPreviewWnd : public QMainWindow,
                      public CBasePreviewWnd,
                      public PreviewDocumentOwner,
                      public PreviewFrameLink,
                      public platform::MessageTarget
{
    Q_OBJECT
public:
    // The window class of the preview frames, kept as the frame's object name.
    static inline const QString kClassName = QStringLiteral("7AE87758-B436-4B0C-B8C2-71F3E6789119");

    // `close` is how the frame asks its owner to remove it; without one it only closes.
    // `settings` holds the preview options ("VodurirEditor.xml"); none reads defaults.
    CSwPreviewWnd(const PreviewSession& session, PreviewWindowClose close, CPropsProvider* settings = nullptr);
    // A frame destroyed while its session still waits cancels the capture.
    ~CSwPreviewWnd() override;

    // CBasePreviewWnd
    [[nodiscard]] bool IsReady() const override;
    bool CreatePreview() override;
    [[nodiscard]] bool CanClose() override { return true; }
    [[nodiscard]] QWidget* Frame() const override { return const_cast<CSwPreviewWnd*>(this); }
    [[nodiscard]] platform::WindowHandle Handle() const override { return handle(); }

    // PreviewDocumentOwner: nothing to do.
    void OnDocumentModified(CSwModel*, int) override { }

    // The image Apply hands on: the capture image itself, never what the drawing shows.
    [[nodiscard]] const Common::CGDib* GetResultImage() const { return m_captureImage; }
    // "<output base name> - <product>".
    [[nodiscard]] QString GetTitle() const;

    // Apply leaves the drawing unmodified and sets the apply flag; Cancel clears it.
    int OnApply();
    int OnCancel();
    // PreviewFrameLink. Commands go to the view and its controller first, then to the
    // frame's own table.
    void SetPaneText(int paneId, const QString& text) override;
    bool OnCommand(int commandId) override;
    // The update rule of a command, as the ribbon, the status bar and menus ask it.
    void UpdateCommand(platform::CommandUpdate& update) const;
    // Runs the update rules over the ribbon and the status bar.
    void UpdateCommandStates();
    // The zoom menu: "<n>%" for each level with id 31500 + its index, the current one
    // checked and 100 % the default.
    [[nodiscard]] static QMenu* BuildZoomMenu(const std::vector<int>& levels, int current, QWidget* parent);

    [[nodiscard]] CSwModel* GetModel() const { return m_model.Get(); }
    [[nodiscard]] CSwViewport* GetViewport() const { return m_viewport.get(); }
    [[nodiscard]] CSwController* GetController() const { return m_controller; }
    [[nodiscard]] CAppRibbonBar* GetRibbon() const { return m_ribbon; }
    [[nodiscard]] platform::kit::RibbonStatusBar* GetStatusBar() const { return m_statusBar; }
    [[nodiscard]] platform::WindowHandle GetFullScreenWindow() const { return m_fullScreen; }
    [[nodiscard]] bool IsApplied() const { return m_apply; }
    // Whether the session still waits for the decision.
    [[nodiscard]] bool HasSession() const { return m_session.has_value(); }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateRibbon();
    bool CreateClientView();
    void CreateStatusBar();
    void OnRibbonMinimized(bool minimized);
    void OnZoomSlider();
    void OnZoomPercentage();
    void ZoomTo(int percent);
    void OnFullScreen();
    void AddAccelerators();
    void PlaceOnScreenUnderMouse();
    // Sets the continue or the cancel event, once, and forgets the session.
    void HandBack(bool continueCapture);
    void OnApplyCommand();
    void OnCancelCommand();
    void PostToOwner(int commandId) const;

    std::optional<PreviewSession> m_session;
    Common::CGDib* m_captureImage = nullptr;
    platform::WindowHandle m_ownerWindow = platform::WindowHandle::Null;
    PreviewWindowClose m_close;
    bool m_apply = false;
    bool m_removalAsked = false;
    CPropsProvider* m_settings;
    // Destroyed in this order: the view with its controller, then the drawing.
    SmartPtr<CSwModel> m_model;
    std::unique_ptr<CSwViewport> m_viewport;
    CSwController* m_controller = nullptr;
    CSwPreviewClient* m_client = nullptr;
    CAppRibbonBar* m_ribbon = nullptr;
    platform::kit::RibbonStatusBar* m_statusBar = nullptr;
    platform::WindowHandle m_fullScreen = platform::WindowHandle::Null;
};
