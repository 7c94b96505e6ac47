#include "diagram/view/CDViewport.h"

#include "diagram/view/IViewController.h"
#include "diagram/view/ZoomSteps.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDWndComponent.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/SelectionHandleSize.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"
#include "diagram/model/CDModel.h"
#include "diagram/model/CapturingController.h"
#include "diagram/model/UpdateHints.h"

#include <QPaintEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

using namespace Common;
using namespace platform::gdi;

namespace {

ViewControllerFactory& ControllerFactory()
{
    static ViewControllerFactory factory;
    return factory;
}

// The components a command lists, as components.
CDViewport::Collection CommandComponents(const CDCommand& command)
{
    CDCommand::ComponentArray listed;
    command.GetComponents(listed);
    CDViewport::Collection components;
    for (CMvcVisualComponent* visual : listed.Items()) {
        if (auto* component = dynamic_cast<CDComponent*>(visual))
            components.Add(component);
    }
    return components;
}

} // namespace

class CDViewport::RulerFace : public IRulerView
{
public:
    explicit RulerFace(CDViewport& view)
        : m_view(view)
    { }

    int GetMapMode() const override { return m_view.Common::MvcViewport::GetMapMode(); }
    QSize GetWindowExt() const override { return m_view.Common::MvcViewport::GetWindowExt(); }
    QSize GetViewportExt() const override { return m_view.Common::MvcViewport::GetViewportExt(); }
    void SetMapMode(int mode) override { m_view.Common::MvcViewport::SetMapMode(mode); }
    // Through the view's own setters, so the wrappers around it follow the new mapping.
    void SetWindowExt(QSize extent) override { m_view.SetWindowExt(extent.width(), extent.height()); }
    void SetViewportExt(QSize extent) override { m_view.SetViewportExt(extent.width(), extent.height()); }

private:
    CDViewport& m_view;
};

CDViewport::CDViewport(QWidget* parent)
    : QWidget(parent)
    , m_snapX(CDMeasureUnit::Inches, 0.0625f)
    , m_snapY(CDMeasureUnit::Inches, 0.0625f)
    , m_handleHalfSize(SelectionHandleSize())
    , m_zoomSteps(BuildZoomSteps(25, 1200))
    , m_defaultProperties(new CDPropertySetContainer)
    , m_rulerFace(std::make_unique<RulerFace>(*this))
    , m_ruler(std::make_unique<CDRuler>(m_rulerFace.get()))
{
    SetWnd(this);
    // The view routes its own window's messages; its controller only attaches.
    installEventFilter(this);
}

CDViewport::~CDViewport()
{
    removeEventFilter(this);
    // The controller may still hold this view; it goes before the view's parts.
    SetController(nullptr, false);
}

void CDViewport::SetControllerFactory(ViewControllerFactory factory)
{
    ControllerFactory() = std::move(factory);
}

CDModel* CDViewport::GetDrawing() const
{
    return dynamic_cast<CDModel*>(GetModel());
}

IViewController* CDViewport::GetViewController() const
{
    return dynamic_cast<IViewController*>(GetController());
}

void CDViewport::SetSnapSpacing(const CDMeasure& x, const CDMeasure& y)
{
    m_snapX = x;
    m_snapY = y;
}

bool CDViewport::CreateController()
{
    if (ControllerFactory())
        SetController(ControllerFactory()(*this), true);
    return true;
}

CEventFactory* CDViewport::GetEventFactory()
{
    static CEventFactory s_factory;
    return &s_factory;
}

// Component windows.

void CDViewport::CreateComponentWindow(CDComponent* component)
{
    if (auto* window = dynamic_cast<CDWndComponent*>(component))
        window->CreateComponentWindow(this);
}

void CDViewport::DestroyComponentWindow(CDComponent* component)
{
    if (auto* window = dynamic_cast<CDWndComponent*>(component))
        window->DestroyComponentWindow();
}

void CDViewport::CreateComponentWindows(CDComponent* component)
{
    if (component == nullptr)
        return;
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        CreateComponentWindows(child.Get());
    CreateComponentWindow(component);
}

void CDViewport::DestroyComponentWindows(CDComponent* component)
{
    if (component == nullptr)
        return;
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        DestroyComponentWindows(child.Get());
    DestroyComponentWindow(component);
}

// Logical area: the drawing's canvas.

