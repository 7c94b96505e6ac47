#pragma once

#include "diagram/editor/CSelPropsAccessor.h"
#include "diagram/editor/EditorCommandIds.h"
#include "diagram/editor/EditorCommands.h"
#include "diagram/editor/EditorStates.h"
#include "diagram/editor/ISelPropsController.h"
#include "diagram/editor/MouseDispatch.h"
#include "diagram/editor/QuickStyles.h"

#include "capture/image/ImageFormat.h"
#include "diagram/components/TextEditView.h"
#include "diagram/core/CCArray_T.h"
#include "diagram/core/MvcController.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/view/IViewController.h"

#include <QBasicTimer>
#include <QMimeData>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CDCommand;
class CDComponent;
class CDComponentSetTracker;
class CDConnection;
class CDDropTarget;
class CDLinkComponent;
class CDModel;
class CDPortComponent;
class CDProperty;
class CDSymbolComponent;
class CDTextCompEdit;
class CDViewport;
struct OfferedData;
class QByteArray;
namespace Common {
class CGDib;
}
template <class View> class CDRulerWrapper_T;
namespace platform {
class CommandUpdate;
struct RuntimeClass;
}
namespace commands {
struct ViewMapping;
}

// The editor controller of one diagram view: the editor state (0 to 60), the selection,
// the drag under way with its tracking copies, and the gestures that end in undoable
// commands. Mouse messages run the handler the dispatch table names for the state; the
// handlers take key flags and a device point and know nothing of Qt. Made and owned by
// its view (CDViewport::SetControllerFactory); UI thread only.
//
// The operations are grouped by gesture family; each family's handlers live in the
// file named in its section.
class CDController : public Common::MvcController, public IViewController, public ISelPropsController
{
public:
    using Collection = Common::CCArray_T<CDComponent*>;
    using WParam = Common::WParam;

    // System cursors by the ids the editor's cursor table gives them.
    static constexpr int IDC_ARROW = 32512;
    static constexpr int IDC_SIZENWSE = 32642;
    static constexpr int IDC_SIZENESW = 32643;
    static constexpr int IDC_SIZEWE = 32644;
    static constexpr int IDC_SIZENS = 32645;

    static constexpr int kAutoScrollTimerId = 1001;
    static constexpr int kAutoScrollPeriod = 100; // milliseconds

    explicit CDController(CDViewport& view);
    ~CDController() override;
    CDController(const CDController&) = delete;
    CDController& operator=(const CDController&) = delete;

    // Makes the controller of every new view a CDController.
    static void InstallViewFactory();

    // Attaches to the view's window and takes the view's model. False when it cannot
    // attach; nothing else is set up then.
    bool Create(QWidget* window, Common::CMvcVisualComponent* viewport) override;

    [[nodiscard]] CDViewport& GetView() const { return m_view; }
    [[nodiscard]] CDViewport* GetViewport() const override { return &m_view; }
    [[nodiscard]] CDModel* GetDrawing() const;

    // ---- State (CDController.cpp) ----
    // Stores the state and returns the one left; leaving the snap-point tool redraws
    // the whole view, since its snap points are drawn only there.
    virtual int SetState(int state);
    [[nodiscard]] int GetState() const override { return m_state; }
    // State 0 with the arrow cursor; control-points mode ends. Returns the state left.
    virtual int SelectPointerTool();

    // ---- Cursors and the mouse (CDController.cpp) ----
    // Shows a cursor by id: 11000 to 11037 are the editor's own, the IDC_ values system
    // cursors. The id is kept; 0 shows none.
    void SetCursorById(int id);
    [[nodiscard]] int GetCursorId() const { return m_cursorId; }
    virtual void CaptureMouse();
    virtual void ReleaseMouse();

    // ---- Selection and commands (CDController.cpp) ----
    const Collection& GetSelection() const override { return m_selection; }
    void RemoveFromSelection(CDComponent* component) override;
    void EmptySelection() override;
    // A new list, owned by the caller, of the selected components that may be edited.
    [[nodiscard]] virtual std::unique_ptr<Collection> GetSelectedComponents() const;
    // After the selection list changed in place; `changed` holds the components whose
    // selection state changed, old and new.
    virtual void NotifySelectionChanged(Collection& changed);
    virtual void OnCommandExecuted(CDCommand* command);
    virtual void OnCommandUndone(CDCommand* command);
    virtual void OnSelectionUnchanged() { }
    // Each new default property the selection accessor sets; nothing here.
    virtual void OnDefaultPropertyChanged(CDProperty*) { }
    // Takes a new command: the model executes and logs it, then the selection follows.
    // Returns it, or null when the model refused it (it is deleted then). A text being
    // edited is stored first.
    virtual CDCommand* ExecuteCommand(CDCommand* command);
    // Lays quick-style preset `index` (0 to 34) onto the editable components of `list`
    // and their editable descendants, outside the undo history; 1 when it was applied.
    virtual int ApplyQuickStyle(const Collection* list, int index);
    // The shared values of the selection, collected again by the update pass when stale.
    [[nodiscard]] CSelPropsAccessor& GetSelPropsAccessor() { return m_selPropsAccessor; }
    [[nodiscard]] const QuickStyles& GetQuickStyles() const { return m_quickStyles; }
    // Undo or redo through the model, then the selection follows; false with nothing
    // to take back or do again. A text being edited is stored first, so Undo takes back
    // what was typed.
    bool UndoCommand();
    bool RedoCommand();
    // Gives a new component the view's default properties.
    virtual void ApplyDefaultProperties(CDComponent* component);
    [[nodiscard]] CDComponent* GetFocusComponent() const { return m_focusComponent; }

