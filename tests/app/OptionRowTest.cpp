#include "app/settings/CAppProp.h"

#include "app/options/CShadowProp.h"
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CColorProp.h"
#include "app/settings/CPopupEditProp.h"
#include "app/settings/CPropsProvider.h"
#include "app/settings/IPropListView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using platform::kit::ItemAction;
using platform::kit::ValueButton;

struct OptionDeleter
{
    void operator()(CAppProp* option) const { option->Release(); }
};
using OptionPtr = std::unique_ptr<CAppProp, OptionDeleter>;

// A list that only places the button and counts what the option asks of it.
class FakeList : public IPropListView
{
public:
    void AddProperty(CAppProp* option) override { option->Release(); }
    void RedrawProperty(CAppProp*) override { ++redraws; }
    void AdjustLayout() override { }
    bool HasWindow() const override { return true; }
    void RedrawWindow() override { }
    void OnPropertyChanged(CAppProp*) override { ++changes; }
    bool IsEditing(const CAppProp*) const override { return false; }
    void EndEditItem() override { }
    void EditItem(CAppProp*) override { }
    QRect GetButtonScreenRect(const CAppProp*) const override { return { 100, 50, 20, 20 }; }
    int GetValueColumnScreenLeft() const override { return 40; }
    void TakeFocus() override { ++focusTaken; }

    int redraws = 0;
    int changes = 0;
    int focusTaken = 0;
};

struct RowCase
{
    const char* name;
    std::function<CAppProp*()> make;
    ValueButton button;
    bool inPlaceEditor;
    ItemAction space;
    ItemAction doubleClick;
};

TEST(OptionRowTest, EachKindHasItsButtonEditorAndKeys)
{
    const RowCase cases[] = {
        { "boolean", [] { return new CBoolProp(nullptr, "Switch", 1, true); }, ValueButton::CheckBox, false,
            ItemAction::ClickButton, ItemAction::ClickButton },
        { "popup-edited", [] { return new CPopupEditProp(nullptr, "Hot Key", 2); }, ValueButton::DropDown, false,
            ItemAction::ClickButton, ItemAction::ClickButton },
        { "dialog-edited", [] { return new CShadowProp(nullptr, "Shadow Format", 4510); }, ValueButton::Ellipsis, false,
            ItemAction::ClickButton, ItemAction::ClickButton },
        { "text", [] { return new CAppProp(nullptr, "Caption", 3, PropValue::fromText("a")); }, ValueButton::None, true,
            ItemAction::None, ItemAction::None },
        { "number", [] { return new CAppProp(nullptr, "Delay", 4, PropValue::fromI4(5)); }, ValueButton::None, true,
            ItemAction::None, ItemAction::None },
        { "group", [] { return new CAppPropGroup(nullptr, "Image", 5); }, ValueButton::None, false, ItemAction::None,
            ItemAction::None },
        { "neither typed nor chosen: edited by its button",
            [] {
                auto* option = new CAppProp(nullptr, "Shadow", 6, PropValue::fromText({}));
                option->AllowEdit(false);
                return option;
            },
            ValueButton::DropDown, false, ItemAction::ClickButton, ItemAction::ClickButton },
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        OptionPtr option(c.make());
        EXPECT_EQ(option->GetValueButton(), c.button);
        EXPECT_EQ(option->HasInPlaceEditor(), c.inPlaceEditor);
        EXPECT_EQ(option->OnKeyPress(' '), c.space);
        EXPECT_EQ(option->OnKeyPress('a'), ItemAction::None);
        EXPECT_EQ(option->OnDblClkValue(), c.doubleClick);
        EXPECT_EQ(option->GetValueCursor() == Qt::IBeamCursor, c.inPlaceEditor);
    }
}

TEST(OptionRowTest, DoubleClickOnAChoiceStepsToTheNextAndWrapsRound)
{
    FakeList list;
    OptionPtr option(new CAppProp(nullptr, "Format", 1, PropValue::fromText("PNG")));
    option->AddOption("BMP");
    option->AddOption("PNG");
    option->SetPropList(&list);
    EXPECT_EQ(option->OnDblClkValue(), ItemAction::Handled);
    EXPECT_EQ(option->FormatValue(), "BMP") << "after the last choice comes the first";
    EXPECT_EQ(option->OnDblClkValue(), ItemAction::Handled);
    EXPECT_EQ(option->FormatValue(), "PNG");
    EXPECT_EQ(list.changes, 2) << "each step is a change the list hears of";
    option->SetPropList(nullptr);
}

TEST(OptionRowTest, PopupAnchorSpansFromTheButtonToTheValueColumn)
{
    FakeList list;
    OptionPtr option(new CPopupEditProp(nullptr, "Hot Key", 1));
    option->SetPropList(&list);
    // The button covers x 100..119, y 50..69; the value column starts at x 40.
    const QRect keyboard = option->GetPopupAnchor({ -1, -1 });
    EXPECT_TRUE(option->IsButtonPressed());
    EXPECT_EQ(list.redraws, 1);
    EXPECT_EQ((std::array { keyboard.left(), keyboard.top(), keyboard.right(), keyboard.bottom() }),
        (std::array { 41, 49, 121, 71 }));
    const QRect mouse = option->GetPopupAnchor({ 110, 60 });
    EXPECT_EQ(
        (std::array { mouse.left(), mouse.top(), mouse.right(), mouse.bottom() }), (std::array { 121, 49, 41, 71 }))
        << "left beyond right: the popup aligns its right edge";

    option->EndPopupEdit(nullptr);
    EXPECT_FALSE(option->IsButtonPressed());
    EXPECT_EQ(list.focusTaken, 1);
    option->SetPropList(nullptr);
}

TEST(OptionRowTest, DrawingLeavesThePainterAsItWas)
{
    QImage image(200, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    platform::kit::PropertyPaint paint;
    paint.painter = &painter;
    paint.textColor = Qt::black;
    paint.rowHeight = 20;
    OptionPtr option(new CBoolProp(nullptr, "Switch", 1, true));
    option->DrawName(paint, { 0, 0, 100, 20 });
    option->DrawCheckBox(paint, { 104, 1, 19, 19 }, 1);
    option->DrawEllipsisButton(paint, { 180, 0, 20, 20 });
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_FALSE(paint.nameCut);
    option->DrawName(paint, { 0, 0, 10, 20 });
    EXPECT_TRUE(paint.nameCut);
}

TEST(OptionRowTest, AnAlphaOnlyChangeMarksTheColourChangedButKeepsItsColorRef)
{
    CPropsProvider provider;
    auto* colour = new CColorProp(&provider, "Tint", 1, { 1.0, 0.5, 0.0, 1.0 });
    ASSERT_TRUE(provider.AddProp(colour));
    EXPECT_EQ(colour->GetColorRef(), 0x7FFFu);
    colour->SetColor({ 1.0, 0.5, 0.0, 0.25 });
    EXPECT_TRUE(colour->IsModified());
    EXPECT_EQ(colour->GetColorRef(), 0x7FFFu);
}

} // namespace
