#include "diagram/editor/EditorCommands.h"

#include <algorithm>

namespace {

using E = EnableRule;
using C = CheckRule;

// The texts are the string table's, mistakes included: hosts and translations key on them.
constexpr EditorCommand kCommands[] = {
    { 12000, "Toggle edit/view mode", "Edit mode on/off", E::Always, C::EditMode },
    { 12001, "Turn on/of gridlines to which you can align objects in the document.", "Gridlines on/off", E::Grid, C::Gridlines },
    { 12002, "Toggle the display of page breaks on/of", "Page Breaks On/Off", E::Always, C::PageBreaks },
    { 12003, "Snap object to grid", "Snap to Grid", E::Editable, C::SnapToGrid },
    { 12004, "Snap object to 15 degree angle increments", "Angle Snap", E::Editable, C::AngleSnap },
    { 12005, "Group selected objects", "Group selection", E::Group },
    { 12006, "Ungroup selected group(s)", "Ungroup", E::Ungroup },
    { 12007, "Pointer tool", "Pointer Tool", E::Family, C::Family },
    { 12008, "Rotation tool", "Rotation Tool", E::Family, C::Family },
    { 12009, "Rotate the selected object(s) 90 degrees counterclockwise.", "Rotate Left", E::Rotate },
    { 12010, "Rotate the selected object(s) 90 degrees clockwise.", "Rotate Right", E::Rotate },
    { 12011, "Draw a rectangle", "Rectangle Tool", E::Editable, C::States, 10, 12 },
    { 12012, "Draw a curve", "Curve Tool", E::Editable, C::States, 25, 27 },
    { 12013, "Draw a closed curve", "Closed Curve Tool", E::Editable, C::States, 28, 30 },
    { 12014, "Draw an ellipse", "Ellipse Tool", E::Editable, C::States, 31, 33 },
    { 12015, "Draw a single line", "Line Tool", E::Editable, C::States, 16, 18 },
    { 12016, "Draw a polyline", "Polyline Tool", E::Editable, C::States, 19, 19, 21 },
    { 12017, "Draw a polygon", "Polygon Tool", E::Editable, C::States, 22, 22, 24 },
    { 12018, "Insert a text box into the drawing.", "Text Box", E::Editable, C::States, 13, 13 },
    { 12019, "Insert an embedded object into the drawing.", "Insert OLE Object", E::NoHandler },
    { 12020, "Insert a snap point", "Snap Point Tool", E::Editable, C::States, 38, 38 },
    { 12021, "Draw a line connector", "Line connector Tool", E::Family, C::Family },
    { 12022, "Draw a orthogonal connector", "Orthogonal connector Tool", E::Family, C::Family },
    { 12023, "Draw a curve connector", "Curve connector Tool", E::Family, C::Family },
    { 12024, "Insert a text label", "Insert label", E::Family },
    { 12025, "Control Points Tool", "Control Points Tool", E::Family, C::Family },
    { 12026, "Copy formatting from one object and apply it to another.", "Format Painter", E::Family, C::Family },
    { 12027, "Pan tool", "Pan Tool", E::Family, C::Family },
    { 12028, "Zoom tool", "Zoom Tool", E::Family, C::Family },
    { 12029, "Zoom the drawing to 100% of the normal size.", "Zoom 100%", E::NotZoom100 },
    { 12030, "Zoom so that all objects are visible.", "Zoom to Fit", E::Family },
    { 12031, "Zoom so that all objects in the current selection are visible.", "Zoom to Selection", E::Family },
    { 12032, "Zoom so that the drawing fills the window.", "Fit to Window", E::Family },
    { 12033, "Zoom so that the width of the drawing matches the width of the window.", "Page Width", E::Family },
    { 12034, "Flip the selected object(s) about their horizontal axis.", "Flip Horizontal", E::Rotate },
    { 12035, "Flip the selected object(s) about their vertical axis.", "Flip Vertical", E::Rotate },
    { 12036, "Nudge the selected object(s) to top.", "Nudge top", E::Nudge },
    { 12037, "Nudge the selected object(s) to bottom.", "Nudge bottom", E::Nudge },
    { 12038, "Nudge the selected object(s) to left.", "Nudge left", E::Nudge },
    { 12039, "Nudge the selected object(s) to right.", "Nudge right", E::Nudge },
    { 12040, "Next focus", "Next Focus", E::Always },
    { 12041, "Prev focus", "Prev focus", E::Always },
    { 12042, "Align top edges of the selected objects with the dominant object", "Align Top", E::Arrange },
    { 12043, "Align horizontal centers of the selected objects with the dominant object", "Align Horz. Center", E::Arrange },
    { 12044, "Align bottom edges of the selected objects with the dominant object", "Align Bottom", E::Arrange },
    { 12045, "Align left edges of the selected objects with the dominant object", "Align Left", E::Arrange },
    { 12046, "Align vertical centers of the selected objects with the dominant object", "Align Vert. Center", E::Arrange },
    { 12047, "Align right edges of the selected objects with the dominant object", "Align Right", E::Arrange },
    { 12048, "Evenly space selected objects horizontally", "Space Across", E::Arrange },
    { 12049, "Evenly space selected objects vertically", "Space Down", E::Arrange },
    { 12050, "Resize selected objects to have the same width as the dominant object", "Make Same Width", E::Arrange },
    { 12051, "Resize selected objects to have the same height as the dominant object", "Make Same Height", E::Arrange },
    { 12052, "Resize selected objects to have the same size as the dominant object", "Make Same Size", E::Arrange },
    { 12053, "Bring selected object(s) to front of drawing order", "Bring to Front", E::Selected },
    { 12054, "Send selected object(s) to back of drawing order", "Send to Back", E::Selected },
    { 12055, "Bring selected object(s) forward in drawing order", "Bring Forward", E::Selected },
    { 12056, "Send selected object(s) backward in drawing order", "Send Backward", E::Selected },
    { 12057, "Edit text", "Edit text", E::EditText, C::EditingText },
    { 12058, "Duplicate the selected object(s).", "Duplicate", E::Copy },
    { 12059, "Select objects by type or layer", "Select Special", E::Always },
    { 12060, "", "", E::NoHandler },
    { 12061, "", "", E::NoHandler },
    { 12062, " Zoom to the level that's right for you.", "Zoom Percentage", E::NoHandler },
    { 12063, "Zoom out", "Zoom Out", E::CanZoomOut },
    { 12064, "Zoom in", "Zoom In", E::CanZoomIn },
    { 12065, "Toggle the display of rulers, used to measure and line up objects in the document.", "Rulers on/off", E::Always, C::Rulers },
    { 12066, "Toggle the display of guides lines on/of", "Guides Lines On/Off", E::NoHandler },
    { 12067, "Toggle the display of connection points on/of", "Connection Points On/Off", E::Always, C::ConnectionPoints },
    { 12068, "Refreshes the selection", "Refresh", E::Always },
    { 12069, "", "", E::Always },
    { 12070, "", "", E::Copy },
    { 12071, "", "", E::HasBackground },
    { 57632, "", "", E::Selected },
    { 57634, "", "", E::Copy },
    { 57635, "", "", E::Copy },
    { 57637, "", "", E::Paste },
    { 57642, "", "", E::Always },
    { 57643, "", "", E::Undo },
    { 57644, "", "", E::Redo },
};

} // namespace

std::span<const EditorCommand> EditorCommands()
{
    return kCommands;
}

const EditorCommand* FindEditorCommand(int id)
{
    const auto found = std::lower_bound(std::begin(kCommands), std::end(kCommands), id,
        [](const EditorCommand& command, int wanted) { return command.id < wanted; });
    return found != std::end(kCommands) && found->id == id ? found : nullptr;
}