    // ---- Hooks and the view's face (CDController.cpp) ----
    [[nodiscard]] CDComponent* GetCtrlRectComponent() const override { return m_ctrlRectComponent.Get(); }
    [[nodiscard]] bool IsEditingText() const override { return m_textEditComponent.Get() != nullptr; }
    [[nodiscard]] bool IsControlPointsMode() const override { return m_controlPointsMode != 0; }
    void ReportTrackingRect(const float*, const float*, CDMeasureUnit) override { }
    void UpdateCursorInfo(QPoint) override { }
    // Asks for the menu at a screen point; 1 without a menu here.
    virtual int ShowContextMenu(int x, int y);
    // Ends the gesture under way as Esc would, after a handler failed: the auto-scroll
    // timer stops, the capture goes, feedback and tracking copies are dropped, and the
    // controller returns to the pointer.
    void CancelGesture() override;

    // ---- Tracking (CDController.cpp) ----
    // Redraws the feedback of the current state to the rubber-band point: the outline of
    // the shape being drawn, or the tracker's copies. A second drawing takes it away.
    virtual void EraseTrackingFeedback();
    virtual void DrawTrackingFeedback();
    // The rubber band from the press point to `point`, which becomes the rubber-band
    // point; drawn again at that point it is gone.
    void DrawRubberBand(QPoint point);
    // The Shift constraints of a device point: onto the diagonal through the press point,
    // or onto the horizontal or vertical through `anchor`.
    [[nodiscard]] virtual QPoint ConstrainSquare(QPoint point) const;
    [[nodiscard]] virtual QPoint ConstrainAxis(QPoint anchor, QPoint point) const;
    // Hides a shown tracker feedback, then drops the tracker and the tracking copies.
    virtual void ClearTracking();

    // ---- Commands (CDController_ToolCommands.cpp) ----
    // Runs a command of the controller's map; false for an id it does not have.
    virtual bool OnCommand(int id);
    // The enabled and checked state a command shows; false for an id it does not have.
    // The selection accessor is collected first when it is stale, so a whole update pass
    // collects it once.
    [[nodiscard]] virtual bool UpdateCommandUi(int id, CommandUiState& state);
    [[nodiscard]] bool IsEditMode() const;
    // Rotation is open: edit mode, the drawing's Edit block allows it, something selected
    // that may rotate.
    [[nodiscard]] bool IsRotateRuleMet() const;

    // ---- The command table (EditorCommands.h): handlers in CDController_ViewCommands.cpp,
    // _ArrangeCommands.cpp, _EditCommands.cpp and _Focus.cpp; rules in _CommandUpdate.cpp ----
    // A menu's or ribbon's update of one command: enabled, and checked when the command
    // has a check rule. False for an id the controller does not have.
    bool UpdateCommand(platform::CommandUpdate& update);
    // The next or previous top-level component in tab order (tab stop and tab index),
    // wrapping around: focused in view mode, focused and alone selected in edit mode.
    virtual void FocusNext();
    virtual void FocusPrevious();
    // Edit mode and the drawing not read-only.
    [[nodiscard]] bool IsEditable() const;
    // Whether the Edit block lets the component move (rotate) on a layer that is not locked.
    [[nodiscard]] static bool IsMovable(const CDComponent* component);
    [[nodiscard]] static bool IsRotatable(const CDComponent* component);
    [[nodiscard]] bool IsNudgeRuleMet() const;
    [[nodiscard]] bool IsArrangeRuleMet() const;
    // The component and the logical point the edit-text command would start editing at:
    // what lies under the last context-menu point, else the centre of the first selected.
    [[nodiscard]] CDComponent* EditTextTarget(QPoint* logical) const;
    [[nodiscard]] bool IsEditTextRuleMet() const;
    // The in-place editor's window while a text is edited in it, else null.
    [[nodiscard]] CDTextCompEdit* GetEditingTextWindow() const;
    // The view's snap spacing in logical units, unrounded; (0, 0) without a ruler.
    [[nodiscard]] QSizeF SnapSpacingInLogical() const;

    // ---- Auto-scroll (CDController_AutoScroll.cpp) ----
    // Scrolls the view when `device` lies in the band along its edges; true when the
    // visible area moved. `delta` gets the scroll in logical units, (0, 0) for none.
    virtual bool AutoScroll(QPoint device, QPoint* delta);
    virtual void AutoScrollStep();
    [[nodiscard]] bool IsAutoScrollTimerActive() const { return m_autoScrollTimer.isActive(); }
    void SetAutoScrollMargin(int margin) { m_autoScrollMargin = margin; }
    // Starts the timer when a drag is at `device` in the band, else stops it; a move that
    // drags nothing stops it too.
    void UpdateAutoScrollTimer(bool dragHandler, QPoint device);
    void KillAutoScrollTimer() { m_autoScrollTimer.stop(); }

