#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <array>
#include <memory>

namespace Common {

// Octree colour reduction for GIF files: at most 256 colours, colours that agree in
// their top seven bits per channel share a leaf. Used on the stack for one image, on
// the calling thread.
class CGColorQuantizer
{
public:
    static constexpr int kMaxColors = 256;
    static constexpr int kColorBits = 7;

    CGColorQuantizer();
    virtual ~CGColorQuantizer();
    CGColorQuantizer(const CGColorQuantizer&) = delete;
    CGColorQuantizer& operator=(const CGColorQuantizer&) = delete;

    // Adds one pixel, reducing the tree as soon as it holds more than 256 leaves.
    void AddPixel(int red, int green, int blue);
    // The leaves' average colours (opaque), in child-index order from the root.
    [[nodiscard]] QList<QRgb> GetPalette() const;
    [[nodiscard]] int LeafCount() const { return m_leafCount; }

    // The 8-bit picture of an opaque RGB image: the palette of all its pixels, then
    // error diffusion over a copy of the pixels.
    [[nodiscard]] static QImage Quantize(const QImage& rgbImage);
    // The 8-bit picture of an opaque RGB image in `palette`, the error of each pixel
    // spread to its neighbours (7/16 right, 2/16 lower left, 4/16 below, 1/16 lower right).
    [[nodiscard]] static QImage Diffuse(const QImage& rgbImage, const QList<QRgb>& palette);

private:
    struct Node
    {
        bool isLeaf = false;
        quint64 pixelCount = 0;
        // 64-bit, so that a large white image cannot wrap the sums into a wrong colour.
        quint64 redSum = 0;
        quint64 greenSum = 0;
        quint64 blueSum = 0;
        std::array<std::unique_ptr<Node>, 8> children;
        Node* next = nullptr; // next node in its level's reducible list
    };

    void AddColor(std::unique_ptr<Node>& slot, int red, int green, int blue, int level);
    void ReduceTree();
    static void GetPalette(const Node* node, QList<QRgb>& palette);

    std::unique_ptr<Node> m_root;
    int m_leafCount = 0;
    std::array<Node*, 9> m_reducibleNodes {}; // heads by level; 0 to 7 are used
    int m_maxColors = kMaxColors;
    int m_colorBits = kColorBits;
};

} // namespace Common
