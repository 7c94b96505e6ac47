#include "diagram/components/CDWndComponent.h"

#include "diagram/components/CDTransformStack.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/WindowPlacementRequest.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/IPropertyContainer.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include <QWidget>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kTypeNameWindow = 12520;

} // namespace

const platform::RuntimeClass CDWndComponent::s_runtimeClass("CDWndComponent", kSchema, true,
    &CDComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDWndComponent>);

CDWndComponent::CDWndComponent()
{
    AddProperty(CDLineProperties(PROP_LINE));
    AddProperty(CDIntProperty(PROP_TABSTOP, 1));
    AddProperty(CDIntProperty(PROP_TABINDEX, -1));
    AddProperty(CDIntProperty(PROP_HIDDEN, 0));
}

CDWndComponent::CDWndComponent(const CDWndComponent& source)
    : CDPropertyNotifySink<CDComponent>(source)
    , m_windowRect(source.m_windowRect)
{ }

CDWndComponent::~CDWndComponent()
{
    DestroyComponentWindow();
}

const CPropertyDescriptorMap& CDWndComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, [](CPropertyRegistration& run) {
        return run.Add(PROP_LINE) && run.Add(PROP_TABSTOP) && run.Add(PROP_HIDDEN) && run.Add(PROP_TABINDEX);
    });
}

void CDWndComponent::Serialize(Archive& archive)
{
    SerializeWindowRecord(archive);
}

void CDWndComponent::SerializeWindowRecord(Archive& archive)
{
    CDComponent::Serialize(archive);
    Rect& r = m_windowRect;
    if (archive.IsStoring()) {
        archive << qint32(kSchema & 0x7FFFFFFF) << r.left << r.top << r.right << r.bottom;
        return;
    }
    qint32 schema = 0;
    archive >> schema >> r.left >> r.top >> r.right >> r.bottom;
}

CDComponent* CDWndComponent::Clone() const
{
    return new CDWndComponent(*this);
}

bool CDWndComponent::SetWindowRect(const Rect& rect)
{
    m_windowRect = rect;
    UpdateRegion();
    return SetTypeName(kTypeNameWindow);
}

bool CDWndComponent::CreateComponentWindow(QWidget*)
{
    return false;
}

void CDWndComponent::AdoptWindow(QWidget* window)
{
    const Rect bounds = GetBounds();
    window->setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    window->setEnabled(false);
    window->hide();
    m_window = window;
    m_placement = new WindowPlacementRequest(window);
}

QString CDWndComponent::GetWindowText() const
{
    QString text;
    GetStringValue(PROP_TEXT, &text);
    return text;
}

bool CDWndComponent::DestroyComponentWindow()
{
    if (m_window == nullptr)
        return true;
    // Later, so that a handler of the window's own events may end it.
    m_window->hide();
    m_window->deleteLater();
    m_window = nullptr;
    return true;
}

bool CDWndComponent::IsChildWindow(const QWidget* window) const
{
    return m_window != nullptr && window != nullptr && m_window->isAncestorOf(window);
}

bool CDWndComponent::SetFocus()
{
    if (m_window != nullptr)
        m_window->setFocus(Qt::OtherFocusReason);
    return true;
}

void CDWndComponent::OnPropertyIdChanged(int id)
{
    IPropertyContainer* model = GetParentPropertyContainer();
    if (id != PROP_EDIT_MODE || model == nullptr)
        return;
    int editMode = 0;
    model->GetIntValue(PROP_EDIT_MODE, &editMode);
    if (m_window != nullptr)
        m_window->setEnabled(editMode == 0);
}

std::vector<QPoint> CDWndComponent::Corners(const CDTransform& transform) const
{
    const QPoint a = transform.MapPoint(m_windowRect.left, m_windowRect.top);
    const QPoint c = transform.MapPoint(m_windowRect.right, m_windowRect.bottom);
    return { a, { c.x(), a.y() }, c, { a.x(), c.y() } };
}

CDRgn* CDWndComponent::GetRegionCopy(CDRgn* region) const
{
    const CDTransform identity;
    const std::vector<QPoint> corners = Corners(GetTransform() != nullptr ? *GetTransform() : identity);
    region->Clear();
    region->SetPolyline(corners.data(), int(corners.size()));
    return region;
}

void CDWndComponent::BuildRegion(CDRgn* region)
{
    if (region == nullptr)
        return;
    const std::vector<QPoint> corners = Corners(CDTransformStack::ForThisThread().Top());
    region->SetPolyline(corners.data(), int(corners.size()));
}

void CDWndComponent::OnDraw(CGraphicsContext* context)
{
    const Rect bounds = GetBounds();
    if (IsTracking() || IsPlain() || m_window == nullptr || m_placement == nullptr) {
        if (platform::gdi::GdiDc* dc = context->GetSafeHdc())
            dc->Rectangle(ToPaintRect(bounds));
        return;
    }
    platform::gdi::GdiDc* measure = context->GetAttribDC();
    if (measure == nullptr)
        return;
    const QPoint topLeft = measure->LPtoDP({ bounds.left, bounds.top });
    const QPoint bottomRight = measure->LPtoDP({ bounds.right, bounds.bottom });
    int hidden = 0;
    GetIntValue(PROP_HIDDEN, &hidden);
    m_placement->Request(QRect(topLeft, bottomRight - QPoint(1, 1)).normalized(), hidden == 0);
}