    // ---- Selection, hover and clicks (CDController_Selection.cpp: dispatch and
    // predicates; _Press.cpp: presses, clicks and the format painter; _Hover.cpp: cursors;
    // _Marquee.cpp: rubber band, Select All) ----
    [[nodiscard]] bool IsLineShape(CDComponent* component) const override;
    [[nodiscard]] bool CanEditControlPoints(CDComponent* component) const override;
    // Line-like components always, others while control-points mode is on; never on a
    // locked layer.
    [[nodiscard]] bool CanShowControlPoints(CDComponent* component) const;
    // Layer flag 4 keeps a component from being selected, moved or edited.
    [[nodiscard]] static bool IsLayerLocked(const CDComponent* component);
    [[nodiscard]] CDComponent* GetLastSelected() const;
    // A press in states 0, 3, 38 and 60 (device point; button 1 left, 2 right), offered to
    // the format painter, the snap-point tool, the handles, vertex insertion and selection.
    virtual void OnSelectButtonDown(WParam flags, int x, int y, int button);
    // The steps of a press (logical point); each answers whether it took it.
    virtual bool ApplyFormatPainter(WParam flags, int x, int y, int button);
    virtual bool OnSnapPointButtonDown(WParam flags, int x, int y, int button);
    virtual bool BeginHandleDrag(WParam flags, int x, int y, int button);
    virtual bool InsertVertexAt(WParam flags, int x, int y, int button);
    virtual bool SelectAtPoint(WParam flags, int x, int y, int button);
    // The release of a press that became no drag.
    virtual void OnClickSelect(WParam flags, int x, int y);
    virtual void OnSelectDoubleClick(WParam flags, int x, int y);
    // Asked before a selection press or double-click is handled.
    virtual bool IgnoreSelectClick() { return false; }
    // The cursor for a mouse move in states 0, 3 and 60 (device point); the steps take
    // logical points and answer whether they chose one.
    virtual void OnHover(WParam flags, int x, int y);
    virtual bool HoverHandle(WParam flags, int x, int y);
    virtual bool HoverControlPoint(WParam flags, int x, int y);
    virtual bool HoverComponent(WParam flags, int x, int y);
    virtual void OnSnapPointHover(WParam flags, int x, int y);
    // The rubber band (device points); the end answers the normalised logical rectangle.
    virtual void OnMarqueeStart(WParam flags, int x, int y);
    virtual void OnMarqueeDrag(WParam flags, int x, int y);
    virtual Common::Rect OnMarqueeEnd(WParam flags, int x, int y);
    // 0 selects the components inside the rubber band, 1 those it meets; others none.
    void SetMarqueeMode(int mode) { m_marqueeMode = mode; }
    void ClearSelection();
    // Selects every top-level component that may be selected; the text being edited in
    // place instead while there is one.
    void SelectAll();

    // ---- In-place text editing and control-rectangle mode (CDController_TextEdit.cpp) ----
    // A new editor for a component, not yet created; null for anything else.
    [[nodiscard]] virtual CDTextCompEdit* CreateTextEditor(Common::CMvcVisualComponent* component);
    // Starts editing the text at a device point; true when an edit window was made.
    virtual bool BeginTextEdit(WParam flags, int x, int y);
    // Ends the editing and stores the text through one undoable Text command.
    virtual void EndTextEdit();
    virtual void UpdateTextEditor();
    [[nodiscard]] CDComponent* GetTextEditComponent() const { return m_textEditComponent.Get(); }
    // 1 when the component is (or already was) in control-rectangle mode, 0 when it refuses.
    virtual int BeginControlRectEdit(CDComponent* component);
    virtual void EndControlRectEdit();

    // ---- Command factories (CDController_Factories.cpp) ----
    // Each builds its command, has the model execute it and lets the selection follow;
    // the command (owned by the model's history) or null when it did not run.
    CDCommand* SetText(const Collection& components, const QString& text);
    CDCommand* InsertVertex(CDComponent* component, int index, int x, int y);
    CDCommand* DeletePorts(const Collection& ports);
    CDCommand* MoveComponents(const Collection& components, int dx, int dy);
    CDCommand* DeleteComponents(const Collection& components);
    CDCommand* InsertComponents(const Collection& components, int insertAll);
    // InsertComponents for components from another drawing: each is told first that it
    // arrives in this one.
    CDCommand* InsertNewComponents(const Collection& components, int insertAll);
    CDCommand* GroupComponents(const Collection& components);
    // A new group with a free centre port (the list is not used).
    [[nodiscard]] SmartPtr<CDComponent> CreateGroupComponent(const Collection& components);
    // One font command per component whose size stays within 1 to 1024 points.
    CDCommand* StepFontSize(const Collection& components, int step);
    // Asked before an insert runs; 1 here.
    virtual int CanInsert(CDCommand*) { return 1; }
    CDCommand* InsertComponent(CDComponent* component, int insertAll, const QString* description);
    CDCommand* InsertPort(CDSymbolComponent* symbol, CDPortComponent* port);
    CDCommand* UngroupComponents(const Collection& components);
    // Makes the components the canvas background; the selection is emptied.
    CDCommand* SetBackground(const Collection& components);
    // These four leave the selection to their callers.
    CDCommand* ClearBackground();
    CDCommand* LinkPorts(CDLinkComponent* link, CDPortComponent* source, CDPortComponent* target);
    CDCommand* LinkPortsWithRoute(CDLinkComponent* link, const std::vector<QPoint>& points, CDPortComponent* source,
        CDPortComponent* target, const QString* description);
    CDCommand* CreateLinkWithRoute(const std::vector<QPoint>& points, CDPortComponent* source, CDPortComponent* target,
        int sourceStyle, int targetStyle);
    CDCommand* ChangeCanvas(int x, int y, int width, int height, int scaleBackground, const QString* description);
    // 0 front, 1 back, 2 forward, 3 backward.
    CDCommand* ChangeOrder(const Collection& components, int action);
    CDCommand* MovePorts(const Collection& ports, int dx, int dy);
    // In tenths of a degree.
    CDCommand* RotateComponents(const Collection& components, int angle);
    CDCommand* ScaleComponents(const Collection& components, float sx, float sy, int handle);
    CDCommand* DeleteVertex(CDComponent* component, int index);
    CDCommand* MoveVertex(CDComponent* component, int index, int dx, int dy);
    CDCommand* MoveCtrlHandle(CDComponent* component, int index, int dx, int dy);
    CDCommand* MoveLinkEnd(CDPortComponent* end, int dx, int dy, CDPortComponent* target);
    CDCommand* AlignComponents(const Collection& components, int mode);
    CDCommand* SpaceAcross(const Collection& components);
    CDCommand* SpaceDown(const Collection& components);
    CDCommand* MakeSameWidth(const Collection& components, int width);
    CDCommand* MakeSameHeight(const Collection& components, int height);
    CDCommand* MakeSameSize(const Collection& components, QSize size);
    CDCommand* ChangeThemeColors(int themeIndex);

