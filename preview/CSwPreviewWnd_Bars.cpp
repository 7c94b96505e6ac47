// The frame's ribbon, status bar, zoom slider and menu, and the full-screen view.
#include "preview/CSwPreviewWnd.h"

#include "preview/CSwController.h"
#include "preview/CSwPreviewClient.h"
#include "preview/CSwViewport.h"
#include "preview/PreviewCommandIds.h"
#include "preview/PreviewImages.h"
#include "preview/widgets/CDFullscreenPreview.h"
#include "preview/widgets/CZoomSlider.h"

#include "uikit/CAppRibbonBar.h"
#include "uikit/MessageBoxes.h"

#include "app/RegisteredMessages.h"
#include "app/StaticGlobals.h"
#include "app/config/PreviewOptionIds.h"
#include "app/settings/CPropsProvider.h"

#include "capture/image/CGDib.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/RibbonStatusBar.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>

using platform::kit::RibbonButtonSpec;
using platform::kit::RibbonPanelSpec;
using platform::kit::RibbonStatusBar;

namespace {

constexpr int kFirstPane = 32864;
constexpr int kLastPane = 32874;
constexpr int kLastZoomItem = 31600;

} // namespace

void CSwPreviewWnd::CreateRibbon()
{
    const QList<QIcon>& icons = PreviewIconSet(DiagramMetrics().smallIconWidth);
    const auto icon = [&icons](int index) { return index < icons.size() ? icons[index] : QIcon(); };
    m_ribbon = new CAppRibbonBar(this);
    m_ribbon->Create(this);
    m_ribbon->setMinimizeButtonShown(true);
    m_ribbon->addTabButton({ ID_PREVIEW_SHOW_OPTIONS, QStringLiteral("Options\no"), 0 }, icon(0));
    m_ribbon->addTabButton({ ID_PREVIEW_SHOW_HISTORY, QStringLiteral("History\ny"), 1 }, icon(1));
    m_ribbon->addTabButton({ ID_PREVIEW_SHOW_INFO, QStringLiteral("Info\ni"), 2 }, icon(2));

    m_ribbon->setPanelImages(LoadPreviewStrip(QStringLiteral(":/preview/428.svg"), 16));
    m_ribbon->setCategory(QStringLiteral("&Home"), LoadPreviewStrip(QStringLiteral(":/preview/431.svg"), 16),
        LoadPreviewStrip(QStringLiteral(":/preview/432.svg"), 32));
    const std::vector<RibbonPanelSpec> panels = {
        { QStringLiteral("Action"), 0,
            { { ID_PREVIEW_APPLY, QStringLiteral("Apply\na"), 0 },
                { ID_PREVIEW_CANCEL, QStringLiteral("Cancel\nc"), 1 } } },
        { QStringLiteral("Tools"), 1,
            { { ID_PREVIEW_TOOL_PAN, QStringLiteral("Pan\np"), 2 },
                { ID_PREVIEW_TOOL_ZOOM, QStringLiteral("Zoom\nz"), 3 } } },
        { QStringLiteral("Zoom"), 2,
            { { ID_PREVIEW_FIT_TO_WINDOW, QStringLiteral("Fit to Window\nw"), 4 },
                { ID_PREVIEW_ZOOM_100, QStringLiteral("100%\nn"), 5 },
                { ID_PREVIEW_ZOOM_IN, QStringLiteral("Zoom In\ni"), 6 },
                { ID_PREVIEW_ZOOM_OUT, QStringLiteral("Zoom Out\no"), 7 } } },
        { QStringLiteral("Preview"), 3, { { ID_PREVIEW_FULLSCREEN, QStringLiteral("Full Screen\nf"), 8 } } },
    };
    for (const RibbonPanelSpec& panel : panels)
        m_ribbon->addPanel(panel);
    m_ribbon->setQuickAccessCommands(
        { { ID_PREVIEW_APPLY, true }, { ID_PREVIEW_CANCEL, true }, { ID_PREVIEW_FIT_TO_WINDOW, false },
            { ID_PREVIEW_ZOOM_100, false }, { ID_PREVIEW_ZOOM_IN, false }, { ID_PREVIEW_ZOOM_OUT, false } });
    m_ribbon->setMinimized(m_settings == nullptr || m_settings->GetBool(PVW_MINIMIZE_RIBBON, true));
    m_ribbon->SetUpdateHandler([this](platform::CommandUpdate& update) { UpdateCommand(update); });
    connect(m_ribbon, &platform::kit::RibbonBar::commandTriggered, this, [this](int id) { (void)OnCommand(id); });
    connect(m_ribbon, &platform::kit::RibbonBar::minimizedChanged, this, &CSwPreviewWnd::OnRibbonMinimized);
}

