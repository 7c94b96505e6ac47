#include "capture/image/CGColorQuantizer.h"

#include <algorithm>
#include <vector>

namespace Common {
namespace {

// The nearest-colour search is the costly part of the diffusion; photo areas repeat
// colours without forming runs, so remember recent answers by colour.
class NearestColorCache
{
public:
    explicit NearestColorCache(const QList<QRgb>& palette)
        : m_palette(palette)
        , m_keys(kSlots, kEmpty)
        , m_values(kSlots, 0)
    { }

    int indexOf(QRgb colour)
    {
        const quint32 rgb = colour & 0xFFFFFF;
        const size_t slot = (rgb ^ (rgb >> 11) ^ (rgb >> 19)) & (kSlots - 1);
        if (m_keys[slot] != rgb) {
            m_keys[slot] = rgb;
            m_values[slot] = search(colour);
        }
        return m_values[slot];
    }

private:
    static constexpr size_t kSlots = 1 << 14;
    static constexpr quint32 kEmpty = 0xFFFFFFFF;

    // Smallest squared distance; the earlier entry wins a tie; an empty palette gives 0.
    int search(QRgb colour) const
    {
        int best = 0;
        int bestDistance = 200000;
        for (int i = 0; i < m_palette.size() && bestDistance != 0; ++i) {
            const int dr = qRed(colour) - qRed(m_palette[i]);
            const int dg = qGreen(colour) - qGreen(m_palette[i]);
            const int db = qBlue(colour) - qBlue(m_palette[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    }

    const QList<QRgb>& m_palette;
    std::vector<quint32> m_keys;
    std::vector<int> m_values;
};

void addShare(QRgb& target, int errorRed, int errorGreen, int errorBlue, int weight)
{
    // Each share is rounded toward zero on its own, then added and clamped at once.
    const int red = std::clamp(qRed(target) + errorRed * weight / 16, 0, 255);
    const int green = std::clamp(qGreen(target) + errorGreen * weight / 16, 0, 255);
    const int blue = std::clamp(qBlue(target) + errorBlue * weight / 16, 0, 255);
    target = qRgb(red, green, blue);
}

} // namespace

CGColorQuantizer::CGColorQuantizer() = default;

CGColorQuantizer::~CGColorQuantizer() = default;

void CGColorQuantizer::AddPixel(int red, int green, int blue)
{
    AddColor(m_root, red, green, blue, 0);
    while (m_leafCount > m_maxColors)
        ReduceTree();
}

void CGColorQuantizer::AddColor(std::unique_ptr<Node>& slot, int red, int green, int blue, int level)
{
    std::unique_ptr<Node>* current = &slot;
    for (;; ++level) {
        if (!*current) {
            *current = std::make_unique<Node>();
            Node* created = current->get();
            if (level == m_colorBits) {
                created->isLeaf = true;
                ++m_leafCount;
            } else {
                created->next = m_reducibleNodes[size_t(level)];
                m_reducibleNodes[size_t(level)] = created;
            }
        }
        Node* node = current->get();
        if (node->isLeaf) {
            ++node->pixelCount;
            node->redSum += quint64(red);
            node->greenSum += quint64(green);
            node->blueSum += quint64(blue);
            return;
        }
        const int shift = 7 - level;
        const int index = (((red >> shift) & 1) << 2) | (((green >> shift) & 1) << 1) | ((blue >> shift) & 1);
        current = &node->children[size_t(index)];
    }
}

void CGColorQuantizer::ReduceTree()
{
    int level = m_colorBits - 1;
    while (level > 0 && !m_reducibleNodes[size_t(level)])
        --level;
    Node* node = m_reducibleNodes[size_t(level)];
    if (!node)
        return;
    m_reducibleNodes[size_t(level)] = node->next;
    node->next = nullptr;

    int childCount = 0;
    for (auto& child : node->children) {
        if (!child)
            continue;
        node->pixelCount += child->pixelCount;
        node->redSum += child->redSum;
        node->greenSum += child->greenSum;
        node->blueSum += child->blueSum;
        child.reset();
        ++childCount;
    }
    node->isLeaf = true;
    m_leafCount += 1 - childCount;
}

QList<QRgb> CGColorQuantizer::GetPalette() const
{
    QList<QRgb> palette;
    palette.reserve(m_leafCount);
    GetPalette(m_root.get(), palette);
    return palette;
}

void CGColorQuantizer::GetPalette(const Node* node, QList<QRgb>& palette)
{
    if (!node)
        return;
    if (node->isLeaf) {
        const quint64 count = std::max<quint64>(node->pixelCount, 1);
        palette.append(qRgb(int(node->redSum / count), int(node->greenSum / count), int(node->blueSum / count)));
        return;
    }
    for (const auto& child : node->children)
        GetPalette(child.get(), palette);
}

QImage CGColorQuantizer::Quantize(const QImage& rgbImage)
{
    QImage pixels = rgbImage.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    const int width = pixels.width();
    const int height = pixels.height();

    CGColorQuantizer quantizer;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x)
            quantizer.AddPixel(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    return Diffuse(pixels, quantizer.GetPalette());
}

QImage CGColorQuantizer::Diffuse(const QImage& rgbImage, const QList<QRgb>& palette)
{
    if (palette.size() > kMaxColors)
        return {};
    QImage pixels = rgbImage.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    const int width = pixels.width();
    const int height = pixels.height();
    QImage target(width, height, QImage::Format_Indexed8);
    if (target.isNull())
        return {};
    target.setColorTable(palette.isEmpty() ? QList<QRgb> { qRgb(0, 0, 0) } : palette);
    target.setDotsPerMeterX(rgbImage.dotsPerMeterX());
    target.setDotsPerMeterY(rgbImage.dotsPerMeterY());

    NearestColorCache nearest(palette);
    bool searched = false;
    QRgb lastColour = 0;
    int lastIndex = 0;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        auto* below = y + 1 < height ? reinterpret_cast<QRgb*>(pixels.scanLine(y + 1)) : nullptr;
        uchar* indexes = target.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb colour = row[x] | 0xFF000000;
            if (!searched || colour != lastColour) {
                lastIndex = nearest.indexOf(colour);
                lastColour = colour;
                searched = true;
            }
            indexes[x] = uchar(lastIndex);
            if (palette.isEmpty())
                continue;
            const QRgb entry = palette[lastIndex];
            const int errorRed = qRed(colour) - qRed(entry);
            const int errorGreen = qGreen(colour) - qGreen(entry);
            const int errorBlue = qBlue(colour) - qBlue(entry);
            if (errorRed == 0 && errorGreen == 0 && errorBlue == 0)
                continue;
            if (x + 1 < width)
                addShare(row[x + 1], errorRed, errorGreen, errorBlue, 7);
            if (below) {
                if (x > 0)
                    addShare(below[x - 1], errorRed, errorGreen, errorBlue, 2);
                addShare(below[x], errorRed, errorGreen, errorBlue, 4);
                if (x + 1 < width)
                    addShare(below[x + 1], errorRed, errorGreen, errorBlue, 1);
            }
        }
    }
    return target;
}

} // namespace Common
