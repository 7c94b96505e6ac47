#include "details/update/CheckFileSigner.h"
#include "details/update/InstallerDigests.h"
#include "tests/details/update/TestCrypto.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CheckFileSignerTest, AcceptsOnlyTheMakersSignatureOfTheseBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes = QByteArray("#!/bin/sh\necho installer\n") + QByteArray(5000, '\x01');
    const QString path = dir.filePath(QStringLiteral("a.appimage"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const updatetest::TestSigningKey maker;
    const updatetest::TestSigningKey stranger;
    const QByteArray makerKey = QByteArray::fromBase64(maker.PublicKeyBase64().toLatin1());
    QByteArray changed = bytes;
    changed[100] = char(changed[100] ^ 1);
    QString truncated = maker.Sign(bytes);
    truncated.chop(8);

    struct Case
    {
        const char* name;
        QString signature;
        QByteArray key;
        bool accepted;
    };
    const Case cases[] = {
        { "maker's signature", maker.Sign(bytes), makerKey, true },
        { "signature of one changed byte", maker.Sign(changed), makerKey, false },
        { "someone else's key", stranger.Sign(bytes), makerKey, false },
        { "checked against another key", maker.Sign(bytes),
            QByteArray::fromBase64(stranger.PublicKeyBase64().toLatin1()), false },
        { "no signature", QString(), makerKey, false },
        { "cut short", truncated, makerKey, false },
        { "not base64", QStringLiteral("!!not base64!!"), makerKey, false },
        { "key of the wrong size", maker.Sign(bytes), makerKey.left(31), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckFileSigner(path, c.signature, c.key), c.accepted);
    }
    EXPECT_FALSE(CheckFileSigner(dir.filePath(QStringLiteral("missing")), maker.Sign(bytes), makerKey));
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
