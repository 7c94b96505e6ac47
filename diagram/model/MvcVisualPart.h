#pragma once

#include "diagram/core/GraphicsContexts.h"
#include "diagram/model/CMvcVisualPart.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>


namespace Common {

// A visual part drawn in a window it does not own: invalidation in device pixels, the
// window's pending update area, and the device-context preparation every part shares.
// Qt keeps no update area that could be asked for outside a paint event, so the part
// keeps what it invalidated until it is validated. Owned by its creator. UI thread only.
class MvcVisualPart : public CMvcVisualPart
{
public:
    class DC;

    // Viewport origin at the top-left of the bounds; the logical coordinates' mapping
    // when the part has them, else MM_TEXT; then the zoom's scaled window extent in
    // anisotropic mode when the part zooms.
    void PrepareDC(CGraphicsContext* context) override;

    [[nodiscard]] QWidget* GetWnd() const { return m_window; }

    // Adds a device rectangle to the window's pending update. Qt has no separate erase
    // pass, so `erase` changes nothing here.
    virtual void InvalidateDeviceRect(const Rect& rect, bool erase);
    virtual void ValidateDeviceRect(const Rect& rect);
    // The bounding rectangle of the pending update; false when nothing is pending.
    virtual bool GetUpdateRect(Rect& rect, bool erase);
    // Paints the pending update at once.
    void UpdateWindow();

    virtual void InvalidateLogicalRect(const Rect& rect, bool erase, bool updateNow) = 0;
    virtual void InvalidateVisual(CMvcVisualComponent* visual, bool erase, bool updateNow) = 0;
    void Invalidate(bool erase, bool updateNow) { InvalidateVisual(this, erase, updateNow); }

protected:
    void SetWnd(QWidget* window) { m_window = window; }

private:
    QPointer<QWidget> m_window;
    QRegion m_pendingUpdate;
};

// A client context on the part's window. With kApplyMapping it applies the part's
// mapping (PrepareDC). The recording form keeps the pen, brush and font selected at
// creation and selects them back when it goes, so whatever a caller selected is never
// left in the context. Short-lived, UI thread only.
class MvcVisualPart::DC : public CClientGraphicsContext
{
public:
    static constexpr int kApplyMapping = 1;
    enum class Objects { Record, Ignore };

    DC(MvcVisualPart& part, int flags, Objects objects = Objects::Record);
    ~DC() override;
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

private:
    bool m_recorded = false;
    platform::gdi::HGDIOBJ m_pen = 0;
    platform::gdi::HGDIOBJ m_brush = 0;
    platform::gdi::HGDIOBJ m_font = 0;
};

} // namespace Common
