#pragma once

#include <QString>

// What the preview's view and controller ask of the frame they are in.
class PreviewFrameLink
{
public:
    virtual ~PreviewFrameLink() = default;
    // Writes a status pane's text; a pane that does not exist is skipped.
    virtual void SetPaneText(int paneId, const QString& text) = 0;
    // Runs a command through the frame's routing; false when no one takes it.
    virtual bool OnCommand(int commandId) = 0;
};
