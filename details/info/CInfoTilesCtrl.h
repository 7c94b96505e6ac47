#pragma once

#include "details/info/InfoTilesMetrics.h"
#include "platform/MessageTarget.h"

#include <QWidget>

#include <memory>

class CInfoTiles;

// The info window's client: the product caption above one tile per action. A click on
// a tile posts WM_INFO_COMMAND (wParam = the tile's command) to the command target, the
// info frame. UI thread only; a child of the frame.
class CInfoTilesCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CInfoTilesCtrl(QWidget* parent = nullptr);
    ~CInfoTilesCtrl() override;

    // Where the tiles' commands go.
    void SetCommandTarget(platform::WindowHandle target) { m_commandTarget = target; }
    // The small-icon width picks the icons and the margin; by default the style's.
    void SetSmallIconWidth(int width);

    void CreateTiles();
    // The kit's face colour behind the tiles, and the tiles again in the current accent.
    void OnThemeChanged();

    [[nodiscard]] const CInfoTiles* Tiles() const { return m_tiles.get(); }
    [[nodiscard]] const InfoTilesMetrics& Metrics() const { return m_metrics; }
    // The client size the info frame gives itself.
    [[nodiscard]] QSize GetFrameClientSize() const { return InfoFrameClientSize(m_metrics); }
    QSize sizeHint() const override { return GetFrameClientSize(); }

    // The colour of the tiles and the caption: the program's accent when its own visual
    // manager is active, else the first accent colour.
    [[nodiscard]] static QColor TileColor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnTileClick(int commandId);

    std::unique_ptr<CInfoTiles> m_tiles;
    InfoTilesMetrics m_metrics;
    int m_smallIconWidth;
    platform::WindowHandle m_commandTarget = platform::WindowHandle::Null;
};