    // Export (CDController_Export.cpp). `what` chooses the content as the view's output
    // does. A file is replaced only once it is complete: a failed export leaves no partial
    // file and an existing one as it was.
    [[nodiscard]] virtual QString GetMetafileDescription() const;
    // The drawing as an SVG document carrying the description; 1 when it was written, else 0.
    int ExportMetafile(const QString& fileName, int what);
    // The drawing as a bitmap through the image encoders, resampled to `width` x `height`
    // when both exceed 1. Only JPEG takes `quality`; a format without an encoder (EMF, WMF)
    // writes nothing. 1 when the file was written, else 0.
    int RenderToImage(const QString& fileName, capture::ImageFormat format, int what, int width, int height,
        bool grayscale, int quality);
    // Asked before an image is saved; 1 here.
    virtual int CanSaveImage(Common::CGDib&) { return 1; }

    // ---- Drags (CDController_Drag.cpp) ----
    // Makes the tracking copies of a drag set through the drawing stream: the set, with
    // the dependents the drag state asks for, goes to the tracker as its components, the
    // outside components connected to it as its dependants.
    virtual void PrepareTracking(const Collection& components);
    // Every start operation waits until the pointer has gone the drag distance (Manhattan
    // length) from the press point, so a release before it stays a click.
    [[nodiscard]] bool DragHasBegun(int x, int y) const;
    // The platform's drag distance, read when the controller is made.
    void SetStartDragDistance(int distance) { m_startDragDistance = distance; }
    // Whether a move of the selection is a drag and drop; otherwise the controller moves it
    // with its own tracker.
    [[nodiscard]] virtual bool IsOleEnabled() const { return m_oleEnabled; }
    void SetOleEnabled(bool enabled) { m_oleEnabled = enabled; }
    // What of the selection a drag may move or rotate, in selection order: in edit mode all
    // of it, else what its Edit block allows on a layer that is not locked.
    [[nodiscard]] Collection GetMovableSubset() const;
    [[nodiscard]] Collection GetRotatableSubset() const;
    // The same for scaling.
    [[nodiscard]] Collection GetScalableSubset() const;
    // Ends a drag of the control tracker, which the drawing changed directly: the union of
    // the drag set's bounds becomes the control rectangle, the tracker is let go, and the
    // rectangle is redrawn and reported.
    void TakeControlRectFromDragSet();
    // The rotate drag (states 4 and 5, CDController_RotateDrag.cpp): the rotatable subset
    // turns about the centre of the pressed component, in steps of 150 tenths of a degree
    // with Shift or the view's angle snap; the release makes one Rotate command.
    virtual void OnRotateStart(WParam flags, int x, int y);
    virtual void OnRotateDrag(WParam flags, int x, int y);
    virtual void OnRotateEnd(WParam flags, int x, int y);
    // The move drag (CDController_MoveDrag.cpp). The start moves the control rectangle's
    // tracker while there is one, else the movable subset; the end moves it by one Move
    // command, joined in one macro with the glue of free snap points it dropped on free
    // ports (a link between two symbols' snap points, or a link's free end taken), so one
    // Undo gives the drawing back. A move the drawing refuses makes nothing.
    virtual void OnMoveStart(WParam flags, int x, int y);
    virtual void OnMoveDrag(WParam flags, int x, int y);
    virtual void OnMoveEnd(WParam flags, int x, int y);
    // The resize drag (states 8 and 9, CDController_ResizeDrag.cpp): a size handle scales
    // the scalable subset about the opposite handle, or about the centre with Ctrl; the
    // release makes one Scale command. In control-rectangle mode the component's tracker
    // is scaled instead and gives the new control rectangle, outside the undo history.
    virtual void OnResizeStart(WParam flags, int x, int y);
    virtual void OnResizeDrag(WParam flags, int x, int y);
    virtual void OnResizeEnd(WParam flags, int x, int y);


    // ---- Point drags (CDController_PointDrags.cpp) ----
    // A vertex (47 to 48, kept in the canvas), a control handle (49 to 50), a link end (41
    // to 42; the end snaps to a port that accepts it) and a snap point (39 to 40, kept in
    // its symbol's bounds). Each start waits for the drag distance; each end builds one
    // command through its factory.
    virtual void OnVertexStart(WParam flags, int x, int y);
    virtual void OnVertexDrag(WParam flags, int x, int y);
    virtual void OnVertexEnd(WParam flags, int x, int y);
    virtual void OnCtrlHandleStart(WParam flags, int x, int y);
    virtual void OnCtrlHandleDrag(WParam flags, int x, int y);
    virtual void OnCtrlHandleEnd(WParam flags, int x, int y);
    virtual void OnLinkEndStart(WParam flags, int x, int y);
    virtual void OnLinkEndDrag(WParam flags, int x, int y);
    virtual void OnLinkEndEnd(WParam flags, int x, int y);
    // The release of a link end that was not dragged: a click.
    virtual void OnLinkEndClick(WParam flags, int x, int y);
    virtual void OnSnapPointStart(WParam flags, int x, int y);
    virtual void OnSnapPointDrag(WParam flags, int x, int y);
    virtual void OnSnapPointEnd(WParam flags, int x, int y);

    // ---- The snap-point tool (CDController_SnapPointTool.cpp) ----
    // A new snap point at a logical point on the symbol there (not a link), one undoable
    // command.
    virtual void AddSnapPoint(WParam flags, int x, int y);
    // A press on a snap point that became no drag, or the tool's right release.
    virtual void EndSnapPointPress(WParam flags, int x, int y);