void CSwPreviewWnd::OnRibbonMinimized(bool minimized)
{
    // The user's last choice is where the next preview starts.
    if (m_settings != nullptr && m_settings->GetBool(PVW_MINIMIZE_RIBBON, true) != minimized)
        (void)m_settings->SetBool(PVW_MINIMIZE_RIBBON, minimized ? 1 : 0);
    if (m_client != nullptr)
        m_client->SetTopEdgeShown(minimized);
}

void CSwPreviewWnd::CreateStatusBar()
{
    using Area = RibbonStatusBar::Area;
    const QList<QIcon>& icons = PreviewIconSet(DiagramMetrics().smallIconWidth);
    const auto icon = [&icons](int index) { return index < icons.size() ? icons[index] : QIcon(); };
    m_statusBar = new RibbonStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("59393"));
    setStatusBar(m_statusBar);
    m_statusBar->addPane(ID_PREVIEW_PANE_CURSOR, QStringLiteral("Cursor Position"), icon(3), QString(),
        QStringLiteral("0000 x 0000"), Area::Main);
    m_statusBar->addPane(ID_PREVIEW_PANE_COLOR, QStringLiteral("Color Under Cursor"), icon(4), QString(),
        QStringLiteral("000, 000, 000"), Area::Main);
    m_statusBar->addPane(ID_PREVIEW_PANE_SIZE, QStringLiteral("Screenshot Size"), icon(6), QString(),
        QStringLiteral("00000 x 00000"), Area::Main);
    m_statusBar->addButton(ID_PREVIEW_TOOL_PAN, QStringLiteral("Pan Tool"), icon(8), Area::Extended);
    m_statusBar->addButton(ID_PREVIEW_TOOL_ZOOM, QStringLiteral("Zoom Tool"), icon(9), Area::Extended);
    m_statusBar->addPane(ID_PREVIEW_ZOOM_PERCENTAGE, QStringLiteral("Zoom Percentage"), QIcon(), QStringLiteral("100%"),
        QStringLiteral("1000%"), Area::Extended);
    auto* slider = new CZoomSlider(ID_PREVIEW_ZOOM_SLIDER, 100, m_viewport.get());
    int minimum = 25;
    int maximum = 1200;
    m_viewport->GetZoomRange(&minimum, &maximum);
    slider->setRange(minimum, maximum);
    slider->setZoomButtons(true);
    slider->setPos(100);
    slider->setPageSize(25);
    m_statusBar->addSlider(slider, QStringLiteral("Zoom Slider"), Area::Extended);
    m_statusBar->addButton(ID_PREVIEW_FIT_TO_WINDOW, QStringLiteral("Fit to Window"), icon(10), Area::Extended);
    connect(m_statusBar, &RibbonStatusBar::commandTriggered, this, [this](int id) { (void)OnCommand(id); });
    const QSize size = m_captureImage->GetBitmap().size();
    m_statusBar->setPaneText(ID_PREVIEW_PANE_SIZE, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
}

void CSwPreviewWnd::SetPaneText(int paneId, const QString& text)
{
    if (m_statusBar != nullptr)
        m_statusBar->setPaneText(paneId, text);
}

void CSwPreviewWnd::UpdateCommandStates()
{
    const auto handler = [this](platform::CommandUpdate& update) { UpdateCommand(update); };
    if (m_ribbon != nullptr)
        m_ribbon->updateCommands(handler);
    if (m_statusBar != nullptr)
        m_statusBar->updateCommands(handler);
}

void CSwPreviewWnd::ZoomTo(int percent)
{
    if (!m_viewport || m_viewport->GetZoom().x == percent)
        return;
    m_viewport->ZoomAbout(percent, QPoint(CDViewport::kCentre, CDViewport::kCentre));
    m_viewport->Invalidate(true, false);
}

