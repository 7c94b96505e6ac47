#pragma once

#include "diagram/view/CDRulerWrapper_T.h"
#include "diagram/view/CDViewport.h"
#include "diagram/view/MvcBufferedWrapper_T.h"
#include "diagram/view/MvcScrollWrapper_T.h"

// The finished view: rulers, the off-screen buffer and scroll bars around the diagram
// view, with margins of 50 pixels. It answers no message until its host has sized it,
// zooms with Ctrl+wheel about the cursor and reads pixels from its buffer. UI thread only.
class CDRulerScrollViewport
    : public Common::MvcScrollWrapper_T<Common::MvcBufferedWrapper_T<CDRulerWrapper_T<CDViewport>>>
{
    using Base = Common::MvcScrollWrapper_T<Common::MvcBufferedWrapper_T<CDRulerWrapper_T<CDViewport>>>;

public:
    explicit CDRulerScrollViewport(QWidget* parent = nullptr);

    [[nodiscard]] bool IsInitialised() const { return m_initialised; }
    // The host's first size.
    void SetInitialised(bool on) { m_initialised = on; }

    // The buffer's pixel at a device point (COLORREF), white without a buffer.
    platform::gdi::COLORREF GetPixel(QPoint device) override;
    void EndZoom();
    void ZoomAbout(int percent, QPoint at) override;
    void ZoomToRect(const Rect& rect) override;
    // The view paints its own desk.
    void FillBackground(CGraphicsContext*, const Rect&) override { }
    bool OnMouseWheel(int keys, int delta, QPoint at) override;
    bool OnWndMsg(Common::MessageId message, Common::WParam wParam, Common::LParam lParam,
                  Common::LResult* result) override;
    bool OnCmdMsg(int id, int code, void* extra, void* handlerInfo) override;

private:
    void BeginZoom();

    bool m_initialised = false;
};
