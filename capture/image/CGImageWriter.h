#pragma once

#include "capture/image/ImageFormat.h"
#include "platform/SyncEvent.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

// Writes one image file: chooses the encoder from the requested format or the file's
// extension, and replaces the file only when the whole image was written, so a
// failed write leaves an existing file as it was. Used on the stack for one write,
// on any thread.
class CGImageWriter
{
public:
    static constexpr int kDefaultQuality = 75;

    CGImageWriter(const QString& path, capture::ImageFormat format);

    void SetQuality(int quality) { m_quality = quality; }
    // The format the file will be written in: BMP for every format without an encoder.
    [[nodiscard]] capture::ImageFormat Format() const { return m_format; }
    // Why the last Write failed.
    [[nodiscard]] capture::ImageStatus Status() const { return m_status; }
    // The system's error code of the last failed write of the file; 0 when it was not
    // the file system that failed.
    [[nodiscard]] int SystemError() const { return m_systemError; }

    [[nodiscard]] bool Write(const QImage& image);

private:
    // The file's bytes in parts, written one after another; none when it cannot be encoded.
    [[nodiscard]] std::vector<QByteArray> Encode(const QImage& image) const;

    capture::ImageFormat m_format = capture::ImageFormat::Undefined;
    QString m_path;
    int m_quality = kDefaultQuality;
    capture::ImageStatus m_status = capture::ImageStatus::Ok;
    int m_systemError = 0;
};

namespace capture {

// The formats the save command of an image accepts; any other fails before writing.
[[nodiscard]] bool isSaveToFileFormat(ImageFormat format);

// The capture's save: up to `attempts` writes, each one alone under `saveLock` and
// the next after `interval` outside it; a full, read-only or forbidden target is not
// tried again. Returns the error text, with the system's reason, when the save failed.
struct SaveRetries
{
    int attempts = 100;
    std::chrono::milliseconds interval { 50 };
    platform::SyncEvent* cancel = nullptr; // ends the waits between attempts at once
};
[[nodiscard]] std::optional<QString> saveWithRetries(const QImage& image, const QString& path, ImageFormat format,
    int quality, std::mutex& saveLock, SaveRetries retries = {});

} // namespace capture
