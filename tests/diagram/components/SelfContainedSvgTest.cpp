#include "diagram/components/SelfContainedSvg.h"

#include "diagram/components/CDMetafileComponent.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray Svg(const QByteArray& body, const QByteArray& prolog = {})
{
    return prolog
        + R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="20" height="10">)"
        + body + "</svg>";
}

QByteArray DataUri(const char* type, const QByteArray& payload)
{
    return QByteArray("data:") + type + ";base64," + payload.toBase64();
}

QByteArray Png()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray ImageOf(const QByteArray& href)
{
    return R"(<image width="2" height="2" xlink:href=")" + href + R"("/>)";
}

TEST(SelfContainedSvgTest, OnlyDocumentsThatNameNothingOutsideThemselvesPass)
{
    const QByteArray namesFile = Svg(ImageOf("/etc/hostname"));
    const QByteArray gzipMagic = QByteArray::fromHex("1f8b0800000000000003");
    struct Row
    {
        const char* name;
        QByteArray bytes;
        bool passes;
    };
    const Row rows[] = {
        { "plain shapes", Svg(R"(<rect width="5" height="5" fill="red"/>)"), true },
        { "links inside the document",
            Svg(R"(<defs><linearGradient id="g"/><rect id="r" width="1" height="1"/></defs>)"
                R"svg(<use xlink:href="#r"/><rect width="5" height="5" style="fill: url( '#g' )"/>)svg"),
            true },
        { "embedded PNG", Svg(ImageOf(DataUri("image/png", Png()))), true },
        { "embedded document naming nothing",
            Svg(ImageOf(DataUri("image/svg+xml", Svg(R"(<rect width="1" height="1"/>)")))), true },
        { "public DTD without entities",
            Svg("<rect width=\"1\" height=\"1\"/>",
                R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)"),
            true },
        { "image naming a local path", namesFile, false },
        { "image naming a file URL", Svg(ImageOf("file:///dev/zero")), false },
        { "image naming a relative path", Svg(ImageOf("picture.png")), false },
        { "image naming a web address", Svg(ImageOf("https://example.com/a.png")), false },
        { "plain href on an image", Svg(R"(<image width="2" height="2" href="/dev/urandom"/>)"), false },
        { "href under another prefix",
            Svg(R"(<image xmlns:q="http://www.w3.org/1999/xlink" width="2" height="2" q:href="/tmp/fifo"/>)"), false },
        { "use of another document", Svg(R"(<use xlink:href="other.svg#r"/>)"), false },
        { "paint from another document", Svg(R"svg(<rect width="5" height="5" fill="url(other.svg#g)"/>)svg"), false },
        { "style sheet importing", Svg("<style>@import 'other.css';</style>"), false },
        { "style sheet naming a file", Svg("<style>rect { fill: url(/etc/passwd) }</style>"), false },
        { "style sheet processing instruction",
            Svg("<rect width=\"1\" height=\"1\"/>", R"(<?xml-stylesheet href="style.css" type="text/css"?>)"), false },
        { "external entity", Svg("<text>&x;</text>", R"(<!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/passwd">]>)"),
            false },
        { "embedded document naming a file", Svg(ImageOf(DataUri("image/svg+xml", namesFile))), false },
        { "embedded compressed data", Svg(ImageOf(DataUri("image/svg+xml", gzipMagic + "rest"))), false },
        { "gzip magic", gzipMagic + Svg({}), false },
        { "not well-formed", "<svg><rect", false },
        { "no element", "<?xml version=\"1.0\"?>", false },
        { "empty", QByteArray(), false },
        { "beyond the size limit", Svg(QByteArray(CDMetafileComponent::kMaxBytes, ' ')), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsSelfContainedSvg(row.bytes), row.passes);
    }
}

TEST(SelfContainedSvgTest, EmbeddingIsFollowedOnlyAFewLevelsDeep)
{
    QByteArray nested = Svg(R"(<rect width="1" height="1"/>)");
    int passingLevels = 0;
    for (; passingLevels < 10 && IsSelfContainedSvg(nested); ++passingLevels)
        nested = Svg(ImageOf(DataUri("image/svg+xml", nested)));
    EXPECT_GE(passingLevels, 3);
    EXPECT_LT(passingLevels, 10);
}

} // namespace
