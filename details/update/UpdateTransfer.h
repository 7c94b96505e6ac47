#pragma once

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

class QWidget;

// One synchronous HTTPS transfer at a time on the UI thread, shown in a progress dialog
// whose Cancel aborts it, and the two sinks: the manifest buffer and the installer file.

// Called after the transfer, whatever its result.
using TransferCompletion = void (*)(void* argument);

// Runs one transfer on `curl` (its write function and data set by the caller): HTTPS
// only, redirects included (at most 5), peer and host verified. libcurl's result code:
// 27 when the progress dialog cannot be made, 7 when the companion library vetoes.
[[nodiscard]] CURLcode TransferWithProgress(const QByteArray& address, const QString& caption,
    TransferCompletion completion, void* argument, QWidget* parent, CURL* curl);
[[nodiscard]] CURLcode TransferUrlWithProgress(const QString& address, const QString& caption,
    TransferCompletion completion, void* argument, QWidget* parent, CURL* curl);

// The bar's percentage: of the download when its total is the larger, else of the
// upload; 0 for a total of 0.
[[nodiscard]] int TransferPercentage(double downloadTotal, double downloaded, double uploadTotal, double uploaded);
// libcurl's progress callback; `data` is the transfer's progress state.
int TransferProgressCallback(
    void* data, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal, curl_off_t uploaded);

// The manifest buffer: 16384 bytes that always hold a zero-terminated text.
struct VersionInfoBuffer
{
    static constexpr size_t kSize = 16384;
    char text[kSize] = {};
    size_t length = 0;
};
size_t VersionInfoWriteCallback(char* bytes, size_t size, size_t count, void* buffer);

struct InstallerDigests;
// The largest installer that is stored; a longer download is refused before its bytes
// past the bound reach the disk.
constexpr curl_off_t kMaxInstallerBytes = curl_off_t(256) * 1024 * 1024;
// What the installer transfer writes to: the open file (-1 when none), the digests fed
// with every byte written, and how many bytes are stored so far.
struct InstallerSink
{
    int* file = nullptr;
    InstallerDigests* digests = nullptr;
    curl_off_t stored = 0;
};
size_t InstallerWriteCallback(char* bytes, size_t size, size_t count, void* sink);
// Completion callback; `file` points at a file descriptor, closed and set to -1.
void CloseInstallerFile(void* file);

// Sets where the transfer's bytes go; null for both takes the sink off the handle.
CURLcode SetWriteSink(CURL* curl, curl_write_callback function, void* data);

// "Check for Updates: %s!" with libcurl's message for the code.
[[nodiscard]] QString TransferErrorText(CURLcode code);
