#pragma once

#include "capture/CBaseEngine.h"
#include "capture/ShutterSound.h"
#include "capture/image/ImageClipboard.h"
#include "platform/MidRunExit.h"

#include <memory>
#include <vector>

class CCaptureSession;

namespace capture {
// A session's worker asks the engine to run a call on the UI thread; lParam: the session.
extern const platform::MessageId WM_SESSION_UI_CALL;
}

// The capture engine: turns the stored request into a running CCaptureSession and
// destroys each session when it reports that it is done. Several sessions may run at
// once. UI thread only; the sessions' workers reach it through messages.
class CCapEngine : public CBaseEngine
{
public:
    CCapEngine();
    ~CCapEngine() override; // stops every running session
    CCapEngine(const CCapEngine&) = delete;
    CCapEngine& operator=(const CCapEngine&) = delete;

    bool Start() override;
    virtual bool CreateSession(const QString& outputPath);
    virtual bool DestroySession(CCaptureSession* session, bool abort);

    // The engine window is going away: every session is stopped with abort.
    void OnDestroy();
    platform::LResult OnSessionDone(platform::LParam lParam);

    // The running session behind a message's lParam, or null when it is not (or no
    // longer) one of ours. Handlers of the sessions' sent messages must look the
    // session up here, and again after a modal loop: a stop meanwhile destroys it.
    [[nodiscard]] CCaptureSession* FindSession(platform::LParam lParam) const;
    [[nodiscard]] int GetSessionCount() const { return int(m_sessions.size()); }

    // Puts a session's copy on the clipboard (UI thread).
    virtual bool PutOnClipboard(const capture::ClipboardPicture& picture);

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

private:
    std::vector<std::unique_ptr<CCaptureSession>> m_sessions; // in creation order
    capture::ShutterSound m_shutterSound;
    // A display lost under a running capture ends the process from inside exit(): the
    // sessions stop first, as at the engine's end, so no reserved file is left behind.
    platform::MidRunExitAction m_stopAtMidRunExit { [this] { OnDestroy(); } };
};
