#pragma once

#include "diagram/editor/EditorStates.h"
#include "diagram/editor/MouseDispatch.h"

#include "diagram/components/TextEditView.h"
#include "diagram/core/CCArray_T.h"
#include "diagram/core/MvcController.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/view/IViewController.h"

#include <QBasicTimer>
#include <QPoint>

#include <memory>
#include <vector>

class CDCommand;
class CDComponent;
class CDComponentSetTracker;
class CDConnection;
class CDLinkComponent;
class CDModel;
class CDPortComponent;
class CDSymbolComponent;
class CDStyle;
class CDTextCompEdit;
class CDViewport;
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
class CDController : public Common::MvcController, public IViewController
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
    // Executes and logs a new command through the model, then adjusts the selection;
    // false (the command deleted) when it did not run.
    bool DoCommand(std::unique_ptr<CDCommand> command);
    // Undo or redo through the model, then the selection follows; false with nothing
    // to take back or do again.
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
    // Redraws the feedback of the current state, which a second drawing takes away.
    virtual void EraseTrackingFeedback();
    virtual void DrawTrackingFeedback();
    // Hides a shown tracker feedback, then drops the tracker and the tracking copies.
    virtual void ClearTracking();

    // ---- Auto-scroll (CDController_AutoScroll.cpp) ----
    // Scrolls the view when `device` lies in the band along its edges; true when the
    // visible area moved. `delta` gets the device scroll, (0, 0) for none.
    virtual bool AutoScroll(QPoint device, QPoint* delta);
    virtual void AutoScrollStep();
    [[nodiscard]] bool IsAutoScrollTimerActive() const { return m_autoScrollTimer.isActive(); }
    void SetAutoScrollMargin(int margin) { m_autoScrollMargin = margin; }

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
    CDCommand* ExecuteCommand(std::unique_ptr<CDCommand> command);
    CDCommand* SetText(const Collection& components, const QString& text);
    CDCommand* InsertVertex(CDComponent* component, int index, int x, int y);
    CDCommand* DeletePorts(const Collection& ports);
    CDCommand* MoveComponents(const Collection& components, int dx, int dy);
    CDCommand* DeleteComponents(const Collection& components);
    CDCommand* InsertComponents(const Collection& components, int insertAll);
    CDCommand* GroupComponents(const Collection& components);
    // A new group with a free centre port (the list is not used).
    [[nodiscard]] SmartPtr<CDComponent> CreateGroupComponent(const Collection& components);
    // One font command per component whose size stays within 1 to 1024 points.
    CDCommand* StepFontSize(const Collection& components, int step);
    // Hooks asked before an insert runs and before an image is saved; 1 here.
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
    // The view's map mode and extents, by which text and font commands measure text.
    [[nodiscard]] commands::ViewMapping GetTextMapping();

    // ---- Drags (CDController_Drag.cpp) ----

    // ---- Drawing tools (CDController_Tools.cpp) ----

    // ---- Placement, connectors and snap points (CDController_Placement.cpp) ----

    // ---- Zoom and pan tools (CDController_ZoomPan.cpp) ----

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

    // The state's handler for a mouse message, run after the steps every message of
    // that kind takes.
    void DispatchMouse(MouseEvent event, WParam flags, QPoint device);
    // The handler of WM_KEYDOWN, true when it took the key.
    virtual bool OnKeyDown(int key, int repeatCount);
    // WM_SETCURSOR: true when the controller's cursor was shown.
    virtual bool OnSetCursor(WParam window, int hitTest);
    void OnContextMenu(WParam window, QPoint screen);
    // Starts or stops the auto-scroll timer after a move.
    void UpdateAutoScrollTimer(bool dragHandler, QPoint device);
    void KillAutoScrollTimer() { m_autoScrollTimer.stop(); }
    // (-1, 0 or 1) per axis towards the edge whose band holds `device`; (0, 0) outside
    // the band, or with a margin of 0 or less.
    [[nodiscard]] QPoint AutoScrollDirection(QPoint device) const;
    // The last mouse point run again through the move handler with the keys now held.
    void RerunMouseMove();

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
    Common::CCArray_T<CDStyle*> m_quickStyles;
    int m_marqueeMode = 0;

private:
    // The selection's last steps after a command: notify what changed, or report the
    // unchanged selection; a theme change redraws everything.
    void OnSelectionFollowedCommand(CDCommand& command, Collection& changed);

    // A right release whose state asks for no menu swallows the menu request that comes
    // with it.
    bool m_menuAllowedAfterRelease = true;
    Common::MessageId m_previousMessage = 0;
    QBasicTimer m_autoScrollTimer;
    // Steps 3 and 4 of a factory without the selection following: the command (owned by
    // the model's history) or null, the command deleted, when it did not run.
    CDCommand* DoWithoutSelection(std::unique_ptr<CDCommand> command);
    // Inserts once CanInsert agrees.
    CDCommand* ExecuteInsert(std::unique_ptr<CDCommand> command);

    // What the in-place editor is made on: the view's window and zoom.
    std::unique_ptr<TextEditView> m_textEditView;
};
