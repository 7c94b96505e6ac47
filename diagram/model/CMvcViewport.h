#pragma once

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CEventFactory.h"
#include "diagram/core/CMvcController.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/CMvcModel.h"
#include "diagram/core/Rect.h"
#include "diagram/model/CMvcVisualPart.h"
#include "diagram/model/ILogCoordinates.h"
#include "diagram/model/IZoom.h"

#include <QPoint>
#include <QSize>

class QWidget;
class CDComponent;

namespace Common {

// The window and viewport extents of one axis.
struct AxisExtents
{
    int window = 1;
    int viewport = 1;

    friend bool operator==(const AxisExtents&, const AxisExtents&) = default;
};

// A view of a model in a rectangle of a window: a logical part with a zoom, margins
// around its scrollable logical area, an observer of its model, a router for its event
// listeners and a controller that gets what the listeners leave. Window messages go to
// the controller holding the mouse capture, then as events to the controller's router
// and the listeners, then to the controller's message map. The view owns its
// controller when it made it or was told so; it keeps a reference to each listener and
// observes its model until it goes. Owned by its creator. UI thread only.
template <class LogicalPart, class Model, class Controller>
class CMvcViewport : public LogicalPart, public IZoom, public IObserver, public IEventRouterImpl
{
public:
    CMvcViewport() = default;
    ~CMvcViewport() override;
    CMvcViewport(const CMvcViewport&) = delete;
    CMvcViewport& operator=(const CMvcViewport&) = delete;

    // Owner-managed: the count does not count.
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    bool QueryGuid(const Guid& id, void** facet) override;

    // Lifecycle.
    virtual bool Initialise(CMvcVisualPart* parent);
    virtual bool Create(QWidget* window, CMvcVisualPart* parent);
    // CreateController, then the controller's Create with the window and this view;
    // true only when both succeed.
    virtual bool CreateAndAttachController();
    // Makes nothing here; a view that makes its controller sets it owned.
    virtual bool CreateController() { return true; }
    // Replaces the controller, deleting the previous one when it was owned.
    virtual void SetController(Controller* controller, bool owned);
    [[nodiscard]] virtual Controller* GetController() const { return m_controller; }
    // Observes `model` (and no longer the previous one) and gives it to the controller.
    virtual void SetModel(Model* model);
    [[nodiscard]] virtual Model* GetModel() const { return m_model; }
    virtual bool SetViewportRect(const Rect& rect);
    // Told before the components of the list change; nothing here.
    virtual void OnBeforeComponentsChange(const CCArray_T<CDComponent*>& components) { (void)components; }
    // None here: messages then go straight to the controller.
    [[nodiscard]] virtual CEventFactory* GetEventFactory() { return nullptr; }

    // Observer: nothing here; a view repaints from what it is told.
    void OnUpdate(ISubject* model, IMessage* hint) override;

    // Mapping.
    virtual void SetAxisExtents(int axis, int windowExtent, int viewportExtent);
    [[nodiscard]] virtual AxisExtents GetAxisExtents(int axis) const;
    // Stores the zoom scale; returns the visible logical size.
    virtual QSize SetScale(float x, float y);
    virtual QSize MultiplyScale(float fx, float fy);
    [[nodiscard]] LogicalScale GetZoomScale() const { return m_zoomScale; }
    // Rescales `extent` by the target's resolution over the screen's for the map modes
    // text, isotropic and anisotropic; true when it changed it.
    virtual bool AdjustExtentForDevice(CGraphicsContext* context, QSize& extent);
    // The device-context forms map through a context of the view's window.
    void LPtoDPSize(QSize& size) override { MapSize(size, Direction::ToDevice); }
    void LPtoDPRect(Rect& rect) override;
    void LPtoDPPoints(QPoint* points, int count) override { MapPoints(points, count, Direction::ToDevice); }
    void DPtoLPSize(QSize& size) override { MapSize(size, Direction::ToLogical); }
    void DPtoLPRect(Rect& rect) override;
    void DPtoLPPoints(QPoint* points, int count) override { MapPoints(points, count, Direction::ToLogical); }
    [[nodiscard]] QSize GetLogicalSize() override;
    // Whether a device point lies inside the visible logical rectangle.
    [[nodiscard]] virtual bool PtInViewport(QPoint point);

    // Zoom.
    void SetZoom(int xPercent, int yPercent) override;
    [[nodiscard]] ZoomPercent GetZoom() const override;
    void ZoomIn(int dxPercent, int dyPercent) override;
    void ZoomOut(int dxPercent, int dyPercent) override;
    using LogicalPart::ScaleSize;
    [[nodiscard]] QSize ScaleSize(QSize size) const override;

    // Scrolling: each returns the visible logical rectangle after the move, which never
    // leaves the virtual area (its left and top edges win when it is the smaller).
    virtual Rect ScrollBy(int dx, int dy);
    virtual void CenterOn(int x, int y);
    virtual void ScrollLineBack(int axis);
    virtual void ScrollLineForward(int axis);
    virtual void ScrollPageBack(int axis);
    virtual void ScrollPageForward(int axis);
    [[nodiscard]] virtual QPoint GetVirtualOrigin();
    [[nodiscard]] virtual QSize GetVirtualSize();
    [[nodiscard]] virtual QSize GetMargins() const { return m_margins; }
    [[nodiscard]] virtual QSize GetMinMargins() const { return m_minMargins; }
    [[nodiscard]] virtual QSize GetLogicalMargins();

    // Routing. True when the message or command was handled.
    virtual bool OnWndMsg(MessageId message, WParam wParam, LParam lParam, LResult* result);
    // A non-null `handlerInfo` asks whether a handler exists without running it; code -1
    // asks a command's update state.
    virtual bool OnCmdMsg(int id, int code, void* extra, void* handlerInfo);
    // Mouse events outside the visible rectangle reach nobody; the controller's router
    // comes first and ends the routing when it handled the event; otherwise every
    // listener sees it.
    bool RouteEvent(IEvent* event) override;

protected:
    void SetMargins(QSize margins) { m_margins = margins; }
    void SetMinMargins(QSize margins) { m_minMargins = margins; }

private:
    enum class Step { Back, Forward };
    enum class Direction { ToDevice, ToLogical };
    void MapSize(QSize& size, Direction direction);
    void MapPoints(QPoint* points, int count, Direction direction);
    void ScrollLine(int axis, Step step);
    void ScrollPage(int axis, Step step);
    [[nodiscard]] bool IsOutsideVisibleRect(IEvent* event);

    LogicalScale m_zoomScale;
    QSize m_margins { 0, 0 };
    QSize m_minMargins { 0, 0 };
    Model* m_model = nullptr;
    Controller* m_controller = nullptr;
    bool m_ownsController = false;
};

} // namespace Common
