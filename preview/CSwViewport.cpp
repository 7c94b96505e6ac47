#include "preview/CSwViewport.h"

#include "preview/CSwController.h"
#include "preview/PreviewCommandIds.h"

#include "diagram/model/CDModel.h"

#include "diagram/core/CDRuler.h"
#include "diagram/core/CGraphicsContext.h"

#include "app/StaticGlobals.h"
#include "app/config/PreviewOptionIds.h"
#include "app/settings/CPropsProvider.h"

#include "platform/gdi/GdiDc.h"
#include "platform/kit/VisualManager.h"

#include <QLinearGradient>
#include <QTimer>

namespace {

constexpr int kGridZoomThreshold = 60;
constexpr float kGridSpacing = 10.0f;

} // namespace

CSwViewport::CSwViewport(CPropsProvider* settings, QWidget* parent)
    : CDRulerScrollViewport(parent)
    , m_settings(settings)
{ }

bool CSwViewport::Option(quint32 id, bool fallback) const
{
    return m_settings != nullptr ? m_settings->GetBool(id, fallback) : fallback;
}

bool CSwViewport::CreateController()
{
    auto* controller = new CSwController(*this);
    const int grid = Option(PVW_GRID, false) ? 1 : 0;
    SetAngleSnap(grid);
    SetSnapToGrid(grid);
    SetGridlines(grid);
    Invalidate(true, false);
    if (m_settings != nullptr)
        (void)m_settings->SetBool(PVW_GRID, grid);
    SetController(controller, true);
    return true;
}

void CSwViewport::OnInitialUpdate()
{
    SetVerticalScrollSign(1);
    SetRulerSize(CDMeasure(CDMeasureUnit::Points, 1.5f * float(DiagramMetrics().smallIconWidth)));
    // The strips are laid out with the bars that follow.
    const bool rulers = Option(PVW_RULERS, false);
    SetRulerVisible(1, rulers);
    SetRulerVisible(2, rulers);
    CDRulerScrollViewport::OnInitialUpdate();
    SetGridZoomThreshold(kGridZoomThreshold);
    SetNudgeStep(1);
    SetMapMode(platform::gdi::MM_ANISOTROPIC);
    if (CDRuler* ruler = GetRuler())
        ruler->SetDisplayUnit(CDMeasureUnit::Points);
    const CDMeasure spacing(CDMeasureUnit::Points, kGridSpacing);
    SetSnapSpacing(spacing, spacing);
    SetGridlines(Option(PVW_GRID, false) ? 1 : 0);
    SetTransparencyGrid(Option(PVW_TRANSP_GRID, false) ? 1 : 0);

    ApplyStartZoom();
    // The start tool, once the view is ready for commands.
    QTimer::singleShot(0, this, [this] { (void)OnCmdMsg(ID_PREVIEW_TOOL_ZOOM, 0, nullptr, nullptr); });
}

void CSwViewport::ApplyStartZoom()
{
    CDModel* model = GetDrawing();
    CDComponent* screenshot = model != nullptr ? model->GetBackground() : nullptr;
    if (screenshot == nullptr)
        return;
    const Rect shot = screenshot->GetBounds();
    const QSize room = GetSizeWithoutBars();
    if (room.width() < shot.Width() || room.height() < shot.Height()) {
        Collection only;
        only.Add(screenshot);
        ZoomToComponents(only);
    } else {
        ZoomAbout(100, { kCentre, kCentre });
    }
    m_startZoom = GetZoom();
}

void CSwViewport::FillDesk(CGraphicsContext* context, const Rect& rect)
{
    platform::gdi::GdiDc* output = context->GetSafeHdc();
    QPainter* painter = output != nullptr ? output->Painter() : nullptr;
    if (painter == nullptr)
        return;
    Rect client { 0, 0, width(), height() };
    if (context->GetAttribDC() != nullptr) {
        QPoint corners[2] = { { client.left, client.top }, { client.right, client.bottom } };
        for (QPoint& corner : corners)
            corner = context->GetAttribDC()->DPtoLP(corner);
        client = { corners[0].x(), corners[0].y(), corners[1].x(), corners[1].y() };
    }
    const platform::kit::KitColors& colors = platform::kit::visualManager().colors();
    QLinearGradient gradient(0, client.top, 0, client.bottom);
    gradient.setColorAt(0, colors.lightShadow);
    gradient.setColorAt(1, colors.face);
    painter->save();
    painter->setTransform(output->DeviceTransform());
    painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), gradient);
    painter->restore();
}
