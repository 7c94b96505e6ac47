// libcrypto is opened when an update's signature or digests are first checked, not with
// the program, as libcurl is. These definitions stand in for the libcrypto functions the
// program calls; each forwards to the library's own, or fails as libcrypto reports a
// failure when the library cannot be opened, so that nothing is taken as verified.
#include "platform/OnDemandLibrary.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

namespace {

// The library's name carries the ABI's major version, that of the headers.
static_assert(OPENSSL_VERSION_MAJOR == 3);

constexpr char kLibcrypto[] = "libcrypto.so.3";

} // namespace

extern "C" {

EVP_MD_CTX* EVP_MD_CTX_new()
{
    static auto* const function = platform::ondemand::function<kLibcrypto, EVP_MD_CTX*()>("EVP_MD_CTX_new");
    return function ? function() : nullptr;
}

void EVP_MD_CTX_free(EVP_MD_CTX* context)
{
    static auto* const function = platform::ondemand::function<kLibcrypto, void(EVP_MD_CTX*)>("EVP_MD_CTX_free");
    if (function)
        function(context);
}

const EVP_MD* EVP_md5()
{
    static auto* const function = platform::ondemand::function<kLibcrypto, const EVP_MD*()>("EVP_md5");
    return function ? function() : nullptr;
}

const EVP_MD* EVP_sha256()
{
    static auto* const function = platform::ondemand::function<kLibcrypto, const EVP_MD*()>("EVP_sha256");
    return function ? function() : nullptr;
}

int EVP_DigestInit_ex(EVP_MD_CTX* context, const EVP_MD* type, ENGINE* engine)
{
    static auto* const function
        = platform::ondemand::function<kLibcrypto, int(EVP_MD_CTX*, const EVP_MD*, ENGINE*)>("EVP_DigestInit_ex");
    return function ? function(context, type, engine) : 0;
}

int EVP_DigestUpdate(EVP_MD_CTX* context, const void* data, size_t count)
{
    static auto* const function
        = platform::ondemand::function<kLibcrypto, int(EVP_MD_CTX*, const void*, size_t)>("EVP_DigestUpdate");
    return function ? function(context, data, count) : 0;
}

int EVP_DigestFinal_ex(EVP_MD_CTX* context, unsigned char* digest, unsigned int* length)
{
    static auto* const function
        = platform::ondemand::function<kLibcrypto, int(EVP_MD_CTX*, unsigned char*, unsigned int*)>(
            "EVP_DigestFinal_ex");
    return function ? function(context, digest, length) : 0;
}

EVP_PKEY* EVP_PKEY_new_raw_public_key(int type, ENGINE* engine, const unsigned char* key, size_t length)
{
    static auto* const function
        = platform::ondemand::function<kLibcrypto, EVP_PKEY*(int, ENGINE*, const unsigned char*, size_t)>(
            "EVP_PKEY_new_raw_public_key");
    return function ? function(type, engine, key, length) : nullptr;
}

void EVP_PKEY_free(EVP_PKEY* key)
{
    static auto* const function = platform::ondemand::function<kLibcrypto, void(EVP_PKEY*)>("EVP_PKEY_free");
    if (function)
        function(key);
}

int EVP_DigestVerifyInit(
    EVP_MD_CTX* context, EVP_PKEY_CTX** keyContext, const EVP_MD* type, ENGINE* engine, EVP_PKEY* key)
{
    static auto* const function
        = platform::ondemand::function<kLibcrypto, int(EVP_MD_CTX*, EVP_PKEY_CTX**, const EVP_MD*, ENGINE*, EVP_PKEY*)>(
            "EVP_DigestVerifyInit");
    return function ? function(context, keyContext, type, engine, key) : 0;
}

int EVP_DigestVerify(EVP_MD_CTX* context, const unsigned char* signature, size_t signatureLength,
    const unsigned char* data, size_t dataLength)
{
    static auto* const function = platform::ondemand::function<kLibcrypto,
        int(EVP_MD_CTX*, const unsigned char*, size_t, const unsigned char*, size_t)>("EVP_DigestVerify");
    return function ? function(context, signature, signatureLength, data, dataLength) : 0;
}

int CRYPTO_memcmp(const void* a, const void* b, size_t length)
{
    static auto* const function
        = platform::ondemand::function<kLibcrypto, int(const void*, const void*, size_t)>("CRYPTO_memcmp");
    // Unequal: a digest is never taken as matching without the library.
    return function ? function(a, b, length) : 1;
}

} // extern "C"
