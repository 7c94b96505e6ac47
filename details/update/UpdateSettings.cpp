#include "details/update/UpdateSettings.h"

#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CPropsProvider.h"

namespace {

constexpr qsizetype kEd25519KeySize = 32;

#ifdef SNAPWRIGHT_UPDATE_TEST_HOOK
UpdateTestTrust& TestTrust()
{
    static UpdateTestTrust trust;
    return trust;
}
#endif

QByteArray DecodeKey(const QString& text)
{
    const auto decoded
        = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kEd25519KeySize)
        return {};
    return decoded.decoded;
}

void ReadText(const CPropsProvider& workspace, quint32 id, QString& value)
{
    const QString text = workspace.GetValueText(id);
    if (!text.isEmpty())
        value = text;
}

} // namespace

UpdateSettings ReadUpdateSettings(const CPropsProvider* workspace)
{
    UpdateSettings settings;
    if (workspace) {
        ReadText(*workspace, WKS_UPDATE_SERVER, settings.serverAddress);
        ReadText(*workspace, WKS_UPDATE_WEB_SITE, settings.webAddress);
        ReadText(*workspace, WKS_UPDATE_PUBLIC_KEY, settings.publicKey);
    }
    return settings;
}

QString UpdateSettings::ManifestAddress() const
{
    return serverAddress + QStringLiteral("/download/version_info.xml");
}

QString UpdateSettings::DownloadPageAddress() const
{
    return webAddress + QStringLiteral("/download/index.htm");
}

QByteArray UpdateSettings::PublicKeyBytes() const
{
    return DecodeKey(publicKey);
}

#ifdef SNAPWRIGHT_UPDATE_TEST_HOOK
void SetUpdateTestTrust(const UpdateTestTrust& trust)
{
    TestTrust() = trust;
}
#endif

QString UpdateCaFile()
{
#ifdef SNAPWRIGHT_UPDATE_TEST_HOOK
    return TestTrust().caFile;
#else
    return {};
#endif
}

QByteArray UpdatePublicKey(const UpdateSettings& settings)
{
#ifdef SNAPWRIGHT_UPDATE_TEST_HOOK
    if (!TestTrust().publicKey.isEmpty())
        return DecodeKey(TestTrust().publicKey);
#endif
    return settings.PublicKeyBytes();
}
