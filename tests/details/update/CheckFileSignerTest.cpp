#include "details/update/CheckFileSigner.h"
#include "details/update/InstallerDigests.h"
#include "tests/details/update/TestCrypto.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckFileSignerTest, AcceptsOnlyTheMakersSignatureOfProductVersionAndDigest)
{
    const QByteArray installer = QByteArray("#!/bin/sh\necho installer\n") + QByteArray(5000, '\x01');
    const QString digest = updatetest::Sha256Hex(installer);
    const QString otherDigest = updatetest::Sha256Hex(installer + "x");
    const QString version = QStringLiteral("2.1.0");
    // What the maker signs: one UTF-8 line naming product, version and digest.
    const auto line = [](const QString& v, const QString& d) { return ("Snapwright " + v + " " + d).toUtf8(); };

    const updatetest::TestSigningKey maker;
    const updatetest::TestSigningKey stranger;
    const QByteArray makerKey = QByteArray::fromBase64(maker.PublicKeyBase64().toLatin1());
    QString truncated = maker.Sign(line(version, digest));
    truncated.chop(8);

    struct Case
    {
        const char* name;
        QString signature;
        QByteArray key;
        bool accepted;
    };
    const Case cases[] = {
        { "maker's signature", maker.Sign(line(version, digest)), makerKey, true },
        // The same installer, signed when it was released as 1.9.0, offered as 2.1.0.
        { "signature of an older release", maker.Sign(line(QStringLiteral("1.9.0"), digest)), makerKey, false },
        { "signature of another digest", maker.Sign(line(version, otherDigest)), makerKey, false },
        { "signature of the installer's bytes alone", maker.Sign(installer), makerKey, false },
        { "signature of another product", maker.Sign(("Other " + version + " " + digest).toUtf8()), makerKey, false },
        { "someone else's key", stranger.Sign(line(version, digest)), makerKey, false },
        { "checked against another key", maker.Sign(line(version, digest)),
            QByteArray::fromBase64(stranger.PublicKeyBase64().toLatin1()), false },
        { "no signature", QString(), makerKey, false },
        { "cut short", truncated, makerKey, false },
        { "not base64", QStringLiteral("!!not base64!!"), makerKey, false },
        { "key of the wrong size", maker.Sign(line(version, digest)), makerKey.left(31), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckFileSigner(version, digest, c.signature, c.key), c.accepted);
    }
    // A manifest without version or digest has nothing the signature could cover.
    EXPECT_FALSE(CheckFileSigner(QString(), digest, maker.Sign(line(QString(), digest)), makerKey));
    EXPECT_FALSE(CheckFileSigner(version, QString(), maker.Sign(line(version, QString())), makerKey));
}

TEST(CheckFileSignerTest, DigestTextsMatchWithoutRegardToCaseOnly)
{
    const QString computed = updatetest::Sha256Hex("abc").toUpper();
    struct Case
    {
        const char* name;
        QString expected;
        bool matches;
    };
    const Case cases[] = {
        { "upper case", computed, true },
        { "lower case", computed.toLower(), true },
        { "one digit off", QString(computed).replace(0, 1, computed.at(0) == u'0' ? u'1' : u'0'), false },
        { "empty", QString(), false },
        { "short", computed.left(63), false },
        { "not hexadecimal", QString(64, u'z'), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DigestTextMatches(computed, c.expected, 64), c.matches);
    }
}

} // namespace
