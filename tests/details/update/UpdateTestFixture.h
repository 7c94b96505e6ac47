#pragma once

#include "details/update/UpdateSettings.h"
#include "tests/details/update/LocalHttpsServer.h"
#include "tests/details/update/TestCrypto.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace updatetest {

// A local HTTPS server whose authority the update code trusts through its test hook,
// and a signing key that stands in for the maker's. Nothing reaches the internet.
class UpdateServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_server.IsListening());
        ASSERT_TRUE(m_pki.WriteCaFile(m_dir.filePath(QStringLiteral("ca.pem"))));
        SetUpdateTestTrust({ m_dir.filePath(QStringLiteral("ca.pem")), m_key.PublicKeyBase64() });
    }
    void TearDown() override { SetUpdateTestTrust({}); }

    [[nodiscard]] QString Url(const QString& path) const { return m_server.Origin() + path; }

    QTemporaryDir m_dir;
    TestPki m_pki = MakeTestPki();
    LocalHttpsServer m_server { m_pki };
    TestSigningKey m_key;
};

} // namespace updatetest
