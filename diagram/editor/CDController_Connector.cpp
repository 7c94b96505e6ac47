// Connector tools: a connector routed from one port through pressed points to a second
// port, inserted with one Link command.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCursorIds.h"

#include "diagram/components/CDPortComponent.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CD1DShapeComponent.h"
#include "diagram/shapes/CDBezierLinkShape.h"
#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/CDCurveLinkShape.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDOrthogonalLinkShape.h"
#include "diagram/view/CDViewport.h"

#include <utility>
#include <vector>

namespace {

constexpr int kCursorConnector = 11034;
constexpr int kCurveTypeName = 12506;

enum ConnectorKind { kLineConnector = 0, kOrthogonalConnector = 1, kCurveConnector = 2 };

int KindOfCommand(int id)
{
    switch (id) {
    case ID_DRAW_TOOL_LINE_CONNECTOR:
        return kLineConnector;
    case ID_DRAW_TOOL_ORTHO_CONNECTOR:
        return kOrthogonalConnector;
    case ID_DRAW_TOOL_CURVE_CONNECTOR:
        return kCurveConnector;
    default:
        return -1;
    }
}

// A new link of that kind, joined to nothing, with its shape's default look still to come.
SmartPtr<CDLinkComponent> MakeConnector(int kind)
{
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent);
    if (kind == kOrthogonalConnector) {
        const SmartPtr<CDOrthogonalLinkShape> shape(new CDOrthogonalLinkShape);
        shape->SetPoints({ { 0, 0 }, { 0, 0 } });
        link->SetLinkShape(shape.Get());
    }
    link->CreateBetweenPorts(nullptr, nullptr);
    if (kind == kCurveConnector) {
        // The Bezier shape takes a whole Bezier piece from a plain curve.
        const SmartPtr<CDCurveComponent> curve(new CDCurveComponent);
        curve->SetPoints({ { 0, 0 }, { 5, 5 }, { 10, 10 }, { 20, 20 } }, kCurveTypeName);
        const SmartPtr<CDBezierLinkShape> shape(new CDBezierLinkShape);
        shape->CopyFrom(*curve);
        link->SetLinkShape(shape.Get());
    }
    return link;
}

} // namespace

bool CDController::RunConnectorCommand(int id)
{
    const int kind = KindOfCommand(id);
    if (kind < 0)
        return false;
    const SmartPtr<CDLinkComponent> link = MakeConnector(kind);
    if (CD1DShapeComponent* shape = link->GetShapeComponent())
        ApplyDefaultProperties(shape);
    BeginConnector(link.Get());
    m_connectorKind = kind;
    return true;
}

bool CDController::UpdateConnectorCommand(int id, CommandUiState& state) const
{
    const int kind = KindOfCommand(id);
    if (kind < 0)
        return false;
    const CDModel* model = GetDrawing();
    const bool routing = m_state == STATE_CONNECTOR_READY || m_state == STATE_CONNECTOR_ROUTE;
    state = { IsEditable() && model->GetChildCount() > 0, routing && m_connectorKind == kind };
    return true;
}

CDLinkComponent* CDController::GetPreparedLink() const
{
    return dynamic_cast<CDLinkComponent*>(m_toolComponent.Get());
}

void CDController::ReleasePreparedLink()
{
    // A link that never reached the drawing must not stay joined to the source symbol,
    // which would keep it, and draw it, as a connection of its own.
    if (CDLinkComponent* link = GetPreparedLink(); link != nullptr && link->GetParent() == nullptr)
        link->DisconnectSource();
    m_toolComponent.Release();
    m_sourcePort.Release();
    m_targetPort.Release();
    m_currentEndPort = nullptr;
}

void CDController::BeginConnector(CDLinkComponent* link)
{
    ReleasePreparedLink();
    m_toolComponent = link;
    ApplyDefaultProperties(link);
    SetState(STATE_CONNECTOR_READY);
    m_currentEndPort = link->GetEndPort(0);
    m_toolPoints.clear();
    SetCursorById(kCursorConnector);
}

CDPortComponent* CDController::AcceptedPortAt(QPoint logical)
{
    CDLinkComponent* link = GetPreparedLink();
    CDPortComponent* port = m_view.FindPortAt(m_portHitRadius, true, logical);
    if (link == nullptr || port == nullptr)
        return nullptr;
    if (port->CanConnectTo(m_currentEndPort) == 0 || link->CanConnect(m_currentEndPort, port) == 0)
        return nullptr;
    return port;
}

