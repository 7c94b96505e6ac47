#pragma once

#include "diagram/editor/CDController.h"

class CSwViewport;
class PreviewFrameLink;
class QMenu;

namespace platform {
class CommandUpdate;
}

// The preview's editor controller: the zoom and pan tools and the zoom commands of the
// preview, the cursor's position and colour in the frame's status panes and menu 467 on
// a right click. It never falls back to the pointer tool by itself. Made and owned by
// its CSwViewport; UI thread only.
class CSwController : public CDController
{
public:
    // The frame is the top-level window of the view's window, found when needed.
    explicit CSwController(CSwViewport& view);

    int SelectPointerTool() override { return GetState(); }
    // "x x y" in the ruler's unit and "r, g, b" of the pixel shown, over the canvas only.
    void UpdateCursorInfo(QPoint device) override;
    // Menu 467 at a screen point; its choice goes to the frame.
    int ShowContextMenu(int x, int y) override;
    // A ribbon menu is about to open; nothing to add to it.
    virtual void OnBeforeShowRibbonItemMenu(int, void*) { }

    // The preview's commands; false for an id that is not one of them.
    bool OnPreviewCommand(int commandId);
    // Their update rules; false for an id that is not one of them.
    bool UpdatePreviewCommand(platform::CommandUpdate& update) const;
    // The items of menu 467, built for the frame's window. Separators have id 0.
    [[nodiscard]] static QMenu* BuildContextMenu(QWidget* parent);

protected:
    bool OnMessage(const Common::WinMsg& message, Common::LResult& result) override;

private:
    [[nodiscard]] PreviewFrameLink* Frame() const;
    void SelectTool(int state, int cursorId);

    CSwViewport& m_preview;
};
