#pragma once

#include <QString>

#include <memory>

struct evp_md_ctx_st;

// The MD5 and SHA-256 digests of an installer, fed while it is written. UI thread only.
class InstallerDigests
{
public:
    InstallerDigests();
    ~InstallerDigests();
    InstallerDigests(const InstallerDigests&) = delete;
    InstallerDigests& operator=(const InstallerDigests&) = delete;

    // False when OpenSSL could not start both digests.
    [[nodiscard]] bool IsValid() const { return m_valid; }
    void Add(const char* bytes, size_t count);
    // Ends both digests: 32 and 64 upper-case hexadecimal digits, empty when invalid.
    void Finish(QString& md5, QString& sha256);

private:
    struct Free
    {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> m_md5;
    std::unique_ptr<evp_md_ctx_st, Free> m_sha256;
    bool m_valid = false;
};

// Digest texts compare without regard to case; an empty or malformed expected text
// never matches.
[[nodiscard]] bool DigestTextMatches(const QString& computed, const QString& expected, int hexDigits);