QPoint CDViewport::GetLogicalAreaOrigin()
{
    if (CDModel* model = GetDrawing())
        return model->GetOrigin();
    return MvcViewport::GetLogicalAreaOrigin();
}

QSize CDViewport::GetLogicalAreaSize()
{
    if (CDModel* model = GetDrawing())
        return model->GetSize();
    return MvcViewport::GetLogicalAreaSize();
}

void CDViewport::SetLogicalAreaOrigin(int x, int y)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return MvcViewport::SetLogicalAreaOrigin(x, y);
    if (model->GetOrigin() != QPoint(x, y))
        model->MoveCanvas(QPoint(x, y));
}

void CDViewport::SetLogicalAreaSize(int cx, int cy)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return MvcViewport::SetLogicalAreaSize(cx, cy);
    // Resizing broadcasts the canvas change back to this view, which sets the size again.
    if (model->GetSize() != QSize(cx, cy))
        model->ResizeCanvas(QSize(cx, cy));
}

int CDViewport::SyncWithModel()
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return 0;
    const Rect canvas = model->GetBounds();
    SetLogOrigin(canvas.left, canvas.top);
    SetLogicalSize(canvas.Width(), canvas.Height());
    return 1;
}

void CDViewport::ClipToLogicalArea(Rect& rect)
{
    const QPoint origin = GetLogicalAreaOrigin();
    const QSize size = GetLogicalAreaSize();
    const int right = origin.x() + size.width();
    const int bottom = origin.y() + size.height();
    rect.left = std::clamp(rect.left, std::min(origin.x(), right), std::max(origin.x(), right));
    rect.right = std::clamp(rect.right, std::min(origin.x(), right), std::max(origin.x(), right));
    rect.top = std::clamp(rect.top, std::min(origin.y(), bottom), std::max(origin.y(), bottom));
    rect.bottom = std::clamp(rect.bottom, std::min(origin.y(), bottom), std::max(origin.y(), bottom));
    NormalizeRect(&rect);
}

// Mapping.

void CDViewport::PrepareDC(CGraphicsContext* context, bool scaled)
{
    const QPoint origin = GetOrigin();
    PrepareMapping(context, GetLogicalOrigin(), origin, scaled, scaled, m_yDirection == 1);
}

void CDViewport::PrepareMapping(
    CGraphicsContext* context, QPoint windowOrigin, QPoint viewportOrigin, bool scaleX, bool scaleY, bool downward)
{
    if (context == nullptr)
        return;
    context->SetMapMode(GetMapMode());
    context->SetWindowOrg(windowOrigin.x(), windowOrigin.y());
    context->SetViewportOrg(viewportOrigin.x(), viewportOrigin.y());
    QSize window = GetWindowExt();
    QSize viewport = GetViewportExt();
    if (GetMapMode() != MM_ANISOTROPIC && GetMapMode() != MM_ISOTROPIC) {
        context->SetMapMode(MM_ANISOTROPIC);
        if (const HDC attributes = context->GetAttribDC()) {
            window = attributes->GetMapping().GetWindowExt();
            viewport = attributes->GetMapping().GetViewportExt();
        }
    }
    if (downward && (window.height() < 0) != (viewport.height() < 0)) {
        if (window.height() < 0)
            window.setHeight(-window.height());
        else
            viewport.setHeight(-viewport.height());
        context->SetWindowExt(window.width(), window.height());
        context->SetViewportExt(viewport.width(), viewport.height());
    }
    const LogicalScale scale = GetZoomScale();
    const auto scaleAxis = [](int extent, float factor) {
        const int result = SaturatingTruncate(double(extent) * double(factor));
        return result == 0 ? 1 : result;
    };
    if (scaleX)
        window.setWidth(scaleAxis(window.width(), scale.x));
    if (scaleY)
        window.setHeight(scaleAxis(window.height(), scale.y));
    AdjustExtentForDevice(context, viewport);
    context->SetWindowExt(window.width(), window.height());
    context->SetViewportExt(viewport.width(), viewport.height());
}

void CDViewport::GetPixelScale(int* x, int* y) const
{
    if (GetMapMode() != MM_ANISOTROPIC) {
        *x = 1;
        *y = 1;
        return;
    }
    const QSize window = GetWindowExt();
    const QSize viewport = GetViewportExt();
    *x = window.width() * viewport.height();
    *y = viewport.width() * window.height();
}

