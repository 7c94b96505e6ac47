#include "capture/image/CGDib.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using Common::CGDib;

namespace {

CGDib TwoByTwo()
{
    CGDib image;
    EXPECT_TRUE(image.Create(2, 2));
    QImage pixels(2, 2, QImage::Format_ARGB32);
    pixels.setPixel(0, 0, 0xFFFF0000);
    pixels.setPixel(1, 0, 0x8000FF00);
    pixels.setPixel(0, 1, 0x000000FF);
    pixels.setPixel(1, 1, 0xFFFFFFFF);
    EXPECT_TRUE(image.SetBitmap(pixels));
    return image;
}

} // namespace

TEST(CGDibFilesTest, ArchivedImageComesBackWithTheSamePixels)
{
    const CGDib original = TwoByTwo();
    QByteArray buffer;
    platform::Archive out(&buffer, platform::Archive::Mode::Store);
    out.WriteObject(&original);

    platform::Archive in(buffer);
    std::unique_ptr<platform::Serializable> object(in.ReadObject(&CGDib::s_runtimeClass));
    auto* copy = dynamic_cast<CGDib*>(object.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBitmap().format(), QImage::Format_ARGB32);
    EXPECT_EQ(copy->GetPixelChecksum(), original.GetPixelChecksum());
}

TEST(CGDibFilesTest, SavedFileKeepsAlphaAndFailureKeepsTheImage)
{
    QTemporaryDir folder;
    CGDib image = TwoByTwo();
    const QString path = folder.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(image.SaveToFile(path, capture::ImageFormat::PNG, false, 0));
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(back.pixel(1, 0), 0x8000FF00u);

    // A format the save command refuses fails before anything is written.
    const QString refused = folder.filePath(QStringLiteral("shot.emf"));
    EXPECT_FALSE(image.SaveToFile(refused, capture::ImageFormat::EMF, false, 0));
    EXPECT_FALSE(QFile::exists(refused));
    EXPECT_TRUE(image.IsValid());
}
