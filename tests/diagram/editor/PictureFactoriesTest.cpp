#include "tests/diagram/editor/EditorFixtures.h"

#include "diagram/components/CDImageComponent.h"
#include "diagram/components/CDImageEntry.h"
#include "diagram/components/CDMetafileComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/PropertyIds.h"

#include "capture/image/CGDib.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

using namespace Common;
using namespace editortest;

namespace {

// 189 x 113 pixels at 96 dpi: a frame of 5001 x 2990 hundredths of a millimetre.
const QByteArray kFiftyByThirty = R"(<svg xmlns="http://www.w3.org/2000/svg" width="189" height="113">
<rect width="100" height="50" fill="red"/></svg>)";

class EditorPlaceTest : public EditorTest
{
protected:
    // The component inside a made symbol.
    template <class T> T* Inner(const SmartPtr<CDComponent>& made)
    {
        auto* symbol = dynamic_cast<CDSymbolComponent*>(made.Get());
        if (symbol == nullptr || symbol->GetChildCount() != 1)
            return nullptr;
        return dynamic_cast<T*>(symbol->GetChild(0));
    }
};

TEST_F(EditorPlaceTest, ImageIsStoredAsArgb32InASymbol)
{
    QImage picture(6, 4, QImage::Format_RGB16);
    picture.fill(Qt::blue);
    const SmartPtr<CDComponent> made = editor->CreateImageComponent(CGDib(picture));
    auto* image = Inner<CDImageComponent>(made);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetImageEntry(), nullptr);
    const QImage& stored = image->GetImageEntry()->GetImage().GetBitmap();
    EXPECT_EQ(stored.format(), QImage::Format_ARGB32);
    EXPECT_EQ(stored.size(), QSize(6, 4));
    EXPECT_EQ(stored.pixel(2, 2), qRgb(0, 0, 255));

    EXPECT_FALSE(editor->CreateImageComponent(CGDib()));
}

TEST_F(EditorPlaceTest, MetafileTakesItsSizeInMillimetresAndNoLineOrFill)
{
    const SmartPtr<CDComponent> made = editor->CreateMetafileComponent(&kFiftyByThirty, {});
    auto* metafile = Inner<CDMetafileComponent>(made);
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(metafile->GetFrame(), QSize(5001, 2990));
    // At 96 dpi 50.01 mm are 189.01 units and 29.90 mm 113.008, truncated.
    EXPECT_EQ(metafile->GetBounds(), (Rect { 0, 0, 189, 113 }));
    EXPECT_EQ(made->GetTypeName(), metafile->GetTypeName());
    const auto* line = dynamic_cast<const CDLineProperties*>(metafile->FindProperty(PROP_LINE, false));
    const auto* fill = dynamic_cast<const CDFillProperties*>(metafile->FindProperty(PROP_FILL, false));
    ASSERT_TRUE(line != nullptr && fill != nullptr);
    EXPECT_EQ(line->GetLineStyle(), 0);
    EXPECT_EQ(fill->GetFillStyle(), 0);
}

TEST_F(EditorPlaceTest, MetafileComesFromAnSvgFileButNeverFromOtherBytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString svgPath = folder.filePath("picture.svg");
    QFile svgFile(svgPath);
    ASSERT_TRUE(svgFile.open(QIODevice::WriteOnly));
    svgFile.write(kFiftyByThirty);
    svgFile.close();
    const SmartPtr<CDComponent> made = editor->CreateMetafileComponent(nullptr, svgPath);
    auto* fromFile = Inner<CDMetafileComponent>(made);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->GetBounds(), (Rect { 0, 0, 189, 113 }));

    // An enhanced metafile's header record, and a missing file, make nothing.
    const QByteArray emf = QByteArray::fromHex("0100000084000000") + QByteArray(124, '\0');
    EXPECT_FALSE(editor->CreateMetafileComponent(&emf, {}));
    EXPECT_FALSE(editor->CreateMetafileComponent(nullptr, folder.filePath("missing.svg")));
}

} // namespace
