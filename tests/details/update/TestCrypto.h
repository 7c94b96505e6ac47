#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/types.h>

#include <memory>

namespace updatetest {

struct FreeKey
{
    void operator()(EVP_PKEY* key) const;
};
using KeyPtr = std::unique_ptr<EVP_PKEY, FreeKey>;
struct FreeCert
{
    void operator()(X509* cert) const;
};
using CertPtr = std::unique_ptr<X509, FreeCert>;

// A certificate authority made for one test run and the server certificate it signed
// for 127.0.0.1 and localhost.
struct TestPki
{
    KeyPtr caKey;
    CertPtr caCert;
    KeyPtr serverKey;
    CertPtr serverCert;

    // Writes the authority's certificate as PEM; false when it cannot.
    bool WriteCaFile(const QString& path) const;
};
[[nodiscard]] TestPki MakeTestPki();

// An Ed25519 key pair standing in for the maker's signing key.
class TestSigningKey
{
public:
    TestSigningKey();
    // The 32 public key bytes in base64, as the key setting holds them.
    [[nodiscard]] QString PublicKeyBase64() const;
    // The base64 signature of `bytes`.
    [[nodiscard]] QString Sign(const QByteArray& bytes) const;

private:
    KeyPtr m_key;
};

[[nodiscard]] QString Sha256Hex(const QByteArray& bytes);
[[nodiscard]] QString Md5Hex(const QByteArray& bytes);

} // namespace updatetest
