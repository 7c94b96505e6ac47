#pragma once

#include "capture/CMonitor.h"
#include "platform/MessageTarget.h"

#include <QRect>
#include <QString>

#include <mutex>
#include <thread>

namespace capture {
class CaptureOwner;
}

// The error code a session stores when its file could not be created or written.
inline constexpr quint32 CAPTURE_E_FILE = 0xC00D0018;
// The error code of every other failed stage (grab, processing, clipboard, print, e-mail).
inline constexpr quint32 CAPTURE_E_FAIL = 0x80004005;

// Base of the capture engine: holds the next request (rectangle, monitor, output path)
// and the last error of any session. Lives on the UI thread; the save lock and the
// last-error pair are shared with the sessions' workers.
class CBaseEngine : public platform::MessageTarget
{
public:
    CBaseEngine() = default;
    ~CBaseEngine() override = default;

    virtual bool CreateEngineWindow(capture::CaptureOwner* owner);
    // Readies the first grab off the UI thread, once: the first capture is then as quick
    // as the later ones.
    void PrepareGrab();
    virtual bool Start();
    virtual bool SetCaptureRect(int left, int top, int right, int bottom, int mode);
    virtual bool SetMonitor(const CMonitor& monitor);
    virtual void SetOutputPath(const QString& path);
    virtual void Reset();

    [[nodiscard]] capture::CaptureOwner* GetOwner() const { return m_owner; }
    [[nodiscard]] QRect GetCaptureRect() const { return m_captureRect; }
    [[nodiscard]] const CMonitor& GetCaptureMonitor() const { return m_captureMonitor; }
    [[nodiscard]] QRect GetMonitorRect() const { return m_monitorRect; }
    [[nodiscard]] int GetCaptureMode() const { return m_captureMode; }
    [[nodiscard]] QString GetOutputPath() const { return m_outputPath; }
    // Whether the user chose the output path's place in a dialog: the session then saves
    // there without asking for the name again.
    void SetOutputPathChosen(bool chosen) { m_outputPathChosen = chosen; }
    [[nodiscard]] bool IsOutputPathChosen() const { return m_outputPathChosen; }
    // The next session's tag, which its end messages carry back in lParam so that the
    // main window knows whose capture ended.
    void SetCaptureTag(quint64 tag) { m_captureTag = tag; }
    [[nodiscard]] quint64 GetCaptureTag() const { return m_captureTag; }

    // Any thread.
    [[nodiscard]] std::mutex& GetSaveLock() { return m_saveLock; }
    void SetLastError(quint32 code, const QString& text);
    [[nodiscard]] quint32 GetLastErrorCode() const;
    [[nodiscard]] QString GetLastErrorText() const;

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

protected:
    capture::CaptureOwner* m_owner = nullptr;
    std::mutex m_saveLock;
    mutable std::mutex m_lastErrorLock;
    quint32 m_lastErrorCode = 0; // guarded by m_lastErrorLock
    QString m_lastErrorText;     // guarded by m_lastErrorLock
    CMonitor m_captureMonitor;
    QRect m_monitorRect;
    int m_captureMode = 0;
    QRect m_captureRect;
    QString m_outputPath;
    bool m_outputPathChosen = false;
    quint64 m_captureTag = 0;

private:
    std::jthread m_grabPreparation; // joined before the engine goes
};
