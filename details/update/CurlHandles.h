#pragma once

#include <curl/curl.h>

#include <memory>

// Owns libcurl's global initialisation for its lifetime. UI thread only.
class CurlGlobal
{
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    [[nodiscard]] bool IsInitialised() const { return m_initialised; }

private:
    bool m_initialised = false;
};

struct CurlEasyDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
// One libcurl easy handle.
using CurlEasyPtr = std::unique_ptr<CURL, CurlEasyDeleter>;
