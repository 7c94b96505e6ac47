#include "platform/AtomTable.h"

#include <gtest/gtest.h>

namespace atoms = platform::atoms;

TEST(AtomTableTest, AddFindNameAndReferenceCounting)
{
    const QString path = QStringLiteral("/home/user/Pictures/My Screen Shots/shot.png");
    const auto atom = atoms::add(path);
    ASSERT_NE(atom, 0);
    EXPECT_GE(atom, 0xC000);
    EXPECT_EQ(atoms::add(path.toUpper()), atom); // case-insensitive: a second reference
    EXPECT_EQ(atoms::find(path), atom);
    EXPECT_EQ(atoms::name(atom), path);          // keeps the first spelling

    EXPECT_TRUE(atoms::remove(atom));
    EXPECT_EQ(atoms::name(atom), path);          // one reference left
    EXPECT_TRUE(atoms::remove(atom));
    EXPECT_FALSE(atoms::name(atom).has_value());
    EXPECT_EQ(atoms::find(path), 0);
    EXPECT_FALSE(atoms::remove(atom));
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
