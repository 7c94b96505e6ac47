#include "details/update/InstallerDigests.h"

#include <QByteArray>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

QString HexOf(EVP_MD_CTX* context)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest, &length) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex().toUpper());
}

bool IsHex(const QString& text)
{
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

} // namespace

void InstallerDigests::Free::operator()(evp_md_ctx_st* context) const
{
    EVP_MD_CTX_free(context);
}

InstallerDigests::InstallerDigests()
    : m_md5(EVP_MD_CTX_new())
    , m_sha256(EVP_MD_CTX_new())
{
    m_valid = m_md5 && m_sha256 && EVP_DigestInit_ex(m_md5.get(), EVP_md5(), nullptr) == 1
        && EVP_DigestInit_ex(m_sha256.get(), EVP_sha256(), nullptr) == 1;
}

InstallerDigests::~InstallerDigests() = default;

void InstallerDigests::Add(const char* bytes, size_t count)
{
    if (!m_valid)
        return;
    m_valid = EVP_DigestUpdate(m_md5.get(), bytes, count) == 1 && EVP_DigestUpdate(m_sha256.get(), bytes, count) == 1;
}

void InstallerDigests::Finish(QString& md5, QString& sha256)
{
    md5.clear();
    sha256.clear();
    if (!m_valid)
        return;
    m_valid = false;
    md5 = HexOf(m_md5.get());
    sha256 = HexOf(m_sha256.get());
}

bool DigestTextMatches(const QString& computed, const QString& expected, int hexDigits)
{
    if (computed.size() != hexDigits || expected.size() != hexDigits || !IsHex(expected))
        return false;
    const QByteArray a = computed.toUpper().toLatin1();
    const QByteArray b = expected.toUpper().toLatin1();
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(hexDigits)) == 0;
}