// Zoom.

void CDViewport::GetZoomRange(int* minimum, int* maximum) const
{
    *minimum = m_minZoom;
    *maximum = m_maxZoom;
}

void CDViewport::SetZoomRange(int minimum, int maximum)
{
    m_minZoom = minimum;
    m_maxZoom = maximum;
    m_zoomSteps = BuildZoomSteps(minimum, maximum);
}

int CDViewport::GetNextZoomStep(bool up) const
{
    return NextZoomStep(m_zoomSteps, GetZoom().x, up);
}

void CDViewport::SetZoom(int xPercent, int yPercent)
{
    const ZoomPercent clamped { std::clamp(xPercent, m_minZoom, m_maxZoom),
        std::clamp(yPercent, m_minZoom, m_maxZoom) };
    if (clamped == GetZoom())
        return;
    MvcViewport::SetZoom(clamped.x, clamped.y);
    RecalcSnapGrid();
    Broadcast(UPDATE_HINT_ZOOMED);
}

void CDViewport::ZoomIn(QPoint at)
{
    ZoomAbout(GetNextZoomStep(true), at);
}

void CDViewport::ZoomOut(QPoint at)
{
    ZoomAbout(GetNextZoomStep(false), at);
}

void CDViewport::ZoomAbout(int percent, QPoint at)
{
    if (percent == GetZoom().x)
        return;
    QPoint fixed = at;
    if (at.x() == kCentre && at.y() == kCentre) {
        const Rect visible = GetVisibleLogicalRect();
        fixed = QPoint((visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2);
    } else {
        DPtoLPPoints(&fixed, 1);
    }
    SetZoom(percent, percent);
    CenterOn(fixed.x(), fixed.y());
}

void CDViewport::ZoomToRect(const Rect& rect)
{
    const QSize visible = GetLogicalSize();
    const int w = rect.Width() < 2 ? 1 : rect.Width();
    const int h = rect.Height() < 2 ? 1 : rect.Height();
    const std::int64_t fx = std::abs(std::int64_t(visible.width()) * 100 / w);
    const std::int64_t fy = std::abs(std::int64_t(visible.height()) * 100 / h);
    const double f = double(std::min(fx, fy));
    const ZoomPercent zoom = GetZoom();
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    SetZoom(SaturatingTruncate(zoom.x * f / 100.0), SaturatingTruncate(zoom.y * f / 100.0));
    const QPoint origin = GetLogicalOrigin();
    const QSize size = GetLogicalSize();
    int dx = (rect.left - origin.x()) - (rect.left - rect.right + size.width()) / 2;
    int dy = (rect.top - origin.y()) - (rect.top - rect.bottom + size.height()) / 2;
    const QPoint areaOrigin = GetLogicalAreaOrigin();
    const QSize area = GetLogicalAreaSize();
    if (origin.x() + dx + size.width() > areaOrigin.x() + area.width())
        dx = areaOrigin.x() + area.width() - size.width() - origin.x();
    if (origin.x() + dx < areaOrigin.x())
        dx = areaOrigin.x() - origin.x();
    if (origin.y() + dy + size.height() > areaOrigin.y() + area.height())
        dy = areaOrigin.y() + area.height() - size.height() - origin.y();
    if (origin.y() + dy < areaOrigin.y())
        dy = areaOrigin.y() - origin.y();
    ScrollBy(dx, dy);
    setUpdatesEnabled(updates);
    InvalidateAll();
}

void CDViewport::ZoomToComponents(const Collection& components)
{
    Rect bounds;
    for (CDComponent* component : components.Items())
        bounds = UnionRects(bounds, component->GetRegionBounds());
    if (bounds.Width() == 0 || bounds.Height() == 0)
        return;
    bounds.left -= m_handleHalfSize.width();
    bounds.top -= m_handleHalfSize.height();
    bounds.right += m_handleHalfSize.width();
    bounds.bottom += m_handleHalfSize.height();
    ZoomToRect(bounds);
}

// Scrolling.

Rect CDViewport::ScrollBy(int dx, int dy)
{
    const Rect before = GetVisibleLogicalRect();
    if (dx == 0 && dy == 0)
        return before;
    const Rect after = MvcViewport::ScrollBy(dx, dy);
    if (after != before)
        Broadcast(UPDATE_HINT_SCROLLED, QStringLiteral("Update Objects"));
    return after;
}

void CDViewport::ScrollToComponents(const Collection& components)
{
    if (components.IsEmpty())
        return;
    Rect united;
    for (CDComponent* component : components.Items())
        united = UnionRects(united, component->GetRegionBounds());
    const QSize canvas = GetLogicalAreaSize();
    const QSize visible = GetLogicalSize();
    const QPoint origin = GetLogicalOrigin();
    int x = united.left - (united.left + visible.width() - united.right) / 2;
    x = std::max(std::min(x, canvas.width() - visible.width()), 0);
    int y = united.top - (united.top + visible.height() - united.bottom) / 2;
    y = std::max(std::min(y, canvas.height() - visible.height()), 0);
    ScrollBy(x - origin.x(), y - origin.y());
    InvalidateAll();
}

// Set-up and fonts.

void CDViewport::OnInitialUpdate()
{
    CDModel* model = GetDrawing();
    m_defaultProperties->RemoveAll();
    if (model != nullptr && model->GetStyleCount() > 0)
        m_defaultProperties->CopyFrom(model->GetCurrentStyle()->GetPropertySet());
    SetMapMode(MM_ANISOTROPIC);
    if (model == nullptr)
        return;
    QSize size = model->GetSize();
    const QPoint origin = model->GetOrigin();
    if (size.width() < 5 && size.height() < 5)
        size = QSize(816, 1056);
    SetOrigin(0, 0);
    SetViewportExt(size.width(), size.height());
    SetWindowExt(size.width(), size.height());
    SetLogicalAreaSize(size.width(), size.height());
    SetLogicalAreaOrigin(origin.x(), origin.y());
    RealizeScreenFonts();
    for (const SmartPtr<CDComponent>& child : model->GetChildren().Items())
        CreateComponentWindows(child.Get());
    if (m_simpleGridStyle == 0)
        RecalcSnapGrid();
}

void CDViewport::RealizeFonts(CGraphicsContext* context)
{
    for (int i = 0; i < m_defaultProperties->GetCount(); ++i) {
        // The set holds its own copies, made for this view.
        auto* value = const_cast<CDProperty*>(m_defaultProperties->GetAt(i));
        if (auto* font = dynamic_cast<CDFontProperties*>(value)) {
            if (font->GetFontSize() > 1)
                font->SetFontSize(font->GetFontSize(), context);
        } else if (auto* line = dynamic_cast<CDLineProperties*>(value)) {
            if (line->GetLineWidth() > 0)
                line->SetLineWidth(line->GetLineWidth(), context);
        }
    }
    if (CDModel* model = GetDrawing())
        model->RecalcFonts(context);
    UpdatePageSize();
    const int s = SelectionHandleSize().width();
    if (const HDC attributes = context->GetAttribDC()) {
        const Mapping& mapping = attributes->GetMapping();
        m_hitTolerance = std::abs(mapping.DPtoLP(QPoint(s, s)).y() - mapping.DPtoLP(QPoint(0, 0)).y());
    }
}

void CDViewport::RealizeScreenFonts()
{
    DC dc(*this, 0);
    PrepareDC(&dc, false);
    RealizeFonts(&dc);
}

void CDViewport::ApplyDefaultProperties(CDComponent* component)
{
    if (component == nullptr)
        return;
    component->SetDefaultProperties(*m_defaultProperties);
    if (dynamic_cast<CDLabelComponent*>(component) == nullptr)
        return;
    if (auto* line = dynamic_cast<CDLineProperties*>(component->FindProperty(PROP_LINE, false))) {
        std::unique_ptr<CDProperty> borderless(line->Clone());
        static_cast<CDLineProperties&>(*borderless).SetLineStyle(0);
        component->SetPropertyValues(*borderless, 0xFFFF);
    }
    if (auto* fill = dynamic_cast<CDFillProperties*>(component->FindProperty(PROP_FILL, false))) {
        std::unique_ptr<CDProperty> unfilled(fill->Clone());
        static_cast<CDFillProperties&>(*unfilled).SetFillStyle(0);
        component->SetPropertyValues(*unfilled, 0xFFFF);
    }
    component->SetIntValue(PROP_AUTOSIZE, 1);
    component->SetIntValue(PROP_WORDBREAK, 0);
    component->SetIntValue(PROP_HORZ_ALIGN, 1);
    component->SetIntValue(PROP_VERT_ALIGN, 4);
}

// Model changes.

void CDViewport::Broadcast(int hint, const QString& caption)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return;
    CDUpdateCommand update(model);
    update.SetUpdateHint(hint);
    if (!caption.isEmpty())
        update.SetDescription(caption);
    model->NotifyObservers(static_cast<IObserver*>(this), &update);
}

