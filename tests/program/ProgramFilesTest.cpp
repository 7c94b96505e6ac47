#include "tests/support/TestPaths.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

#include <elf.h>

namespace {

// The libraries an ELF64 file names in its dynamic section, as the loader reads them;
// nothing for a file it could not read that way.
QStringList neededLibraries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto read = [&bytes](auto& into, quint64 offset) {
        if (offset > quint64(bytes.size()) || sizeof into > quint64(bytes.size()) - offset)
            return false;
        std::memcpy(&into, bytes.constData() + offset, sizeof into);
        return true;
    };
    Elf64_Ehdr header;
    if (!read(header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};
    const auto section
        = [&](quint64 index, Elf64_Shdr& into) { return read(into, header.e_shoff + index * header.e_shentsize); };
    QStringList needed;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr dynamic;
        Elf64_Shdr strings;
        if (!section(i, dynamic) || dynamic.sh_type != SHT_DYNAMIC || !section(dynamic.sh_link, strings))
            continue;
        for (quint64 offset = dynamic.sh_offset; offset + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size;
             offset += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!read(entry, offset) || entry.d_tag == DT_NULL)
                break;
            const quint64 name = strings.sh_offset + entry.d_un.d_val;
            if (entry.d_tag == DT_NEEDED && name < quint64(bytes.size()))
                needed << QString::fromLatin1(bytes.constData() + name);
        }
    }
    return needed;
}

TEST(ProgramFilesTest, TheExecutableLoadsQtCoreAloneOfQt)
{
    const QStringList needed = neededLibraries(QString::fromLocal8Bit(testsupport::kSnapwrightProgram));
    ASSERT_FALSE(needed.isEmpty()) << testsupport::kSnapwrightProgram;
    EXPECT_EQ(needed.filter(QStringLiteral("libQt6")), QStringList { QStringLiteral("libQt6Core.so.6") })
        << needed.join(u' ').toStdString();
    EXPECT_TRUE(needed.filter(QStringLiteral("fontconfig")).isEmpty()) << needed.join(u' ').toStdString();
}

} // namespace
