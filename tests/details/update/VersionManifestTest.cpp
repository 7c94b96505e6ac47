#include "details/update/VersionManifest.h"
#include "details/update/InstallerDownload.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionManifestTest, VersionsCompareNumberByNumberFromTheLeft)
{
    struct Case
    {
        const char* name;
        const char* installed;
        const char* available;
        bool offered;
    };
    const Case cases[] = {
        { "minor 10 beats minor 5", "2.5.0", "2.10.0", true },
        { "equal is not newer", "2.5.0", "2.5.0", false },
        { "missing patch reads 0", "2.5.0", "3.0", true },
        { "older is not newer", "2.5.1", "2.5.0", false },
        { "patch decides last", "2.5.0", "2.5.1", true },
        { "unreadable reads 0.0.0", "1.0.0", "v2", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            ParseUpdateVersion(QString::fromLatin1(c.installed)) < ParseUpdateVersion(QString::fromLatin1(c.available)),
            c.offered);
    }
}

TEST(VersionManifestTest, VersionReadsLikeScanf)
{
    struct Case
    {
        const char* text;
        UpdateVersion version;
    };
    const Case cases[] = {
        { "6.6.0", { 6, 6, 0 } },
        { "3.0", { 3, 0, 0 } },
        { "7", { 7, 0, 0 } },
        { "2.x.1", { 2, 0, 0 } },
        { " 4. 5.6", { 4, 5, 6 } },
        { "", { 0, 0, 0 } },
        { "99999999999.1.1", { 2147483647, 1, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseUpdateVersion(QString::fromLatin1(c.text)), c.version);
    }
}

struct ManifestCase
{
    const char* name;
    const char* xml;
    bool found;
    UpdateVersion version;
    const char* address;
    const char* md5;
    const char* sha256;
};

TEST(VersionManifestTest, ManifestGivesTheFirstMatchingProduct)
{
    const ManifestCase cases[] = {
        { "exact spelling",
            R"(<Version_info><Product name="Veltor Snapwright" version="2.10.0" url_x86="https://h/a.appimage" md5_x86="ab" sha256_x86="cd" sig_x86="ef"/></Version_info>)",
            true, { 2, 10, 0 }, "https://h/a.appimage", "ab", "cd" },
        { "element and name in other case",
            R"(<Version_info><product name="VELTOR snapwright" version="3.0" url_x86="https://h/b.appimage"/></Version_info>)",
            true, { 3, 0, 0 }, "https://h/b.appimage", "", "" },
        { "url when url_x86 is empty",
            R"(<Version_info><Product name="Veltor Snapwright" version="3.0.0" url_x86="" url="https://h/c.appimage"/></Version_info>)",
            true, { 3, 0, 0 }, "https://h/c.appimage", "", "" },
        { "url when url_x86 is missing",
            R"(<Version_info><Product name="Veltor Snapwright" url="https://h/d.appimage"/></Version_info>)", true,
            { 0, 0, 0 }, "https://h/d.appimage", "", "" },
        { "url_x86 wins over url",
            R"(<Version_info><Product name="Veltor Snapwright" url_x86="https://h/x.appimage" url="https://h/y.appimage"/></Version_info>)",
            true, { 0, 0, 0 }, "https://h/x.appimage", "", "" },
        { "both addresses empty", R"(<Version_info><Product name="Veltor Snapwright" version="9.0.0"/></Version_info>)",
            true, { 9, 0, 0 }, "", "", "" },
        { "digests trimmed",
            "<Version_info><Product name=\"Veltor Snapwright\" md5_x86=\"  0a1B \" sha256_x86=\"\t99 "
            "\"/></Version_info>",
            true, { 0, 0, 0 }, "", "0a1B", "99" },
        { "first match only",
            R"(<Version_info><Product name="Other" version="8.0.0"/><Product name="Veltor Snapwright" version="2.0.0" url="https://h/1.appimage"/><Product name="Veltor Snapwright" version="5.0.0" url="https://h/2.appimage"/></Version_info>)",
            true, { 2, 0, 0 }, "https://h/1.appimage", "", "" },
        { "other products only",
            R"(<Version_info><Product name="Other" version="8.0.0" url="https://h/o.appimage"/></Version_info>)", false,
            { 0, 0, 0 }, "", "", "" },
        { "root spelled otherwise",
            R"(<version_info><Product name="Veltor Snapwright" version="8.0.0"/></version_info>)", false, { 0, 0, 0 },
            "", "", "" },
    };
    for (const ManifestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = ParseVersionManifest(QByteArray(c.xml), QStringLiteral("Veltor Snapwright"));
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->productFound, c.found);
        EXPECT_EQ(entry->version, c.version);
        EXPECT_EQ(entry->installerAddress, QString::fromLatin1(c.address));
        EXPECT_EQ(entry->md5, QString::fromLatin1(c.md5));
        EXPECT_EQ(entry->sha256, QString::fromLatin1(c.sha256));
    }
}

TEST(VersionManifestTest, MalformedManifestIsNotParsed)
{
    for (const char* text : { "", "<Version_info><Product name=\"x\"></Version_info>", "not xml at all" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseVersionManifest(QByteArray(text), QStringLiteral("Veltor Snapwright")).has_value());
    }
}

TEST(VersionManifestTest, ExtensionIsTheTrimmedLowerCaseTextAfterTheLastDot)
{
    struct Case
    {
        const char* address;
        const char* extension;
        bool accepted;
    };
    const Case cases[] = {
        { "https://h/dl/Snapwright.AppImage ", "appimage", true },
        { "https://h/dl/Snapwright.appimage", "appimage", true },
        { "https://h/dl/Snapwright.zip", "zip", false },
        { "https://h/dl/Snapwright.msi", "msi", false },
        { "no dot anywhere", "", false },
        { "https://h.example/dl/file.appimage?x=1", "appimage?x=1", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QString extension = InstallerExtension(QString::fromLatin1(c.address));
        EXPECT_EQ(extension, QString::fromLatin1(c.extension));
        EXPECT_EQ(extension == kInstallerExtension, c.accepted);
    }
}

TEST(VersionManifestTest, InstallerFileNameJoinsProductVersionSuffixAndExtension)
{
    EXPECT_EQ(InstallerFileName(QStringLiteral("/c/updates"), QStringLiteral("Veltor Snapwright"), { 6, 6, 0 },
                  QString(), QStringLiteral("appimage")),
        QStringLiteral("/c/updates/Veltor_Snapwright_6.6.0_Installer.appimage"));
    EXPECT_EQ(InstallerFileName(QStringLiteral("/c/updates"), QStringLiteral("A B C"), { 2, 1, 10 },
                  QStringLiteral("1"), QStringLiteral("appimage")),
        QStringLiteral("/c/updates/A_B_C_2.1.10_Installer1.appimage"));
}

} // namespace
