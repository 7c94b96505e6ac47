#include "details/update/UpdateTransfer.h"

#include "app/TextHelpers.h"
#include "details/update/InstallerDigests.h"
#include "details/update/UpdateSettings.h"
#include "uikit/CAppProgressDlg.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace {

constexpr int kProgressRange = 100;
constexpr long kMaxRedirects = 5;

struct ProgressState
{
    QPointer<CAppProgressDlg> dialog;
};

// The optional connectivity hook, only from the program's own folder: true when it
// says not to connect.
bool CompanionVetoes(QLibrary& library)
{
    library.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/libConnect.so"));
    if (!library.load())
        return false;
    using IsInternetConnected = int (*)();
    const auto function = reinterpret_cast<IsInternetConnected>(library.resolve("IsInternetConnected"));
    return function && function() != 0;
}

CURLcode SetTransferOptions(CURL* curl, const QByteArray& address, ProgressState* progress, const QByteArray& caFile)
{
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK)
            code = curl_easy_setopt(curl, option, value);
    };
    set(CURLOPT_XFERINFOFUNCTION, &TransferProgressCallback);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(progress));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_URL, address.constData());
    // Nothing but HTTPS, redirects included: the manifest and the installer decide what runs.
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // An error page is not the file that was asked for.
    set(CURLOPT_FAILONERROR, 1L);
    if (!caFile.isEmpty())
        set(CURLOPT_CAINFO, caFile.constData());
    return code;
}

void ResetTransferOptions(CURL* curl)
{
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, static_cast<void*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, static_cast<curl_xferinfo_callback>(nullptr));
    curl_easy_setopt(curl, CURLOPT_URL, static_cast<const char*>(nullptr));
}

} // namespace

CURLcode TransferWithProgress(const QByteArray& address, const QString& caption, TransferCompletion completion,
    void* argument, QWidget* parent, CURL* curl)
{
    CAppProgressDlg dialog(parent, caption, kProgressRange);
    if (!dialog.isVisible())
        return CURLE_OUT_OF_MEMORY;
    dialog.SetPos(0);
    ProgressState progress { &dialog };

    QLibrary companion;
    CURLcode result = CURLE_COULDNT_CONNECT;
    if (!CompanionVetoes(companion)) {
        result = SetTransferOptions(curl, address, &progress, UpdateCaFile().toLocal8Bit());
        if (result == CURLE_OK)
            result = curl_easy_perform(curl);
        if (completion)
            completion(argument);
    }
    ResetTransferOptions(curl);
    if (companion.isLoaded())
        companion.unload();
    return result;
}

CURLcode TransferUrlWithProgress(const QString& address, const QString& caption, TransferCompletion completion,
    void* argument, QWidget* parent, CURL* curl)
{
    return TransferWithProgress(WideToAnsi(address), caption, completion, argument, parent, curl);
}

int TransferPercentage(double downloadTotal, double downloaded, double uploadTotal, double uploaded)
{
    if (downloadTotal > uploadTotal)
        return downloadTotal == 0 ? 0 : int(std::trunc(downloaded * 100 / downloadTotal));
    return uploadTotal == 0 ? 0 : int(std::trunc(uploaded * 100 / uploadTotal));
}

int TransferProgressCallback(
    void* data, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto* progress = static_cast<ProgressState*>(data);
    if (!progress || !progress->dialog || !progress->dialog->isVisible())
        return 1;
    progress->dialog->SetPos(
        TransferPercentage(double(downloadTotal), double(downloaded), double(uploadTotal), double(uploaded)));
    // The transfer blocks the event loop; this keeps the dialog and its Cancel alive.
    QCoreApplication::processEvents();
    if (!progress->dialog || !progress->dialog->isVisible())
        return 1;
    const bool cancelled = progress->dialog->IsCancelled();
    progress->dialog->SetCancelled(false);
    return cancelled ? 1 : 0;
}

size_t VersionInfoWriteCallback(char* bytes, size_t size, size_t count, void* data)
{
    auto* buffer = static_cast<VersionInfoBuffer*>(data);
    const size_t offered = size * count;
    const size_t room = VersionInfoBuffer::kSize - 1 - buffer->length;
    const size_t copied = qMin(offered, room);
    std::memcpy(buffer->text + buffer->length, bytes, copied);
    buffer->length += copied;
    buffer->text[buffer->length] = '\0';
    return copied;
}

size_t InstallerWriteCallback(char* bytes, size_t size, size_t count, void* data)
{
    auto* sink = static_cast<InstallerSink*>(data);
    if (!sink || !sink->file || *sink->file < 0)
        return 0;
    const size_t total = size * count;
    if (curl_off_t(total) > kMaxInstallerBytes - sink->stored)
        return 0; // ends the transfer with a write error; nothing of it is stored
    size_t written = 0;
    while (written < total) {
        const ssize_t n = ::write(*sink->file, bytes + written, total - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += size_t(n);
    }
    if (sink->digests)
        sink->digests->Add(bytes, written);
    sink->stored += curl_off_t(written);
    return written;
}

void CloseInstallerFile(void* data)
{
    auto* file = static_cast<int*>(data);
    if (file && *file >= 0) {
        ::close(*file);
        *file = -1;
    }
}

CURLcode SetWriteSink(CURL* curl, curl_write_callback function, void* data)
{
    CURLcode code = curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, function);
    if (code == CURLE_OK)
        code = curl_easy_setopt(curl, CURLOPT_WRITEDATA, data);
    return code;
}

QString TransferErrorText(CURLcode code)
{
    return QStringLiteral("Check for Updates: %1!").arg(QString::fromUtf8(curl_easy_strerror(code)).left(511));
}
