#include "platform/AtomTable.h"

#include <gtest/gtest.h>

namespace atoms = platform::atoms;

TEST(AtomTableTest, AddFindNameAndReferenceCounting)
{
    const QString path = QStringLiteral("/home/user/Pictures/My Screen Shots/shot.png");
    const auto atom = atoms::add(path);
    ASSERT_NE(atom, 0);
    EXPECT_GE(atom, 0xC000);
    EXPECT_EQ(atoms::add(path), atom); // a second reference
    EXPECT_EQ(atoms::find(path), atom);
    EXPECT_EQ(atoms::name(atom), path);

    EXPECT_TRUE(atoms::remove(atom));
    EXPECT_EQ(atoms::name(atom), path);          // one reference left
    EXPECT_TRUE(atoms::remove(atom));
    EXPECT_FALSE(atoms::name(atom).has_value());
    EXPECT_EQ(atoms::find(path), 0);
    EXPECT_FALSE(atoms::remove(atom));
}

TEST(AtomTableTest, NamesThatDifferOnlyInCaseAreDifferentAtoms)
{
    // Two captures whose paths differ in case, or two hand-overs of "-dir /a/X" and
    // "-dir /a/x", are in flight at once: each message must keep its own text.
    const QString lower = QStringLiteral("/home/u/shots/shot.png");
    const QString upper = QStringLiteral("/home/u/shots/Shot.png");
    const auto first = atoms::add(lower);
    const auto second = atoms::add(upper);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(atoms::name(second), upper);
    EXPECT_EQ(atoms::find(upper), second);
    EXPECT_TRUE(atoms::remove(first));
    EXPECT_EQ(atoms::name(second), upper); // the other stays whole
    EXPECT_EQ(atoms::find(lower), 0);
    EXPECT_TRUE(atoms::remove(second));
}

TEST(AtomTableTest, LongCommandLinesAreKept)
{
    const QString commandLine = QStringLiteral("-file ") + QString(4000, u'x');
    const auto atom = atoms::add(commandLine);
    ASSERT_NE(atom, 0);
    EXPECT_EQ(atoms::name(atom), commandLine);
    atoms::remove(atom);
}

TEST(AtomTableTest, BadNamesFailWithoutCrash)
{
    EXPECT_EQ(atoms::add(QString()), 0);
    EXPECT_EQ(atoms::add(QString(atoms::kMaxNameLength + 1, u'a')), 0);
    EXPECT_FALSE(atoms::name(0).has_value());
    EXPECT_FALSE(atoms::remove(0x1234));
}

TEST(AtomTableTest, DeletedAtomIsNotReusedAtOnce)
{
    const auto first = atoms::add(QStringLiteral("first"));
    atoms::remove(first);
    const auto second = atoms::add(QStringLiteral("second"));
    EXPECT_NE(second, first);
    atoms::remove(second);
}
