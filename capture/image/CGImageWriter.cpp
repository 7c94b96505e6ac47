#include "capture/image/CGImageWriter.h"

#include "app/SafeFileWrite.h"
#include "capture/image/ImageEncoders.h"

#include <QtGlobal>

#include <array>
#include <cerrno>
#include <thread>

using capture::ImageFormat;
using capture::ImageStatus;

namespace {

struct Encoder
{
    ImageFormat format;
    const char* mimeType;
    std::array<const char*, 4> patterns;
};

// In the order the lookup tries them.
constexpr std::array<Encoder, 5> kEncoders = { {
    { ImageFormat::BMP, "image/bmp", { "*.bmp", "*.dib", "*.rle", nullptr } },
    { ImageFormat::JPEG, "image/jpeg", { "*.jpg", "*.jpeg", "*.jpe", "*.jfif" } },
    { ImageFormat::GIF, "image/gif", { "*.gif", nullptr, nullptr, nullptr } },
    { ImageFormat::TIFF, "image/tiff", { "*.tif", "*.tiff", nullptr, nullptr } },
    { ImageFormat::PNG, "image/png", { "*.png", nullptr, nullptr, nullptr } },
} };

ImageFormat encoderFor(const QString& path, ImageFormat requested)
{
    if (requested != ImageFormat::Undefined) {
        for (const Encoder& encoder : kEncoders) {
            if (encoder.format == requested)
                return encoder.format;
        }
        return ImageFormat::BMP;
    }
    const qsizetype point = path.lastIndexOf(u'.');
    if (point < 0)
        return ImageFormat::BMP;
    const QString pattern = u'*' + path.mid(point).toLower();
    for (const Encoder& encoder : kEncoders) {
        if (pattern == QLatin1String(encoder.mimeType))
            return encoder.format;
        for (const char* known : encoder.patterns) {
            if (known && pattern == QLatin1String(known))
                return encoder.format;
        }
    }
    return ImageFormat::BMP;
}

// Errors that waiting does not mend: retrying them only delays the report.
bool isLastingError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EACCES:
    case EPERM:
    case ENAMETOOLONG:
        return true;
    default:
        return false;
    }
}

} // namespace

CGImageWriter::CGImageWriter(const QString& path, ImageFormat format)
    : m_format(encoderFor(path, format))
    , m_path(path)
{ }

std::vector<QByteArray> CGImageWriter::Encode(const QImage& image) const
{
    if (m_format == ImageFormat::PNG)
        return capture::encodePngParts(image);
    // Every other format has no alpha: transparent parts become white.
    const QImage opaque = capture::flattenOver(image, qRgb(255, 255, 255));
    if (opaque.isNull())
        return {};
    QByteArray bytes;
    switch (m_format) {
    case ImageFormat::JPEG:
        bytes = capture::encodeJpeg(opaque, m_quality);
        break;
    case ImageFormat::TIFF:
        bytes = capture::encodeTiff(opaque);
        break;
    case ImageFormat::GIF:
        bytes = capture::encodeGif(opaque);
        break;
    default:
        bytes = capture::encodeBmp(opaque);
        break;
    }
    if (bytes.isEmpty())
        return {};
    return { bytes };
}

bool CGImageWriter::Write(const QImage& image)
{
    m_systemError = 0;
    if (m_format == ImageFormat::Undefined || image.isNull() || m_path.isEmpty()) {
        m_status = ImageStatus::InvalidParameter;
        return false;
    }
    const std::vector<QByteArray> parts = Encode(image);
    if (parts.empty()) {
        m_status = ImageStatus::GenericError;
        return false;
    }
    // The new file replaces the old one only once it is complete on disk.
    int error = 0;
    if (!writeFileAtomically(m_path, parts, nullptr, &error)) {
        m_systemError = error;
        m_status = error == EACCES || error == EPERM || error == EROFS ? ImageStatus::AccessDenied
                                                                      : ImageStatus::Win32Error;
        return false;
    }
    m_status = ImageStatus::Ok;
    return true;
}

namespace capture {

bool isSaveToFileFormat(ImageFormat format)
{
    switch (format) {
    case ImageFormat::BMP:
    case ImageFormat::JPEG:
    case ImageFormat::PNG:
    case ImageFormat::TIFF:
    case ImageFormat::GIF:
    case ImageFormat::Icon:
        return true;
    default:
        return false;
    }
}

std::optional<QString> saveWithRetries(const QImage& image, const QString& path, ImageFormat format, int quality,
    std::mutex& saveLock, SaveRetries retries)
{
    CGImageWriter writer(path, format);
    writer.SetQuality(quality >= 1 && quality <= 100 ? quality : CGImageWriter::kDefaultQuality);
    for (int attempt = 0; attempt < retries.attempts; ++attempt) {
        if (attempt > 0) {
            if (!retries.cancel)
                std::this_thread::sleep_for(retries.interval);
            else if (retries.cancel->wait(retries.interval))
                break;
        }
        std::lock_guard lock(saveLock);
        if (writer.Write(image))
            return std::nullopt;
        if (isLastingError(writer.SystemError()))
            break;
    }
    QString text = QStringLiteral("Failed to save an image file: %1!").arg(path);
    if (writer.SystemError() != 0)
        text += u'\n' + qt_error_string(writer.SystemError());
    return text;
}

} // namespace capture