    // ---- Clipboard (CDController_Clipboard.cpp) ----
    enum class PasteResult { Nothing, Pasted, Unreadable };
    [[nodiscard]] virtual QString GetClipboardFormatName() const;
    // Puts the components on the clipboard as a drawing stream from the anchor, with an
    // SVG picture while the metafile option is on; nothing for an empty list.
    virtual void CopyToClipboard(const Collection& components);
    // Appends the components made from what the clipboard offers to `target`. Unreadable
    // data appends nothing.
    virtual PasteResult PasteFromClipboard(Common::CCArray_T<SmartPtr<CDComponent>>* target);
    // The component that pasted or dropped text, an image or SVG becomes: a text block sized
    // around its text at (0, 0), an image or a metafile component, each in a symbol; null for
    // other data or when none can be made.
    SmartPtr<CDComponent> CreateComponentOfData(const OfferedData& offered);
    // Moves pasted components to the view's paste anchor, inserts them as one command,
    // scrolls them into sight and advances the anchor by a grid step.
    virtual void PlacePastedComponents(const Collection& components);
    // Paste's whole course: what the clipboard offers goes to the paste anchor; data that
    // cannot be read inserts nothing and is reported. The result of the paste.
    PasteResult PasteAtAnchor();
    // Runs a drag of the data with the actions allowed and answers the action taken; tests
    // put one in place of QDrag.
    using DragExecutor = std::function<Qt::DropAction(std::unique_ptr<QMimeData>, Qt::DropActions)>;
    void SetDragExecutor(DragExecutor executor) { m_dragExecutor = std::move(executor); }
    // Drags `components` out of the view as the drawing stream (state 7 meanwhile) and
    // answers the action: after a move to another drawing they are deleted here with one
    // Delete command; a move home was made by the drop target, and a copy needs nothing.
    Qt::DropAction DoDragDrop(const Collection& components);
    // One Insert command of new components, selected afterwards; none when it did not run.
    bool InsertCopies(const Collection& components);
    // The view becomes a drop target of drags that carry what paste takes.
    void RegisterDropTarget();
    [[nodiscard]] CDDropTarget* GetDropTarget() const { return m_dropTarget.get(); }
    [[nodiscard]] int IsTextPasteEnabled() const { return m_textPasteEnabled; }
    [[nodiscard]] int IsMetafileEnabled() const { return m_metafileEnabled; }
    void SetMetafileEnabled(int enabled) { m_metafileEnabled = enabled; }
    void SetTextPasteEnabled(int enabled) { m_textPasteEnabled = enabled; }

    // ---- Drawing tools (CDController_Tools.cpp, CDController_ToolFactories.cpp) ----
    // Each tool has a ready, a pressed and a dragging state; a finished shape is one Insert
    // command, after which the controller returns to the pointer.
    virtual void LineButtonDown(WParam flags, int x, int y);
    virtual void BeginLineDrag(WParam flags, int x, int y);
    virtual void TrackLine(WParam flags, int x, int y);
    virtual void FinishLine(WParam flags, int x, int y);
    virtual void LineClick(WParam flags, int x, int y);
    // A new line-like shape through the points, of the pending class when one is set;
    // null when it cannot be made. Clears the pending class.
    virtual SmartPtr<CDComponent> CreateShapeFromPoints(
        const std::vector<QPoint>& points, const platform::RuntimeClass* shapeClass);
    virtual void PolylineButtonDown(WParam flags, int x, int y);
    virtual void BeginPolylineDrag(WParam flags, int x, int y);
    virtual void AddPolylineVertex(WParam flags, int x, int y);
    virtual void TrackPolyline(WParam flags, int x, int y);
    virtual void FinishPolyline(WParam flags, int x, int y);
    virtual void CancelPolyline(WParam flags, int x, int y);
    virtual void PolygonButtonDown(WParam flags, int x, int y);
    virtual void BeginPolygonDrag(WParam flags, int x, int y);
    virtual void AddPolygonVertex(WParam flags, int x, int y);
    virtual void TrackPolygon(WParam flags, int x, int y);
    virtual void FinishPolygon(WParam flags, int x, int y);
    virtual void CancelPolygon(WParam flags, int x, int y);
    virtual SmartPtr<CDComponent> CreatePolygon(const std::vector<QPoint>& points);
    // As CreateShapeFromPoints for closed shapes, with the default properties given and,
    // when closed shapes are wrapped, inside a symbol.
    virtual SmartPtr<CDComponent> CreateClosedShapeFromPoints(
        const std::vector<QPoint>& points, const platform::RuntimeClass* shapeClass);
    virtual void CurveButtonDown(WParam flags, int x, int y);
    virtual void BeginCurveDrag(WParam flags, int x, int y);
    virtual void AddCurveVertex(WParam flags, int x, int y);
    virtual void TrackCurve(WParam flags, int x, int y);
    virtual void FinishCurve(WParam flags, int x, int y);
    virtual void CancelCurve(WParam flags, int x, int y);
    virtual void ClosedCurveButtonDown(WParam flags, int x, int y);
    virtual void BeginClosedCurveDrag(WParam flags, int x, int y);
    virtual void AddClosedCurveVertex(WParam flags, int x, int y);
    virtual void TrackClosedCurve(WParam flags, int x, int y);
    virtual void FinishClosedCurve(WParam flags, int x, int y);
    virtual void CancelClosedCurve(WParam flags, int x, int y);
    virtual SmartPtr<CDComponent> CreateClosedCurve(const std::vector<QPoint>& points);
    virtual void RectButtonDown(WParam flags, int x, int y);
    virtual void BeginRectDrag(WParam flags, int x, int y);
    // The rubber band of the rectangle, text box and custom tools.
    virtual void TrackRubberBand(WParam flags, int x, int y);
    virtual void FinishRect(WParam flags, int x, int y);
    virtual void RectClick(WParam flags, int x, int y);
    // A rectangle in a symbol, or null.
    virtual SmartPtr<CDComponent> CreateRectangle(int left, int top, int right, int bottom);
    virtual void TextBoxButtonDown(WParam flags, int x, int y);
    virtual void BeginTextBoxDrag(WParam flags, int x, int y);
    virtual void FinishTextBox(WParam flags, int x, int y);
    virtual void TextBoxClick(WParam flags, int x, int y);
    // A text block in a symbol, sized around its text at the point of an empty rectangle
    // or fitted into the rectangle; null when it cannot be made.
    virtual SmartPtr<CDComponent> CreateTextBox(const QString* text, int left, int top, int right, int bottom);
    virtual void EllipseButtonDown(WParam flags, int x, int y);
    virtual void BeginEllipseDrag(WParam flags, int x, int y);
    virtual void TrackEllipse(WParam flags, int x, int y);
    virtual void FinishEllipse(WParam flags, int x, int y);
    // An ellipse in a symbol, or null.
    virtual SmartPtr<CDComponent> CreateEllipse(const Common::Rect& rect);
    virtual void EllipseClick(WParam flags, int x, int y);
    // The class the next line-like or closed shape is made of, with the string id of its
    // type name (0 for none).
    void SetPendingClass(const platform::RuntimeClass* shapeClass, int typeNameId);

