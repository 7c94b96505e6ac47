#pragma once

#include "capture/image/ImageClipboard.h"
#include "capture/image/ImageFormat.h"
#include "platform/Archive.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <memory>

class QPainter;
class QPainterPath;

namespace platform {
struct CursorImage;
}

namespace Common {

// The program's image: one bitmap, normally 32-bpp ARGB (Format_ARGB32, memory order
// blue, green, red, alpha); a null bitmap is the empty image. Used by one thread at a
// time, no lock. An operation that cannot build its result fails and leaves the image
// as it was.
class CGDib : public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Interpolation modes of Draw and DrawTransformed, by their numbers.
    enum InterpolationMode : int {
        InterpolationModeInvalid = -1, // default at the image's own size, else high-quality bicubic
        InterpolationModeDefault = 0,
        InterpolationModeLowQuality = 1,
        InterpolationModeHighQuality = 2,
        InterpolationModeBilinear = 3,
        InterpolationModeBicubic = 4,
        InterpolationModeNearestNeighbor = 5,
        InterpolationModeHighQualityBilinear = 6,
        InterpolationModeHighQualityBicubic = 7,
    };

    CGDib() = default;
    // From a device-dependent picture (a grab): FromHBITMAP of the whole of it.
    explicit CGDib(const QImage& bitmap);

    [[nodiscard]] const QImage& GetBitmap() const { return m_bitmap; }

    // A new 32-bpp ARGB bitmap whose bytes are all 0.
    bool Create(int width, int height);
    [[nodiscard]] bool IsValid() const { return !m_bitmap.isNull(); }
    void Clear();

    // Decodes a resource (a Qt resource path) into a 32-bpp ARGB image.
    bool LoadFromResource(const QString& resourcePath);
    // The sample picture, resource 411; none found leaves the image unchanged.
    bool LoadSampleImage();

    // The screen rectangle (root-window device pixels), with the current cursor drawn
    // when asked; `cursor` lends its shape (not its position). Fails, leaving the image
    // as it was, without an X display or when nothing of the rectangle is on the screen.
    bool GrabScreen(const QRect& rect, QImage::Format format = QImage::Format_ARGB32, bool drawCursor = false,
        const platform::CursorImage* cursor = nullptr);

    bool ConvertTo32bppARGB();
    // A device-dependent picture has no alpha: the copy is opaque. Format_Invalid keeps
    // the bitmap's own format.
    bool FromHBITMAP(const QImage& bitmap, const QRect& rect, QImage::Format format = QImage::Format_Invalid);
    bool FromHBITMAP(const QImage& bitmap, QImage::Format format = QImage::Format_Invalid);
    // Keeps the alpha channel of a 32-bit picture when 32-bpp ARGB is asked for.
    bool FromDIBSection(const QImage& bitmap, QImage::Format format);
    bool SetBitmap(const QImage& bitmap);
    bool CopyFrom(const CGDib& source);
    bool CopyFrom(const CGDib& source, const QRect& rect);

    bool Darken();
    void Draw(QPainter& graphics, int x, int y, int width = -1, int height = -1,
        int interpolation = InterpolationModeInvalid, int alpha = 255) const;
    // Nothing without a painter, an image or a rectangle.
    void Draw(QPainter* graphics, const QRect& rect) const;
    // Into the parallelogram of the upper-left, upper-right and lower-left corners; the
    // lower-right one is not used.
    bool DrawTransformed(
        QPainter& graphics, const std::array<QPointF, 4>& corners, int interpolation = InterpolationModeInvalid) const;

    // A side of 0 or less keeps the aspect ratio; both 0 or less fail.
    bool Resize(int width, int height);
    bool ConvertToGrayscale();
    [[nodiscard]] std::unique_ptr<CGDib> CreateSilhouette(QRgb colour) const;
    bool ApplyTransparentColor(QColor key);
    // The shadow's colour alpha is ignored; `measureOnly` gives the sizes and leaves the
    // pixels. `offsetRect` is where the image's own pixels lie in the result.
    bool ApplyDropShadow(QSize* size, QRect* offsetRect, QColor colour, int opacity, int shadowSize, int enlarge,
        int blur, int angle, int distance, bool measureOnly = false);

    // CRC-32 of the pixels; 0 for an empty image.
    [[nodiscard]] quint32 GetPixelChecksum() const;

    // Writes an image file; a quality outside 1..100 takes the image's own. On failure
    // shows the reason in an error box. UI thread only: a capture thread saves through
    // capture::saveWithRetries instead.
    bool SaveToFile(const QString& path, capture::ImageFormat format, bool grayscale, int quality);
    // Puts the image on the clipboard in the formats asked for; the transparent parts
    // of the bitmap form show `background`. UI thread only.
    bool CopyToClipboard(const capture::ClipboardFormats& formats, QRgb background) const;

    void Serialize(platform::Archive& archive) override;
    bool WriteEncoded(platform::Archive& archive) const;
    bool ReadLegacyDib(platform::Archive& archive);

    int m_quality = 75; // default JPEG quality

private:
    QImage m_bitmap;
};

// The rectangle of the screen, clipped to the virtual screen, with the cursor drawn
// when its placed corner lies inside; a null image on failure.
[[nodiscard]] QImage CaptureScreenBitmap(const QRect& rect, bool drawCursor, const platform::CursorImage* cursor);

// A rounded rectangle (left, top, right, bottom) with corners of radius `radius`.
void AddRoundRectToPath(const QRect& rect, int radius, QPainterPath& path);

// In an ARGB32 image, pixels of the key colour become fully transparent and pixels that
// were fully transparent become opaque; the others keep their alpha.
void ApplyKeyColour(QImage& image, QRgb key);

} // namespace Common
