#include "details/update/CheckFileSigner.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr qsizetype kKeySize = 32;
constexpr qsizetype kSignatureSize = 64;

struct FreeKey
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeContext
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

bool CheckFileSigner(
    const QString& version, const QString& sha256, const QString& signature, const QByteArray& publicKey)
{
    const auto decoded = QByteArray::fromBase64Encoding(signature.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kSignatureSize || publicKey.size() != kKeySize)
        return false;
    if (version.isEmpty() || sha256.isEmpty())
        return false;
    const QByteArray line = QStringLiteral("Snapwright %1 %2").arg(version, sha256).toUtf8();

    std::unique_ptr<EVP_PKEY, FreeKey> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()), size_t(kKeySize)));
    std::unique_ptr<EVP_MD_CTX, FreeContext> context(EVP_MD_CTX_new());
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
               size_t(kSignatureSize), reinterpret_cast<const unsigned char*>(line.constData()), size_t(line.size()))
        == 1;
}
