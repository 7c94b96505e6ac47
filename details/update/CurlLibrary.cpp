// libcurl is opened when an update check first needs it, not with the program: it and
// the libraries it brings would otherwise be loaded and linked at every start. These
// definitions stand in for the libcurl functions the program calls; each forwards to
// the library's own, or fails as libcurl would when the library cannot be opened.
#define CURL_DISABLE_TYPECHECK
#include "platform/OnDemandLibrary.h"

#include <curl/curl.h>

#include <cstdarg>

namespace {

// libcurl's ABI has kept this name since version 7.16.
constexpr char kLibcurl[] = "libcurl.so.4";

} // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    static auto* const function = platform::ondemand::function<kLibcurl, CURLcode(long)>("curl_global_init");
    return function ? function(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup()
{
    static auto* const function = platform::ondemand::function<kLibcurl, void()>("curl_global_cleanup");
    if (function)
        function();
}

CURL* curl_easy_init()
{
    static auto* const function = platform::ondemand::function<kLibcurl, CURL*()>("curl_easy_init");
    return function ? function() : nullptr;
}

void curl_easy_cleanup(CURL* curl)
{
    static auto* const function = platform::ondemand::function<kLibcurl, void(CURL*)>("curl_easy_cleanup");
    if (function)
        function(curl);
}

CURLcode curl_easy_perform(CURL* curl)
{
    static auto* const function = platform::ondemand::function<kLibcurl, CURLcode(CURL*)>("curl_easy_perform");
    return function ? function(curl) : CURLE_FAILED_INIT;
}

const char* curl_easy_strerror(CURLcode code)
{
    static auto* const function = platform::ondemand::function<kLibcurl, const char*(CURLcode)>("curl_easy_strerror");
    return function ? function(code) : "libcurl cannot be loaded";
}

CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    static auto* const function
        = platform::ondemand::function<kLibcurl, CURLcode(CURL*, CURLoption, ...)>("curl_easy_setopt");
    if (!function)
        return CURLE_FAILED_INIT;
    // The option's number tells the type of its one value.
    va_list values;
    va_start(values, option);
    CURLcode code = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = function(curl, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = function(curl, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = function(curl, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = function(curl, option, va_arg(values, curl_off_t));
    else
        code = function(curl, option, va_arg(values, void*));
    va_end(values);
    return code;
}

} // extern "C"
