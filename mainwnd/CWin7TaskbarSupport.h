#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class CTaskItemsArray;
class QWidget;

using HRESULT = qint32;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);

// Progress states of a taskbar button.
inline constexpr int TASKBAR_NO_PROGRESS = 0;
inline constexpr int TASKBAR_INDETERMINATE = 1;
inline constexpr int TASKBAR_PAUSED = 2;
inline constexpr int TASKBAR_ERROR = 3;

// Whether the desktop has a taskbar with thumbnail toolbars, program-drawn thumbnails
// and progress on its buttons. X11 desktops have none, so the main window creates no
// support and the features are absent without a message.
[[nodiscard]] bool IsTaskbarSupported();

// A frame window's taskbar extras: thumbnail-toolbar buttons, a program-drawn thumbnail,
// a placeholder for the live preview and a progress state. Subclasses answer each
// button's tooltip and states. Without the system's taskbar list every operation fails
// and nothing reaches the user; an owner whose Attach fails deletes the support and
// goes on without it. UI thread only.
class CWin7TaskbarSupport
{
public:
    // (window, maximum width, maximum height) -> the thumbnail, or a null image.
    using ThumbnailMaker = std::function<QImage(QWidget*, int, int)>;
    // (window, tasks, flag) -> whether the tasks are to be applied.
    using TaskCallback = std::function<bool(QWidget*, CTaskItemsArray&, int)>;

    CWin7TaskbarSupport();
    virtual ~CWin7TaskbarSupport();
    CWin7TaskbarSupport(const CWin7TaskbarSupport&) = delete;
    CWin7TaskbarSupport& operator=(const CWin7TaskbarSupport&) = delete;

    // Whether the button is offered, with its tooltip.
    virtual bool GetButtonTooltip(QWidget* window, int id, QString& text) = 0;
    virtual bool IsButtonEnabled(QWidget* window, int id) = 0;
    virtual bool IsButtonVisible(QWidget* window, int id) = 0;

    // Takes over the window's taskbar button: one thumbnail button per command id, with
    // images from the strips for small icons of 16, 20 and 24 pixels.
    bool Attach(QWidget* window, const std::vector<int>& buttonIds, const std::array<int, 3>& bitmapIds,
        ThumbnailMaker thumbnailMaker, TaskCallback taskCallback);
    HRESULT AddThumbnailButtons(bool enable);
    // While `enable` is false (a program dialog is open) every button is hidden.
    bool UpdateThumbnailButtons(bool enable);
    HRESULT SetLivePreview();
    // False when nothing changed.
    bool SetProgressState(int state);

    [[nodiscard]] QWidget* GetWindow() const { return m_window; }
    [[nodiscard]] const TaskCallback& GetTaskCallback() const { return m_taskCallback; }
    [[nodiscard]] bool AreButtonsAdded() const { return m_buttonsAdded; }
    [[nodiscard]] int GetProgressState() const { return m_progressState; }

private:
    // Set only by operations that succeed, and every one needs the taskbar list.
    QWidget* m_window = nullptr;
    TaskCallback m_taskCallback;
    bool m_buttonsAdded = false;
    int m_progressState = TASKBAR_NO_PROGRESS;
};
