#include "tests/details/update/TestCrypto.h"

#include <QCryptographicHash>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace updatetest {
namespace {

KeyPtr NewEcKey()
{
    return KeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

CertPtr NewCert(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey)
{
    CertPtr cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (!issuer) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

} // namespace

void FreeKey::operator()(EVP_PKEY* key) const
{
    EVP_PKEY_free(key);
}

void FreeCert::operator()(X509* cert) const
{
    X509_free(cert);
}

bool TestPki::WriteCaFile(const QString& path) const
{
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    if (!file)
        return false;
    const bool written = PEM_write_X509(file, caCert.get()) == 1;
    return std::fclose(file) == 0 && written;
}

TestPki MakeTestPki()
{
    TestPki pki;
    pki.caKey = NewEcKey();
    pki.caCert = NewCert(pki.caKey.get(), "Snapwright Test CA", 1, nullptr, nullptr);
    pki.serverKey = NewEcKey();
    pki.serverCert = NewCert(pki.serverKey.get(), "localhost", 2, pki.caCert.get(), pki.caKey.get());
    return pki;
}

TestSigningKey::TestSigningKey()
    : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
{ }

QString TestSigningKey::PublicKeyBase64() const
{
    unsigned char key[32];
    size_t length = sizeof key;
    EVP_PKEY_get_raw_public_key(m_key.get(), key, &length);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(key), int(length)).toBase64());
}

QString TestSigningKey::Sign(const QByteArray& bytes) const
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char signature[64];
    size_t length = sizeof signature;
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key.get());
    EVP_DigestSign(
        context, signature, &length, reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
    EVP_MD_CTX_free(context);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(signature), int(length)).toBase64());
}

QString Sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString Md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace updatetest
