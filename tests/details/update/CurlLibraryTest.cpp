// libcurl is opened by the program at its first use, not at its start, and every call
// reaches the library with its value whole, whatever the option's type.
#include "details/update/CurlHandles.h"
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

namespace {

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

TEST(CurlLibraryTest, LibcurlIsOpenedAtItsFirstUseAndTakesEveryKindOfValue)
{
    if (testsupport::isLoaded("libcurl.so.4"))
        GTEST_SKIP() << "an earlier test of this process used libcurl";
    CurlGlobal global;
    ASSERT_TRUE(global.IsInitialised());
    EXPECT_TRUE(testsupport::isLoaded("libcurl.so.4"));

    CurlEasyPtr curl(curl_easy_init());
    ASSERT_TRUE(curl);
    EXPECT_EQ(curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 1L), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &discard), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(1) << 40), CURLE_OK);
    // A file address that cannot be read: the library's own answer and text come back.
    EXPECT_EQ(curl_easy_setopt(curl.get(), CURLOPT_URL, "file:///nonexistent/snapwright-curl-test"), CURLE_OK);
    const CURLcode code = curl_easy_perform(curl.get());
    EXPECT_EQ(code, CURLE_FILE_COULDNT_READ_FILE);
    EXPECT_STRNE(curl_easy_strerror(code), curl_easy_strerror(CURLE_OK));
    // A value of the wrong kind for a number option is refused as libcurl refuses it.
    EXPECT_EQ(curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, -2L), CURLE_BAD_FUNCTION_ARGUMENT);
}

} // namespace