    // ---- Placement, connectors and snap points (CDController_Placement.cpp,
    // CDController_PictureFactories.cpp) ----
    // A pasted or dropped picture as a 32-bit ARGB image component in a symbol; null when
    // it cannot be made.
    SmartPtr<CDComponent> CreateImageComponent(const Common::CGDib& image);
    // An SVG picture (`svg`, else the file) as a metafile component in a symbol, sized by
    // the picture's frame in millimetres, without line or fill; null when the picture
    // cannot be read.
    SmartPtr<CDComponent> CreateMetafileComponent(const QByteArray* svg, const QString& fileName);
    // A prepared component placed at a point (state 34): centred on it or with its
    // top-left corner there, then inserted.
    virtual void PlaceComponentAt(WParam flags, int x, int y, int convertPoint, int centre);
    virtual void CancelPlaceComponent(WParam flags, int x, int y);
    // Starts placing the component with a click (state 43); 0 outside edit mode.
    virtual int BeginPlaceComponent(CDComponent* component);
    // Makes a component of the class at (0, 0) of that size, optionally in a symbol, and
    // starts sizing it with a drag; the class stays pending for the next vertex shape.
    virtual void InsertComponentOfClass(
        const platform::RuntimeClass* componentClass, int width, int height, int typeNameId, int wrapInSymbol);
    // Starts sizing the component with a drag (state 44); 0 outside edit mode.
    virtual int BeginDrawComponent(CDComponent* component);
    virtual void InsertDrawButtonDown(WParam flags, int x, int y);
    virtual void BeginInsertDrawDrag(WParam flags, int x, int y);
    virtual void TrackInsertDraw(WParam flags, int x, int y);
    virtual void ShowInsertDrawFeedback(int x, int y);
    virtual void EraseInsertDrawFeedback(int clear);
    virtual void FinishInsertDraw(WParam flags, int x, int y);
    virtual void PlaceComponentClick(WParam flags, int x, int y);
    virtual void CancelInsertComponent(WParam flags, int x, int y);

    // ---- Placement rules (CDController_CanvasRules.cpp) ----
    // Moves the component into the canvas, the right and bottom edges winning over the
    // left and top ones, then scales one still larger than the canvas down to fit,
    // anchored at its top-left corner.
    virtual void KeepInsideCanvas(CDComponent* component);
    // Moves the component so that its extent handle `handle` (0 to 7 clockwise from the
    // top-left corner, 8 the centre) lies on the view's snap grid. The caller decides
    // whether the view snaps at all.
    virtual void SnapToGrid(CDComponent* component, int handle);
    // The next paste goes one grid step right of and below the placed component's
    // top-left corner.
    void SetPasteAnchorAfterPlacing(const CDComponent& component);
    // KeepInsideCanvas, then the top-left corner onto the grid when the view snaps.
    void KeepInsideCanvasOnGrid(CDComponent* component);

    // ---- Connector tools (CDController_Connector.cpp) ----
    // Starts the connector tool with `link` (state 51): a press on a port that accepts it
    // starts the route (53), each press adds a point, a press on a second accepting port
    // or a double-click ends it with one Link command; a right release cancels.
    virtual void BeginConnector(CDLinkComponent* link);
    virtual void ConnectorButtonDown(WParam flags, int x, int y);
    virtual void AddConnectorVertex(WParam flags, int x, int y);
    virtual void TrackConnector(WParam flags, int x, int y);
    virtual void FinishConnector(WParam flags, int x, int y);
    virtual void CancelConnector(WParam flags, int x, int y);
    // The command that started the current connector: 0 line, 1 orthogonal, 2 curve.
    [[nodiscard]] int GetConnectorKind() const { return m_connectorKind; }

    // ---- Zoom and pan tools (CDController_ZoomPan.cpp) ----
    void OnZoomButtonDown(WParam flags, int x, int y);
    void OnZoomRectStart(WParam flags, int x, int y);
    void OnZoomRectDrag(WParam flags, int x, int y);
    void OnZoomRectEnd(WParam flags, int x, int y);
    void OnZoomClick(WParam flags, int x, int y);
    void OnZoomOutClick(WParam flags, int x, int y);
    void OnPanButtonDown(WParam flags, int x, int y);
    void OnPanDrag(WParam flags, int x, int y);
    void OnPanEnd(WParam flags, int x, int y);
    // The view's zoom on both axes, limited to the controller's zoom levels (25 to 750),
    // scrolled to the selection or to the logical origin.
    virtual void SetZoomLevel(int percent);

protected:
    // The message map (CDController_Messages.cpp).
    bool OnMessage(const Common::WinMsg& message, Common::LResult& result) override;
    // The in-place editor's text changes (EN_CHANGE) and its Enter and Esc (WM_NOTIFY);
    // false for any other message.
    bool OnEditorMessage(const Common::WinMsg& message);
    void OnHandlerException(std::exception_ptr error) override;
    void timerEvent(QTimerEvent* event) override;

