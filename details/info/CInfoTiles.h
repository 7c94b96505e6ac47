#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

// One tile: a coloured square with its image, text and description; its user data is
// the command it runs. Owned by its CInfoTiles.
struct CInfoTile
{
    QString text;
    QString description;
    QImage image;
    QColor brush;
    QColor textColor = Qt::white;
    QColor border;
    int userData = 0;
    QRect rect; // set by the container's layout
};

// The tile container: a caption with its image above a row of square tiles, laid out
// with one margin and spacing. Owned by CInfoTilesCtrl; UI thread only.
class CInfoTiles
{
public:
    explicit CInfoTiles(const QFont& captionFont);

    void RemoveAll();
    CInfoTile& AddTile(const CInfoTile& tile);
    [[nodiscard]] const QList<CInfoTile>& Tiles() const { return m_tiles; }

    void SetCaption(const QString& caption, const QColor& color, const QImage& image);
    void SetMetrics(const QSize& square, int margin, int spacing);
    void SetBackground(const QColor& color) { m_background = color; }
    [[nodiscard]] const QString& Caption() const { return m_caption; }
    [[nodiscard]] QColor CaptionColor() const { return m_captionColor; }
    [[nodiscard]] QColor Background() const { return m_background; }

    // Places the caption and the tiles in `area`; tiles wrap to the next row when the
    // width runs out.
    void Layout(const QRect& area);
    [[nodiscard]] QRect CaptionRect() const { return m_captionRect; }
    // The tile under `point`, or null.
    [[nodiscard]] const CInfoTile* HitTest(const QPoint& point) const;
    void Draw(QPainter& painter, const QRect& area) const;

private:
    QFont m_captionFont;
    QString m_caption;
    QColor m_captionColor;
    QImage m_captionImage;
    QColor m_background;
    QSize m_square;
    int m_margin = 0;
    int m_spacing = 0;
    QRect m_captionRect;
    QList<CInfoTile> m_tiles;
};