void CDViewport::InvalidateAll()
{
    Invalidate(true, false);
}

void CDViewport::OnUpdate(ISubject*, IMessage* hint)
{
    auto* command = dynamic_cast<CDCommand*>(hint);
    if (command == nullptr) {
        InvalidateAll();
        return;
    }
    const int type = command->GetTypeId();
    if (type == 0 || type >= 1024)
        return;
    const Collection components = CommandComponents(*command);
    if (type == CMDTYPE_DELETE) {
        IViewController* controller = GetViewController();
        for (CDComponent* component : components.Items()) {
            if (controller != nullptr)
                controller->RemoveFromSelection(component);
        }
        for (CDComponent* component : components.Items())
            DestroyComponentWindows(component);
        InvalidateAll();
        return;
    }
    if (type == CMDTYPE_INSERT) {
        for (CDComponent* component : components.Items())
            CreateComponentWindows(component);
        InvalidateAll();
        return;
    }
    const int updateHint = command->GetUpdateHint();
    switch (updateHint) {
    case UPDATE_HINT_COMPONENTS:
        InvalidateComponents(components);
        return;
    case UPDATE_HINT_GEOMETRY:
        InvalidateGeometry(components);
        return;
    case UPDATE_HINT_CANVAS:
        if (CDModel* model = GetDrawing()) {
            const QSize size = model->GetSize();
            const QPoint origin = model->GetOrigin();
            SetLogicalAreaSize(size.width(), size.height());
            SetLogicalAreaOrigin(origin.x(), origin.y());
        }
        UpdatePageSize();
        InvalidateAll();
        return;
    case 4: // the page setup changed
        UpdatePageSize();
        InvalidateAll();
        return;
    case UPDATE_HINT_NEW_DRAWING:
        if (IViewController* controller = GetViewController())
            controller->EmptySelection();
        InvalidateAll();
        return;
    case 6:
    case 8:
    case 9:
    case 10:
    case 18:
    case 19:
    case 20:
    case 21:
    case 24:
        return;
    default:
        InvalidateAll();
        return;
    }
}