    // Runs one handler of the dispatch table; each family's cases are in its own file.
    // Returns false for a handler its family does not have.
    virtual bool RunMouseHandler(MouseHandler handler, WParam flags, int x, int y);
    bool RunSelectionHandler(MouseHandler handler, WParam flags, int x, int y);
    bool RunDragHandler(MouseHandler handler, WParam flags, int x, int y);
    bool RunToolHandler(MouseHandler handler, WParam flags, int x, int y);
    bool RunPlacementHandler(MouseHandler handler, WParam flags, int x, int y);
    bool RunZoomPanHandler(MouseHandler handler, WParam flags, int x, int y);
    // Each family's commands and their update rules; false for an id it does not have.
    bool RunToolCommand(int id);
    bool UpdateToolCommand(int id, CommandUiState& state) const;
    bool RunZoomPanCommand(int id);
    bool UpdateZoomPanCommand(int id, CommandUiState& state) const;
    bool RunConnectorCommand(int id);
    bool UpdateConnectorCommand(int id, CommandUiState& state) const;
    bool RunLabelCommand(int id);
    bool UpdateLabelCommand(int id, CommandUiState& state) const;
    bool RunViewCommand(int id);
    bool RunArrangeCommand(int id);
    bool RunEditCommand(int id);
    // The table's rules for the ids whose family has none of its own.
    bool UpdateEditorCommand(int id, CommandUiState& state) const;
    [[nodiscard]] bool IsEnableRuleMet(EnableRule rule) const;
    [[nodiscard]] bool IsCheckRuleMet(const EditorCommand& command) const;
    [[nodiscard]] bool IsRulersChecked() const;
    [[nodiscard]] static CDRulerWrapper_T<CDViewport>* RulerViewOf(CDViewport& view);
    void RefreshSelPropsAccessor();
    void ToggleEditMode();
    void EditText();
    // Copy and Cut of the drawing: the clipboard, then the paste anchor.
    void CopySelection();
    void CutSelection();
    void MoveFocus(bool forward);
    // Width and height of the drawing's canvas.
    [[nodiscard]] QSize CanvasSize() const;

    // The state's handler for a mouse message, run after the steps every message of
    // that kind takes.
    void DispatchMouse(MouseEvent event, WParam flags, QPoint device);
    // The handler of WM_KEYDOWN, true when it took the key.
    virtual bool OnKeyDown(int key, int repeatCount);
    // WM_SETCURSOR: true when the controller's cursor was shown.
    virtual bool OnSetCursor(WParam window, int hitTest);
    void OnContextMenu(WParam window, QPoint screen);
    // A tick of the auto-scroll timer: the drop target's step while a drag is over the
    // view (whichever view it came from), else the controller's own.
    void OnAutoScrollTimer();
    // (-1, 0 or 1) per axis towards the edge whose band holds `device`; (0, 0) outside
    // the band, or with a margin of 0 or less.
    [[nodiscard]] QPoint AutoScrollDirection(QPoint device) const;
    // The last mouse point run again through the move handler with the keys now held.
    void RerunMouseMove();
    // Shift and Ctrl as the latest mouse or key message left them.
    void TrackHeldKeys(const Common::WinMsg& message);

    // Fields (all start as zero, empty or null unless noted).
    CDViewport& m_view;
    int m_state = STATE_POINTER;
    int m_controlPointsMode = 0;
    int m_defaultPropertiesEnabled = 1;
    QPoint m_pressPoint; // device
    QPoint m_anchor; // logical
    QPoint m_lastMousePoint; // device
    CDComponent* m_hitComponent = nullptr;
    SmartPtr<CDComponent> m_controlTracker;
    Collection m_selection;
    CSelPropsAccessor m_selPropsAccessor;
    bool m_deferredSingleSelect = false;
    bool m_keepAspect = false;
    int m_cursorId = 0;
    QPoint m_dragOffset; // logical
    int m_clipboardFormat = 0;
    int m_textPasteEnabled = 1;
    int m_metafileEnabled = 1;
    int m_startAngle = 0;
    int m_angleDelta = 0;
    QPoint m_rotationCentre;
    int m_handleIndex = 0;
    QSize m_startSize;
    float m_scaleX = 0.0f;
    float m_scaleY = 0.0f;
    int m_scaleHandle = 0;
    int m_hoveredHandle = 0;
    CDPortComponent* m_linkTarget = nullptr;
    CDPortComponent* m_draggedPort = nullptr;
    SmartPtr<CDConnection> m_heldConnection;
    SmartPtr<CDComponent> m_textEditComponent;
    int m_savedZoom = 100;
    SmartPtr<CDComponent> m_ctrlRectComponent;
    // Drawing tools' working fields.
    std::vector<QPoint> m_toolPoints;
    const platform::RuntimeClass* m_pendingClass = nullptr;
    int m_pendingTypeNameId = 0;
    int m_wrapClosedShapes = 0;
    SmartPtr<CDComponent> m_toolComponent;
    QPoint m_rubberBandPoint; // device; the pan tool's last point
    std::unique_ptr<CDComponentSetTracker> m_tracker;
    std::vector<SmartPtr<CDComponent>> m_trackedCopies;
    std::vector<SmartPtr<CDComponent>> m_trackedDependents;
    Collection m_dragSet;
    int m_portHitRadius = 10; // device pixels
    std::vector<int> m_zoomLevels { 25, 50, 75, 100, 125, 150, 200, 300, 400, 500, 750 };
    int m_autoScrollMargin = 20; // device pixels
    int m_autoScrollStep = 10;
    CDComponent* m_focusComponent = nullptr;
    QuickStyles m_quickStyles;
    std::unique_ptr<CDDropTarget> m_dropTarget;
    DragExecutor m_dragExecutor;
    int m_marqueeMode = 0;
    int m_startDragDistance = 0; // device pixels
    bool m_oleEnabled = true;
    // Connector tool; the link is the prepared component.
    int m_connectorKind = 0;
    CDPortComponent* m_currentEndPort = nullptr; // the link's end the next port must accept
    SmartPtr<CDPortComponent> m_sourcePort;
    SmartPtr<CDPortComponent> m_targetPort;
    SmartPtr<CDPortComponent> m_connectionTarget; // highlighted while set
    QPoint m_contextMenuPoint; // screen, of the last context menu

private:
    // Toggles the outline of the shape being drawn in this state at the rubber-band
    // point; false in a state that draws none.
    bool ToggleShapeOutline();
    // The selection's last steps after a command: notify what changed, or report the
    // unchanged selection; a theme change redraws everything.
    void OnSelectionFollowedCommand(CDCommand& command, Collection& changed);

