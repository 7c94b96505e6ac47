#pragma once

#include "diagram/view/CDRulerScrollViewport.h"

#include <optional>

class CPropsProvider;

// The preview's view of its drawing: screen pixels as units, no page boundaries, a
// gradient desk, rulers, grid and checkerboard as the preview settings say, the capture
// fitted when it is larger than the view, and the zoom tool at the start. Owns its
// CSwController. Made by the preview frame; UI thread only.
class CSwViewport : public CDRulerScrollViewport
{
public:
    // `settings` holds the preview options ("VodurirEditor.xml"); none reads defaults.
    explicit CSwViewport(CPropsProvider* settings, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // The start zoom: the capture fitted when it is larger than the view without bars,
    // else 100 %. The frame and the window manager may size the view more than once as
    // it appears, so until the user zooms, each new size decides it again.
    void ApplyStartZoom();
    [[nodiscard]] bool KeepsStartZoom() const { return m_startZoom && *m_startZoom == GetZoom(); }
    bool CreateController() override;
    void DrawPageBoundaries(CGraphicsContext*, const Rect&) override { }
    // A vertical gradient over the view, from the kit's light bar colour to its face.
    void FillDesk(CGraphicsContext* context, const Rect& rect) override;

private:
    [[nodiscard]] bool Option(quint32 id, bool fallback) const;

    CPropsProvider* m_settings;
    std::optional<Common::ZoomPercent> m_startZoom;
};
