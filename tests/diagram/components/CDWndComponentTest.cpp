#include "diagram/components/CDWndComponent.h"
#include "diagram/components/CDControlComponent.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using componenttest::SinkTestModel;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;

// A bare component record (schema 2, id 0, empty bounds, no transform, values or
// children, nothing attached) followed by the window part: schema 1 and the rectangle.
const QByteArray kBareComponent = Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
const QByteArray kWindowPart = Ints({ 1, 10, 20, 110, 45 });

TEST(CDWndComponentTest, RecordsWriteTheBaseFirstAndKindsLeaveTheControlIdOut)
{
    struct Case
    {
        const char* name;
        QByteArray record;
        int controlId; // 0: not a control
    };
    const Case cases[] = {
        { "window", ClassTag("CDWndComponent", 1) + kBareComponent + kWindowPart, 0 },
        { "control", ClassTag("CDControlComponent", 1) + kBareComponent + kWindowPart + Ints({ 1, 7 }), 7 },
        { "edit", ClassTag("CDEditComponent", 1) + kBareComponent + kWindowPart + Ints({ 1 }), 1 },
        { "button", ClassTag("CDButtonComponent", 1) + kBareComponent + kWindowPart + Ints({ 1 }), 1 },
        { "rich edit", ClassTag("CDRichEditComponent", 1) + kBareComponent + kWindowPart + Ints({ 1 }), 1 },
        { "list box", ClassTag("CDListBoxComponent", 1) + kBareComponent + kWindowPart + Ints({ 1 }), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> read = LoadComponent(c.record);
        auto* window = dynamic_cast<CDWndComponent*>(read.Get());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetWindowRect(), (Rect { 10, 20, 110, 45 }));
        if (c.controlId != 0) {
            EXPECT_EQ(dynamic_cast<CDControlComponent*>(window)->GetControlId(), c.controlId);
        }
        componenttest::RemoveAllValues(*window);
        EXPECT_EQ(diagramtest::Store(*window).toHex(), c.record.toHex());
        const auto load = componenttest::ReadAndUse;
        EXPECT_GE(diagramtest::FuzzRecord(c.record, load, componenttest::kUseRounds), c.record.size());
    }
    // Fewer than the rectangle's 16 bytes.
    EXPECT_THROW(LoadComponent(ClassTag("CDWndComponent", 1) + kBareComponent + Ints({ 1, 10, 20, 110 })),
        platform::ArchiveException);
}

TEST(CDWndComponentTest, NewComponentsCarryTheirDefaults)
{
    struct Case
    {
        const char* name;
        SmartPtr<CDWndComponent> component;
        const char* text; // null: no Text value
    };
    const Case cases[] = {
        { "window", SmartPtr<CDWndComponent>(new CDWndComponent), nullptr },
        { "edit", SmartPtr<CDWndComponent>(new CDEditComponent), "Edit" },
        { "button", SmartPtr<CDWndComponent>(new CDButtonComponent), "Button" },
        { "rich edit", SmartPtr<CDWndComponent>(new CDRichEditComponent), nullptr },
        { "list box", SmartPtr<CDWndComponent>(new CDListBoxComponent), nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int value = 0;
        EXPECT_TRUE(c.component->GetIntValue(PROP_TABSTOP, &value));
        EXPECT_EQ(value, 1);
        EXPECT_TRUE(c.component->GetIntValue(PROP_TABINDEX, &value));
        EXPECT_EQ(value, -1);
        EXPECT_TRUE(c.component->GetIntValue(PROP_HIDDEN, &value));
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(c.component->HasValue(PROP_LINE));
        QString text;
        EXPECT_EQ(c.component->GetStringValue(PROP_TEXT, &text), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(text, QString::fromLatin1(c.text));
        }
        EXPECT_TRUE(c.component->IsClosed());
        // Without a parent window nothing is made.
        EXPECT_FALSE(c.component->CreateComponentWindow(nullptr));
        EXPECT_TRUE(c.component->DestroyComponentWindow());
        const std::vector<int> ids = diagramtest::DescriptorIds(*c.component);
        for (const int id : { PROP_LINE, PROP_TABSTOP, PROP_HIDDEN, PROP_TABINDEX, PROP_EDIT })
            EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
}

TEST(CDWndComponentTest, RegionIsTheWindowRectangleThroughTheTransform)
{
    SmartPtr<CDWndComponent> window(new CDButtonComponent);
    EXPECT_TRUE(window->SetWindowRect({ 10, 20, 110, 45 }));
    EXPECT_EQ(window->GetTypeName(), "Window");
    EXPECT_EQ(window->GetRegionBounds().left, 10);
    EXPECT_EQ(window->GetRegionBounds().top, 20);
    window->Translate(5, -5);
    CDRgn copy;
    window->GetRegionCopy(&copy);
    EXPECT_EQ(copy.GetBounds().left, 15);
    EXPECT_EQ(copy.GetBounds().top, 15);
    EXPECT_EQ(window->GetRegionBounds().left, 15);

    // A clone keeps the rectangle but gets no window and the first control id.
    const SmartPtr<CDComponent> clone(window->Clone());
    auto* button = dynamic_cast<CDButtonComponent*>(clone.Get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetWindowRect(), (Rect { 10, 20, 110, 45 }));
    EXPECT_EQ(button->GetWindow(), nullptr);
    EXPECT_EQ(button->GetControlId(), 1);
}

TEST(CDWndComponentTest, WithoutAWindowTheBoundsAreDrawnAsARectangle)
{
    SmartPtr<CDWndComponent> window(new CDEditComponent);
    window->SetWindowRect({ 10, 10, 40, 30 });
    window->SetIntValue(PROP_LINE_STYLE, 1);
    window->SetDWordValue(PROP_LINE_COLOR, 0xFF0000); // COLORREF blue
    QImage image = testsupport::ImageAt96Dpi(50, 40);
    {
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        window->Draw(&context);
    }
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
}

TEST(CDWndComponentTest, ComponentsRegisteredByTheModelGetConsecutiveTabIndexes)
{
    const SmartPtr<SinkTestModel> model(new SinkTestModel);
    auto* first = new CDEditComponent;
    auto* second = new CDButtonComponent;
    model->AppendChild(first);
    model->AppendChild(second);
    int n = -1;
    int next = -1;
    first->GetIntValue(PROP_TABINDEX, &n);
    second->GetIntValue(PROP_TABINDEX, &next);
    EXPECT_GE(n, 0);
    EXPECT_EQ(next, n + 1);
    // The sink facet is the component's own, with its one count.
    void* facet = nullptr;
    EXPECT_TRUE(first->QueryGuid(IID_IPropertyNotifySink, &facet));
    EXPECT_EQ(static_cast<IPropertyNotifySink*>(facet)->OnRequestEdit(PROP_TEXT), IPropertyNotifySink::S_OK);
}

} // namespace