    // A right release whose state asks for no menu swallows the menu request that comes
    // with it.
    bool m_menuAllowedAfterRelease = true;
    Common::MessageId m_previousMessage = 0;
    WParam m_heldKeys = 0; // MK_SHIFT and MK_CONTROL
    QBasicTimer m_autoScrollTimer;

    // Drawing tools: the steps the tools share.
    struct VertexTool;
    [[nodiscard]] static const VertexTool* VertexToolFor(int state);
    [[nodiscard]] QPoint ToLogical(QPoint device) const;
    [[nodiscard]] QPoint ToDevice(QPoint logical) const;
    [[nodiscard]] QPoint SnapLogical(QPoint logical) const;
    [[nodiscard]] QPoint ClampToCanvas(QPoint logical) const;
    // A device point through logical units, snapped when the view snaps.
    [[nodiscard]] QPoint SnapDevice(QPoint device) const;
    void ShowToolFeedback(QPoint device);
    void BeginBoxDrag(int draggingState);
    // The release point of a box tool: squared with Shift, snapped and clamped; the
    // normalised rectangle from the anchor.
    [[nodiscard]] Common::Rect FinishBoxRect(WParam flags, QPoint device);
    void StartVertexTool(int x, int y);
    void BeginVertexDrag(WParam flags, int x, int y);
    void TrackVertex(WParam flags, int x, int y, bool append);
    void FinishVertexTool(WParam flags, int x, int y);
    void CancelVertexTool();
    void EndTool();
    // The component alone in a new symbol, which takes its type.
    [[nodiscard]] SmartPtr<CDComponent> WrapInSymbol(CDComponent* component);

    // Connector tool: the steps its handlers share.
    [[nodiscard]] CDLinkComponent* GetPreparedLink() const;
    // Lets go of the link and its ports; a link that was not inserted is unjoined first.
    void ReleasePreparedLink();
    // The port near a logical point that accepts the link's current end, and whose end
    // accepts it; null for none.
    [[nodiscard]] CDPortComponent* AcceptedPortAt(QPoint logical);
    void ShowConnectionTarget(CDPortComponent* port);
    void HideConnectionTarget();

    // Steps 3 and 4 of a factory without the selection following: the command (owned by
    // the model's history) or null, the command deleted, when it did not run.
    CDCommand* DoWithoutSelection(std::unique_ptr<CDCommand> command);
    // Inserts once CanInsert agrees.
    CDCommand* ExecuteInsert(std::unique_ptr<CDCommand> command);
    // The Move command MoveComponents executes, built only.
    [[nodiscard]] std::unique_ptr<CDCommand> MakeMoveCommand(const Collection& components, int dx, int dy);

    // The move drag's steps. In state 6 once the drag has begun: a drag and drop of the
    // movable subset, or the controller's own move.
    void BeginMoveOrDragDrop(WParam flags, int x, int y);
    CDCommand* MoveWithGlue(const Collection& components, QPoint offset);
    // One command per free snap point of the moved symbols that lands on a free port it
    // may join; each joins the snap point's place after the move.
    std::vector<std::unique_ptr<CDCommand>> MakeGlueCommands(const Collection& components, QPoint offset);
    std::unique_ptr<CDCommand> MakeJoinCommand(CDPortComponent* port, QPoint landing, CDPortComponent* other);

    // Point drags: the vertex and control-handle drags share their steps.
    struct HandleDragKind;
    static const HandleDragKind kVertexDrag;
    static const HandleDragKind kCtrlHandleDrag;
    void StartHandleDrag(const HandleDragKind& kind, WParam flags, int x, int y);
    void TrackHandleDrag(const HandleDragKind& kind, WParam flags, int x, int y);
    void EndHandleDrag(const HandleDragKind& kind);
    // The capture, the feedback and the tracking copies go.
    void EndPointTracking();
    // With Shift the smaller part of the offset becomes 0 (a tie: dx).
    [[nodiscard]] static QPoint OneAxisOffset(WParam flags, QPoint offset);
    // A port under the pointer takes the dragged link end when both owners agree.
    [[nodiscard]] bool AcceptsLinkEnd(CDPortComponent* port) const;
    void HideLinkTarget();
    // The connection detached while a link end was dragged goes back to its far symbol.
    void GiveBackHeldConnection();
    // The symbol under a logical point that may get snap points: no link, not locked.
    [[nodiscard]] CDSymbolComponent* SnapPointOwnerAt(QPoint logical) const;

    // What the in-place editor is made on: the view's window and zoom.
    std::unique_ptr<TextEditView> m_textEditView;
};
