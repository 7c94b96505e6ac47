#include "details/update/CurlHandles.h"

CurlGlobal::CurlGlobal()
    : m_initialised(curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK)
{ }

CurlGlobal::~CurlGlobal()
{
    if (m_initialised)
        curl_global_cleanup();
}