void CSwPreviewWnd::OnZoomSlider()
{
    if (const auto* slider
        = m_statusBar ? dynamic_cast<CZoomSlider*>(m_statusBar->element(ID_PREVIEW_ZOOM_SLIDER)) : nullptr)
        ZoomTo(slider->pos());
}

QMenu* CSwPreviewWnd::BuildZoomMenu(const std::vector<int>& levels, int current, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (size_t i = 0; i < levels.size() && ID_PREVIEW_ZOOM_LEVEL_FIRST + int(i) <= kLastZoomItem; ++i) {
        QAction* item = menu->addAction(QStringLiteral("%1%").arg(levels[i]));
        item->setData(ID_PREVIEW_ZOOM_LEVEL_FIRST + int(i));
        item->setCheckable(true);
        item->setChecked(levels[i] == current);
        if (levels[i] == 100)
            menu->setDefaultAction(item);
    }
    return menu;
}

void CSwPreviewWnd::OnZoomPercentage()
{
    if (!m_viewport)
        return;
    const std::vector<int> levels = m_viewport->GetZoomSteps();
    QPointer<QMenu> menu = BuildZoomMenu(levels, m_viewport->GetZoom().x, this);
    const QAction* chosen = menu->exec(QCursor::pos());
    const int index = chosen != nullptr ? chosen->data().toInt() - ID_PREVIEW_ZOOM_LEVEL_FIRST : -1;
    delete menu;
    if (index >= 0 && index <= 100 && size_t(index) < levels.size())
        ZoomTo(levels[size_t(index)]);
}

void CSwPreviewWnd::OnFullScreen()
{
    if (m_fullScreen != platform::WindowHandle::Null) {
        (void)platform::sendMessage(m_fullScreen, WM_CLOSE);
        return;
    }
    if (!m_viewport)
        return;
    auto* full = new CDFullscreenPreview;
    if (!full->Create(m_viewport.get())) {
        delete full;
        (void)ShowErrorBox(QStringLiteral("The full-screen preview could not be shown."));
        return;
    }
    full->Layout();
    m_fullScreen = full->handle();
}

platform::LResult CSwPreviewWnd::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam)
{
    if (id == WM_FULLSCREEN_PREVIEW_CLOSED && platform::WindowHandle(quintptr(wParam)) == m_fullScreen)
        m_fullScreen = platform::WindowHandle::Null;
    return 0;
}

void CSwPreviewWnd::UpdateCommand(platform::CommandUpdate& update) const
{
    const int id = update.commandId();
    if (m_controller != nullptr && m_viewport->IsInitialised() && m_controller->UpdatePreviewCommand(update))
        return;
    if ((id >= kFirstPane && id <= kLastPane) || (id >= ID_PREVIEW_ZOOM_LEVEL_FIRST && id <= kLastZoomItem)) {
        update.enable(m_client != nullptr);
        return;
    }
    switch (id) {
    case ID_PREVIEW_APPLY:
    case ID_PREVIEW_CANCEL:
    case ID_PREVIEW_SHOW_OPTIONS:
    case ID_PREVIEW_SHOW_HISTORY:
    case ID_PREVIEW_SHOW_INFO:
    case ID_PREVIEW_FULLSCREEN:
        update.enable(m_client != nullptr);
        return;
    case ID_PREVIEW_REFRESH:
        update.enable(m_viewport != nullptr);
        return;
    case ID_PREVIEW_ZOOM_SLIDER:
        if (auto* slider = m_statusBar ? dynamic_cast<CZoomSlider*>(m_statusBar->element(id)) : nullptr) {
            update.enable();
            if (m_viewport && !slider->IsDragging() && slider->pos() != m_viewport->GetZoom().x)
                slider->setPos(m_viewport->GetZoom().x, true);
        }
        return;
    case ID_PREVIEW_ZOOM_PERCENTAGE:
        if (m_statusBar != nullptr && m_statusBar->element(id) != nullptr) {
            update.enable();
            if (m_viewport)
                m_statusBar->setPaneText(id, QStringLiteral("%1%").arg(m_viewport->GetZoom().x));
        }
        return;
    default:
        update.enable(false);
        return;
    }
}
