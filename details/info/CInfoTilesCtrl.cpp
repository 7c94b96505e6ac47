#include "details/info/CInfoTilesCtrl.h"

#include "app/CVersionInfo.h"
#include "app/DrawingHelpers.h"
#include "app/RegisteredMessages.h"
#include "details/info/CInfoTiles.h"
#include "platform/kit/VisualManager.h"
#include "uikit/CModernVisualManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kCaptionImage = 515;
constexpr int kBorderLighter = 115; // per cent: 15 % lighter

QFont CaptionFont()
{
    QFont font = QApplication::font();
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 2);
    else
        font.setPointSizeF(font.pointSizeF() * 2);
    return font;
}

} // namespace

CInfoTilesCtrl::CInfoTilesCtrl(QWidget* parent)
    : QWidget(parent)
    , m_smallIconWidth(QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize))
{
    m_tiles = std::make_unique<CInfoTiles>(CaptionFont());
    m_tiles->SetBackground(platform::kit::visualManager().colors().face);
    CreateTiles();
}

CInfoTilesCtrl::~CInfoTilesCtrl() = default;

void CInfoTilesCtrl::SetSmallIconWidth(int width)
{
    m_smallIconWidth = width;
    CreateTiles();
}

QColor CInfoTilesCtrl::TileColor()
{
    if (const auto* modern = dynamic_cast<const CModernVisualManager*>(&platform::kit::visualManager()))
        return modern->accent();
    return CModernVisualManager::AccentColor(0);
}

void CInfoTilesCtrl::CreateTiles()
{
    if (!m_tiles)
        return;
    m_tiles->RemoveAll();
    CVersionInfo version;
    version.Read();
    const QColor color = TileColor();
    m_tiles->SetCaption(QStringLiteral("%1, ver %2").arg(version.m_productName, version.m_productVersion), color,
        LoadPngResource(kCaptionImage));
    m_metrics = ComputeInfoTilesMetrics(m_smallIconWidth, QFontMetrics(QApplication::font()).height());
    m_tiles->SetMetrics(m_metrics.square, m_metrics.margin, m_metrics.margin);
    for (const InfoTileSpec& spec : InfoTileSpecs(version.m_productName, m_metrics)) {
        CInfoTile tile;
        tile.text = spec.text;
        tile.image = LoadPngResource(spec.iconId);
        tile.brush = color;
        tile.textColor = Qt::white;
        tile.border = color.lighter(kBorderLighter);
        tile.userData = spec.commandId;
        m_tiles->AddTile(tile).description = spec.description;
    }
    m_tiles->Layout(rect());
    update();
}

void CInfoTilesCtrl::OnThemeChanged()
{
    QColor face = platform::kit::visualManager().colors().face;
    face.setAlpha(255);
    m_tiles->SetBackground(face);
    CreateTiles();
}

void CInfoTilesCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_tiles->Draw(painter, rect());
}

void CInfoTilesCtrl::resizeEvent(QResizeEvent* event)
{
    m_tiles->Layout(rect());
    QWidget::resizeEvent(event);
}

void CInfoTilesCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        if (const CInfoTile* tile = m_tiles->HitTest(event->position().toPoint()))
            OnTileClick(tile->userData);
    QWidget::mouseReleaseEvent(event);
}

void CInfoTilesCtrl::OnTileClick(int commandId)
{
    (void)platform::postMessage(m_commandTarget, WM_INFO_COMMAND, platform::WParam(commandId));
}
