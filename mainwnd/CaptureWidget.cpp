#include "mainwnd/CaptureWidget.h"

#include "app/DrawingHelpers.h"
#include "app/WindowHelpers.h"
#include "mainwnd/AppBarCaption.h"
#include "mainwnd/CAppBarWnd.h"
#include "mainwnd/CommandText.h"
#include "mainwnd/WidgetIcons.h"
#include "uikit/CButtonsMenuCtrl.h"
#include "uikit/CButtonsMenuObject.h"

#include <QApplication>
#include <QFontMetrics>

#include <cstdlib>

CCaptureWidget::CCaptureWidget(CaptureWidgetOwner& owner)
    : m_owner(owner)
{
}

QRect CCaptureWidget::ClientRect() const
{
    const CAppBarWnd& bar = m_owner.AppBar();
    return appbar::ClientRect(bar.size(), bar.Metrics());
}

bool CCaptureWidget::CreateWidgetControls()
{
    auto* tiles = new CButtonsMenuCtrl(&m_owner.AppBar());
    tiles->SetLayoutKind(CButtonsMenuCtrl::LayoutKind::Radial);
    CButtonsMenuObject* object = tiles->GetVisualObject();
    object->SetStartAngle(kStartAngle);
    object->SetCentreButton(true);
    object->SetColorTheme(kColorStyle);
    for (int k = 0; k < static_cast<int>(kWidgetTileCommands.size()); ++k)
        object->AddItem(kWidgetTileCommands[k], k);
    tiles->setObjectName(QStringLiteral("tiles"));
    tiles->setProperty("controlId", kTilesId);
    tiles->setGeometry(QRect(ClientRect().topLeft(), QSize(50, 50)));
    tiles->EnableToolTips(true);
    tiles->SetUpdateHandler([this](platform::CommandUpdate& update) { m_owner.OnUpdateCommand(update); });
    QObject::connect(tiles, &CButtonsMenuCtrl::commandPosted, tiles,
                     [this](int commandId) { m_owner.PostCommand(commandId); });
    tiles->show();
    m_tiles = tiles;
    return true;
}

void CCaptureWidget::InvalidateWidgetControls()
{
    if (m_tiles && m_tiles->isVisible())
        m_tiles->update();
}

void CCaptureWidget::UpdateWidgetCaptions()
{
    if (!m_tiles)
        return;
    CButtonsMenuObject* object = m_tiles->GetVisualObject();
    const CPropsProvider& settings = m_owner.CaptureSettings();
    for (int k = 0; k < object->ItemCount(); ++k) {
        CButtonsMenuItem& item = object->Item(k);
        const int command = item.commandId;
        if (command == ID_CAPTURE_FULLSCREEN || command == ID_CAPTURE_WINDOW || command == ID_CAPTURE_RECT) {
            object->SetItemText(command, GetCommandText(settings, command, false, QStringLiteral("Capture"),
                                                        QStringLiteral(" ")));
            item.description = QStringLiteral("Hot-key: %1").arg(GetCommandHotKeyText(settings, command));
        } else {
            object->SetItemText(command, GetCommandText(settings, command, true));
        }
    }
    m_tiles->update();
}

void CCaptureWidget::OnIconSizeChanged(int smallIcon)
{
    const WidgetIconRow row = WidgetIconRowFor(smallIcon);
    RegisterWidgetCommandImages(row);
    if (m_tiles) {
        CButtonsMenuObject* object = m_tiles->GetVisualObject();
        object->SetColorTheme(kColorStyle);
        object->SetImageStrip(QPixmap::fromImage(LoadPngResource(row.tilesStrip)));
        object->SetIconSize(row.iconSize);
        object->SetRect(m_tiles->rect());
        m_tiles->update();
    }
    CAppBarWnd& bar = m_owner.AppBar();
    if (m_compactSize.isValid() && bar.size() != m_compactSize)
        bar.resize(m_compactSize);
}

QSize CCaptureWidget::GetWidgetSize()
{
    const appbar::CaptionMetrics metrics = m_owner.AppBar().Metrics();
    const QRect client = ClientRect();
    // What the window adds round its client area, whatever its size now.
    const QSize frame(2 * metrics.frameX, 2 * metrics.frameY + metrics.captionHeight);
    const int side = kSideInFontHeights * std::abs(QFontMetrics(QApplication::font()).height());
    if (m_tiles)
        m_tiles->setGeometry(QRect(client.topLeft(), QSize(side, side)));
    return {side + frame.width(), side + frame.height()};
}

void CCaptureWidget::UpdateCompactSize()
{
    m_compactSize = GetWidgetSize();
    const bool taller = m_owner.AppBar().height() > m_compactSize.height();
    if (taller != m_taller) {
        m_taller = taller;
        m_owner.AppBar().RefreshCaptionButtons(true);
    }
}

void CCaptureWidget::ApplyWidgetSize()
{
    CAppBarWnd& bar = m_owner.AppBar();
    QRect floating = m_owner.FloatingRect();
    const bool wrongSize = bar.size() != m_compactSize;
    if (wrongSize) {
        UpdateCompactSize();
        floating = QRect(bar.geometry().topLeft(), m_compactSize);
    }
    const QRect before = floating;
    CenterRectInWorkArea(floating);
    if (floating != before || wrongSize) {
        m_owner.SetFloatingRect(floating);
        bar.setGeometry(floating);
    }
}