// The window.

bool CDViewport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    // Menus come as WM_CONTEXTMENU at the release or the menu key, never from Qt's request.
    if (event->type() == QEvent::ContextMenu)
        return true;
    try {
        bool consume = false;
        for (const WinMsg& message : m_translator.Translate(*event, *this)) {
            LResult result = 0;
            if (OnWndMsg(message.message, message.wParam, message.lParam, &result) && message.message != WM_SETCURSOR)
                consume = true;
        }
        return consume;
    } catch (...) {
        // Nothing may leave an event handler: the gesture ends as Esc would end it.
        if (QWidget::mouseGrabber() == this)
            releaseMouse();
        if (GetCapturingController() == GetController())
            SetCapturingController(nullptr);
        if (IViewController* controller = GetViewController()) {
            try {
                controller->CancelGesture();
            } catch (...) { }
        }
        return true;
    }
}

bool CDViewport::GetUpdateRect(Rect& rect, bool erase)
{
    const bool pending = MvcViewport::GetUpdateRect(rect, erase);
    if (m_paintRect.isEmpty())
        return pending;
    const Rect painted { m_paintRect.left(), m_paintRect.top(), m_paintRect.right() + 1, m_paintRect.bottom() + 1 };
    rect = pending ? UnionRects(rect, painted) : painted;
    return true;
}

void CDViewport::paintEvent(QPaintEvent* event)
{
    m_paintRect = event->rect();
    {
        DC dc(*this, DC::kApplyMapping);
        OnDraw(&dc);
        DrawFeedbackOverlay(&dc);
    }
    const QRect painted = std::exchange(m_paintRect, QRect());
    ValidateDeviceRect({ painted.left(), painted.top(), painted.right() + 1, painted.bottom() + 1 });
}