void CDController::ShowConnectionTarget(CDPortComponent* port)
{
    m_connectionTarget = port;
    m_view.DrawLinkTargetFeedback(port);
}

void CDController::HideConnectionTarget()
{
    if (const SmartPtr<CDPortComponent> shown = std::move(m_connectionTarget))
        m_view.DrawLinkTargetFeedback(shown.Get());
}

void CDController::ConnectorButtonDown(WParam, int x, int y)
{
    const QPoint logical = ToLogical({ x, y });
    CDLinkComponent* link = GetPreparedLink();
    if (link == nullptr)
        return;
    HideConnectionTarget();
    CDPortComponent* port = AcceptedPortAt(logical);
    m_targetPort.Release();
    m_sourcePort = port;
    if (port == nullptr)
        return;
    m_toolPoints.assign(1, port->GetLocation());
    SetState(STATE_CONNECTOR_ROUTE);
    ShowToolFeedback(ToDevice(port->GetLocation()));
    link->ConnectSource(port);
    m_currentEndPort = link->GetEndPort(1);
    CaptureMouse();
}

void CDController::TrackConnector(WParam flags, int x, int y)
{
    if (GetPreparedLink() == nullptr)
        return;
    HideConnectionTarget();
    QPoint point(x, y);
    CDPortComponent* target = AcceptedPortAt(ToLogical(point));
    if (target != nullptr) {
        point = ToDevice(target->GetLocation());
        SetCursorById(kCursorOverTarget);
    } else {
        point = SnapDevice(point);
        SetCursorById(kCursorConnector);
    }
    if (!m_toolPoints.empty()) {
        EraseTrackingFeedback();
        if ((flags & Common::MK_SHIFT) != 0) {
            if (target != nullptr && m_toolPoints.size() > 1)
                m_toolPoints.back() = ConstrainAxis(target->GetLocation(), m_toolPoints.back());
            else
                point = ConstrainAxis(ToDevice(m_toolPoints.back()), point);
        }
        ShowToolFeedback(point);
    }
    if (target != nullptr)
        ShowConnectionTarget(target);
}

void CDController::AddConnectorVertex(WParam flags, int x, int y)
{
    HideConnectionTarget();
    const bool shift = (flags & Common::MK_SHIFT) != 0;
    if (CDPortComponent* port = AcceptedPortAt(ToLogical({ x, y }))) {
        // The route ends here; the port is not highlighted, since the connector is done.
        // The outline is redrawn through the changed route, so that the finish takes
        // away exactly what is shown.
        m_targetPort = port;
        EraseTrackingFeedback();
        const QPoint location = port->GetLocation();
        if (shift && m_toolPoints.size() > 1)
            m_toolPoints.back() = ConstrainAxis(location, m_toolPoints.back());
        m_toolPoints.push_back(location);
        const QPoint device = ToDevice(location);
        ShowToolFeedback(device);
        FinishConnector(flags, device.x(), device.y());
        return;
    }
    EraseTrackingFeedback();
    QPoint point = SnapDevice({ x, y });
    if (shift && !m_toolPoints.empty())
        point = ConstrainAxis(ToDevice(m_toolPoints.back()), point);
    m_toolPoints.push_back(ToLogical(point));
    ShowToolFeedback(point);
}

void CDController::FinishConnector(WParam flags, int x, int y)
{
    HideConnectionTarget();
    ReleaseMouse();
    if (m_toolPoints.size() < 2) {
        CancelConnector(flags, x, y);
        return;
    }
    EraseTrackingFeedback();
    std::vector<QPoint> route = std::move(m_toolPoints);
    m_toolPoints.clear();
    CDLinkComponent* link = GetPreparedLink();
    if (link != nullptr) {
        if (dynamic_cast<CDCurveLinkShape*>(link->GetShapeComponent()) != nullptr) {
            const QPoint first = route.front();
            const QPoint last = route.back();
            route = { first, { first.x(), last.y() }, last };
        }
        LinkPortsWithRoute(link, route, m_sourcePort.Get(), m_targetPort.Get(), nullptr);
    }
    EndTool();
    ReleasePreparedLink();
}

void CDController::CancelConnector(WParam, int, int)
{
    HideConnectionTarget();
    ReleaseMouse();
    if (!m_toolPoints.empty()) {
        EraseTrackingFeedback();
        m_toolPoints.clear();
    }
    EndTool();
    ReleasePreparedLink();
}
