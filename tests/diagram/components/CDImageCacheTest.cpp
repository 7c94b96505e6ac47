#include "diagram/components/CDImageCache.h"

#include "capture/image/CGDib.h"

#include "platform/Archive.h"

#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using platform::Archive;

QImage Pixels(std::initializer_list<QRgb> pixels)
{
    QImage image(int(pixels.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (const QRgb pixel : pixels)
        image.setPixel(x++, 0, pixel);
    return image;
}

Common::CGDib Dib(const QImage& image)
{
    Common::CGDib dib;
    dib.SetBitmap(image);
    return dib;
}

quint32 Checksum(const QImage& image)
{
    return Dib(image).GetPixelChecksum();
}

// Another image of the same size with the same pixel checksum: CRC-32 is affine over
// GF(2), so the 32 bits of the last pixel can be chosen to undo a change of the first.
QImage SameChecksumOtherPixels(const QImage& image)
{
    QImage other = image.copy();
    auto* pixels = reinterpret_cast<quint32*>(other.scanLine(0));
    pixels[0] ^= 0x00FF00FFu;
    quint32& last = pixels[other.width() - 1];
    const auto checksumWith = [&](quint32 word) {
        last = word;
        return Checksum(other);
    };
    const quint32 base = checksumWith(0);
    // A basis of the checksum changes the last pixel's bits make, each with the bits used.
    struct Row
    {
        quint32 change = 0;
        quint32 bits = 0;
    };
    std::array<std::optional<Row>, 32> pivot;
    for (int bit = 0; bit < 32; ++bit) {
        Row row { checksumWith(1u << bit) ^ base, 1u << bit };
        for (int k = 31; k >= 0 && row.change != 0; --k) {
            if (!((row.change >> k) & 1))
                continue;
            if (!pivot[size_t(k)]) {
                pivot[size_t(k)] = row;
                break;
            }
            row.change ^= pivot[size_t(k)]->change;
            row.bits ^= pivot[size_t(k)]->bits;
        }
    }
    quint32 wanted = Checksum(image) ^ base;
    quint32 bits = 0;
    for (int k = 31; k >= 0; --k) {
        if ((wanted >> k) & 1) {
            EXPECT_TRUE(pivot[size_t(k)].has_value());
            wanted ^= pivot[size_t(k)]->change;
            bits ^= pivot[size_t(k)]->bits;
        }
    }
    checksumWith(bits);
    return other;
}

QByteArray EntryRecord(quint32 key, const QString& name, const QImage& image)
{
    QByteArray bytes;
    Archive archive(&bytes, Archive::Mode::Store);
    archive << key << name;
    Dib(image).Serialize(archive);
    return bytes;
}

SmartPtr<CDImageEntry> Load(const QByteArray& record)
{
    Archive archive(record);
    return CDImageCache::LoadImage(archive);
}

bool IsListed(const CDImageEntry* entry)
{
    const auto& entries = CDImageCache::GetEntries();
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

class CDImageCacheTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Every test lets go of its entries, so a purge leaves the list empty.
        CDImageCache::Purge();
        EXPECT_TRUE(CDImageCache::GetEntries().empty());
    }

    const QImage m_image = Pixels({ 0xFF102030, 0x80405060, 0x00000000, 0xFFFFFFFF });
};

TEST_F(CDImageCacheTest, EqualKeyedBitmapsShareOneEntryAndUnkeyedOnesNever)
{
    const Common::CGDib first = Dib(m_image);
    const Common::CGDib second = Dib(m_image.copy());
    const SmartPtr<CDImageEntry> a = CDImageCache::AddImage(&first, true);
    const SmartPtr<CDImageEntry> b = CDImageCache::AddImage(&second, true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(a->GetRefCount(), 3); // both holders and the list
    EXPECT_EQ(a->GetKey(), Checksum(m_image));
    EXPECT_EQ(CDImageCache::GetEntries().size(), 1U);

    const SmartPtr<CDImageEntry> c = CDImageCache::AddImage(&first, false);
    const SmartPtr<CDImageEntry> d = CDImageCache::AddImage(&first, false);
    ASSERT_TRUE(c);
    ASSERT_TRUE(d);
    EXPECT_NE(c.Get(), d.Get());
    EXPECT_NE(c.Get(), a.Get());
    EXPECT_EQ(c->GetKey(), 0U);
    EXPECT_EQ(c->GetRefCount(), 1);
    EXPECT_FALSE(IsListed(c.Get()));
    EXPECT_FALSE(IsListed(d.Get()));
    EXPECT_EQ(CDImageCache::GetEntries().size(), 1U);
}

TEST_F(CDImageCacheTest, EntryNobodyHoldsStaysListedUntilThePurge)
{
    const Common::CGDib image = Dib(m_image);
    SmartPtr<CDImageEntry> a = CDImageCache::AddImage(&image, true);
    SmartPtr<CDImageEntry> b = CDImageCache::AddImage(&image, true);
    const CDImageEntry* entry = a.Get();
    a.Release();
    b.Release();
    ASSERT_TRUE(IsListed(entry));
    EXPECT_EQ(entry->GetRefCount(), 1);

    // A purge keeps what others still hold.
    const Common::CGDib other = Dib(Pixels({ 1, 2 }));
    const SmartPtr<CDImageEntry> held = CDImageCache::AddImage(&other, true);
    CDImageCache::Purge();
    EXPECT_FALSE(IsListed(entry));
    EXPECT_TRUE(IsListed(held.Get()));
    EXPECT_EQ(held->GetRefCount(), 2);
}

TEST_F(CDImageCacheTest, EqualKeyOrNameWithOtherPixelsStaysApart)
{
    const QImage twin = SameChecksumOtherPixels(m_image);
    ASSERT_NE(twin, m_image);
    ASSERT_EQ(Checksum(twin), Checksum(m_image));
    const Common::CGDib original = Dib(m_image);
    const Common::CGDib impostor = Dib(twin);
    const SmartPtr<CDImageEntry> a = CDImageCache::AddImage(&original, true);
    const SmartPtr<CDImageEntry> b = CDImageCache::AddImage(&impostor, true);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(b->GetImage().GetBitmap(), twin);
    EXPECT_EQ(CDImageCache::FindEntry(*b), b.Get());

    // Records from outside: the same name (or a key copied from a listed image) never
    // stands for the same pixels.
    const SmartPtr<CDImageEntry> named = Load(EntryRecord(a->GetKey(), "shot", Pixels({ 7, 8 })));
    const SmartPtr<CDImageEntry> sameName = Load(EntryRecord(a->GetKey(), "shot", Pixels({ 9, 8 })));
    EXPECT_NE(named.Get(), a.Get());
    EXPECT_NE(named.Get(), sameName.Get());
    EXPECT_EQ(named->GetKey(), Checksum(Pixels({ 7, 8 })));
    EXPECT_EQ(named->GetName(), "shot");
    EXPECT_EQ(CDImageCache::GetEntries().size(), 4U);
}

TEST_F(CDImageCacheTest, ReadEntriesAreSharedByPixelsAndUnkeyedOnesStayTheirOwn)
{
    const QByteArray record = EntryRecord(1, "", m_image); // a stale key, computed again
    const SmartPtr<CDImageEntry> first = Load(record);
    const SmartPtr<CDImageEntry> second = Load(record);
    const Common::CGDib image = Dib(m_image);
    const SmartPtr<CDImageEntry> added = CDImageCache::AddImage(&image, true);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first.Get(), added.Get());
    EXPECT_EQ(first->GetKey(), Checksum(m_image));
    EXPECT_EQ(first->GetImage().GetBitmap(), m_image);

    const QByteArray unkeyed = EntryRecord(0, "screen", m_image);
    const SmartPtr<CDImageEntry> shot = Load(unkeyed);
    const SmartPtr<CDImageEntry> shotAgain = Load(unkeyed);
    EXPECT_NE(shot.Get(), shotAgain.Get());
    EXPECT_FALSE(IsListed(shot.Get()));
    EXPECT_EQ(shot->GetRefCount(), 1);
    EXPECT_EQ(CDImageCache::GetEntries().size(), 1U);
}

TEST_F(CDImageCacheTest, RecordIsKeyNameAndImage)
{
    // An image without rows has no checksum: its stored key does not make it keyed.
    const QByteArray stored = QByteArray::fromHex("D2040000"
                                                  "FFFEFF01 4E00"
                                                  "0300 01000000 00000000");
    const SmartPtr<CDImageEntry> empty = Load(stored);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetKey(), 0U);
    EXPECT_EQ(empty->GetName(), "N");
    EXPECT_FALSE(empty->GetImage().IsValid());
    EXPECT_FALSE(IsListed(empty.Get()));

    QByteArray written;
    Archive archive(&written, Archive::Mode::Store);
    empty->Serialize(archive);
    EXPECT_EQ(written.toHex(),
        QByteArray::fromHex("00000000"
                            "FFFEFF01 4E00"
                            "0300 01000000 00000000")
            .toHex());

    for (qsizetype length = 0; length < stored.size(); ++length)
        EXPECT_THROW(Load(stored.left(length)), platform::ArchiveException) << length;
}

TEST_F(CDImageCacheTest, NoImageGivesNoEntry)
{
    const Common::CGDib empty;
    EXPECT_FALSE(CDImageCache::AddImage(nullptr, true));
    EXPECT_FALSE(CDImageCache::AddImage(&empty, true));
    EXPECT_FALSE(CDImageCache::AddImage(&empty, false));
}

} // namespace
