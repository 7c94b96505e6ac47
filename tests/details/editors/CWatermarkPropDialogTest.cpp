#include "details/editors/CWatermarkPropDialog.h"

#include "app/settings/KitXml.h"
#include "capture/printing/CDMeasure.h"
#include "details/editors/CWatermarkPreviewCtrl.h"
#include "details/editors/ImageOptionEditors.h"
#include "platform/kit/ColorButton.h"
#include "tests/details/editors/EditorFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CThemedFontComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using editortest::FakeList;

// A shown dialog on `format`, as the option's button opens it.
struct OpenWatermarkDialog
{
    explicit OpenWatermarkDialog(WatermarkFormat& format)
        : option(new CWatermarkProp(nullptr, QStringLiteral("Watermark Format")))
        , hold(option)
        , dialog(format, *option)
    {
        dialog.show();
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return dialog.isVisible(); }));
    }

    void ok() { dialog.findChild<QPushButton*>(QStringLiteral("control1"))->click(); }

    CWatermarkProp* option;
    PropRef hold;
    CWatermarkPropDialog dialog;
};

WatermarkFormat freshFormat()
{
    auto* option = new CWatermarkProp(nullptr, QStringLiteral("Watermark Format"));
    const PropRef hold(option);
    return option->GetWatermarkFormat();
}

TEST(CWatermarkPropDialogTest, TrimmedNumbersAndLeadingNumbers)
{
    const std::pair<double, const char*> formatted[] = { { 12, "12" }, { 10.5, "10.50" }, { 0, "0" }, { 33.5, "33.50" },
        { -45, "-45" }, { 100, "100" }, { 11.001, "11" } };
    for (const auto& [number, text] : formatted)
        EXPECT_EQ(FormatTrimmedNumber(number), QString::fromLatin1(text)) << number;
    const std::pair<const char*, double> parsed[] = { { "33.5", 33.5 }, { "abc", 0.0 }, { "", 0.0 }, { " 12pt", 12.0 },
        { "-90", -90.0 }, { ".5", 0.5 }, { "1e2", 100.0 }, { "nan", 0.0 }, { "12,5", 12.0 } };
    for (const auto& [text, number] : parsed)
        EXPECT_DOUBLE_EQ(ParseLeadingNumber(QString::fromLatin1(text)), number) << text;
}

TEST(CWatermarkPropDialogTest, PixelHeightOpensInPointsAndReturnsInPixels)
{
    ASSERT_EQ(ScreenPixelsPerInch().height(), 96) << "the test screen is at 96 pixels per inch";
    WatermarkFormat format = freshFormat();
    format.textFormat.size = -16;
    OpenWatermarkDialog open(format);
    EXPECT_EQ(open.dialog.SizeCombo()->currentText(), QStringLiteral("12"));
    EXPECT_EQ(open.dialog.SizeCombo()->currentIndex(), open.dialog.SizeCombo()->findText(QStringLiteral("12")));
    EXPECT_DOUBLE_EQ(open.dialog.PreviewFormat().size, -16.0);
    open.ok();
    EXPECT_DOUBLE_EQ(format.textFormat.size, -16.0);

    // Twenty points typed over it are 96 × 20 / 72 pixels.
    OpenWatermarkDialog again(format);
    again.dialog.SizeCombo()->setEditText(QStringLiteral("20"));
    EXPECT_NEAR(again.dialog.PreviewFormat().size, -26.6667, 1e-4);
}

TEST(CWatermarkPropDialogTest, TypedAngleRotatesThePreviewAndLettersGiveNone)
{
    WatermarkFormat format = freshFormat();
    OpenWatermarkDialog open(format);
    EXPECT_EQ(open.dialog.AngleCombo()->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(open.dialog.PreviewFormat().rotated);
    const QImage upright = open.dialog.Preview()->grab().toImage();

    open.dialog.AngleCombo()->setEditText(QStringLiteral("33.5"));
    EXPECT_DOUBLE_EQ(open.dialog.PreviewFormat().angle, 33.5);
    EXPECT_TRUE(open.dialog.PreviewFormat().rotated);
    EXPECT_NE(open.dialog.Preview()->grab().toImage(), upright);

    open.dialog.AngleCombo()->setEditText(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(open.dialog.PreviewFormat().angle, 0.0);
    EXPECT_FALSE(open.dialog.PreviewFormat().rotated);
    EXPECT_EQ(open.dialog.Preview()->GetText(), QStringLiteral("AaBb CcDd"));
}

TEST(CWatermarkPropDialogTest, TypedSizeReopensTrimmed)
{
    WatermarkFormat format = freshFormat();
    format.textFormat.size = 14;
    {
        OpenWatermarkDialog open(format);
        open.dialog.SizeCombo()->setEditText(QStringLiteral("11.00"));
        open.ok();
    }
    EXPECT_DOUBLE_EQ(format.textFormat.size, 11.0);
    OpenWatermarkDialog again(format);
    EXPECT_EQ(again.dialog.SizeCombo()->currentText(), QStringLiteral("11"));
}

TEST(CWatermarkPropDialogTest, WeightsStylesAndAlignmentsMapBothWays)
{
    struct Case
    {
        int weight;
        int style;
        int horizontal;
        int vertical;
        int weightIndex;
        int styleIndex;
        int horizontalIndex;
        int verticalIndex;
        int storedWeight;
        int storedStyle;
    };
    // Alignment codes: 0 near, 1 far, 2 centre. Styles: 0 normal, 1 oblique, 2 italic.
    const Case cases[] = {
        { 700, 0, 2, 1, 1, 0, 1, 2, 700, 0 },
        { 600, 2, 0, 2, 0, 1, 0, 1, 400, 2 },
        { 900, 1, 1, 0, 1, 1, 2, 0, 700, 2 },
        { 400, 0, 0, 0, 0, 0, 0, 0, 400, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        WatermarkFormat format = freshFormat();
        format.textFormat.weight = c.weight;
        format.textFormat.style = c.style;
        format.textFormat.horizontalAlignment = c.horizontal;
        format.textFormat.verticalAlignment = c.vertical;
        OpenWatermarkDialog open(format);
        EXPECT_EQ(open.dialog.WeightCombo()->currentIndex(), c.weightIndex);
        EXPECT_EQ(open.dialog.WeightCombo()->currentText(),
            c.weightIndex ? QStringLiteral("Bold") : QStringLiteral("Normal"));
        EXPECT_EQ(open.dialog.StyleCombo()->currentIndex(), c.styleIndex);
        EXPECT_EQ(open.dialog.HorizontalCombo()->currentIndex(), c.horizontalIndex);
        EXPECT_EQ(open.dialog.VerticalCombo()->currentIndex(), c.verticalIndex);
        open.ok();
        EXPECT_EQ(format.textFormat.weight, c.storedWeight);
        EXPECT_EQ(format.textFormat.style, c.storedStyle);
        EXPECT_EQ(format.textFormat.horizontalAlignment, c.horizontal);
        EXPECT_EQ(format.textFormat.verticalAlignment, c.vertical);
    }
}

TEST(CWatermarkPropDialogTest, ControlsOpenFromTheFormatAndOkTakesThem)
{
    WatermarkFormat format = freshFormat();
    format.textFormat.family = QStringLiteral("Liberation Serif");
    format.textFormat.strikethrough = true;
    OpenWatermarkDialog open(format);
    CWatermarkPropDialog& dialog = open.dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Watermark Format"));
    EXPECT_TRUE(CThemedFontComboBox::DrawsNamesInOwnFace());
    EXPECT_EQ(dialog.TextEdit()->text(), QStringLiteral("Screen %m-%d-%y at %I.%M %p"));
    EXPECT_EQ(dialog.FontCombo()->currentText(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(dialog.OpacitySlider()->value(), 75);
    EXPECT_EQ(dialog.ColorButton()->GetColor(), std::optional<QColor>(QColor(0, 0, 255)));
    EXPECT_TRUE(dialog.UnderlineBox()->isChecked());
    EXPECT_TRUE(dialog.StrikethroughBox()->isChecked());
    EXPECT_TRUE(dialog.WordWrapBox()->isChecked());
    EXPECT_EQ(dialog.SizeCombo()->count(), 16);
    EXPECT_EQ(dialog.AngleCombo()->itemText(0), QStringLiteral("-180"));

    dialog.TextEdit()->setText(QStringLiteral("Taken %H"));
    dialog.OpacitySlider()->setValue(40);
    dialog.ColorButton()->SetColor(QColor(255, 0, 0));
    emit dialog.ColorButton()->colorPicked(QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(dialog.Preview()->GetBrush().opacity, 0.4);
    dialog.UnderlineBox()->click();
    open.ok();
    EXPECT_EQ(format.text, QStringLiteral("Taken %H"));
    EXPECT_EQ(format.brush.color, (platform::kit::Color { 1.0, 0.0, 0.0, 1.0 }));
    EXPECT_DOUBLE_EQ(format.brush.opacity, 0.4);
    EXPECT_FALSE(format.textFormat.underline);
    EXPECT_TRUE(format.textFormat.strikethrough);
    EXPECT_EQ(format.textFormat.family, QStringLiteral("Liberation Serif"));
}

TEST(CWatermarkPropDialogTest, SizeThatDrawsNothingIsRefusedAtOk)
{
    // Each size typed before OK, with the size stored, or 0 when OK must refuse it.
    const std::pair<const char*, double> sizes[] = { { "abc", 0 }, { "0", 0 }, { "0.4", 0 }, { "", 0 }, { "-12", 0 },
        { "12abc", 0 }, { "1", 1 }, { "11.5", 11.5 }, { " 36 ", 36 } };
    for (const auto& [typed, stored] : sizes) {
        SCOPED_TRACE(typed);
        WatermarkFormat format = freshFormat();
        const WatermarkFormat before = format;
        OpenWatermarkDialog open(format);
        open.dialog.TextEdit()->setText(QStringLiteral("changed"));
        open.dialog.SizeCombo()->setEditText(QString::fromLatin1(typed));
        const QStringList boxes = editortest::boxesShownBy([&] { open.ok(); });
        if (stored != 0) {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_FALSE(open.dialog.isVisible());
            EXPECT_DOUBLE_EQ(format.textFormat.size, stored);
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.first().contains(QStringLiteral("Please enter a size of at least 1.")))
            << boxes.first().toStdString();
        EXPECT_TRUE(open.dialog.isVisible()) << "the dialog stays open";
        EXPECT_EQ(format, before) << "nothing is taken";
    }
}

// Open, OK without touching anything, save the brush and load it: as often as the user
// likes, the opacity stays where it was set.
TEST(CWatermarkPropDialogTest, OpacityStaysThroughOpenOkSaveAndLoad)
{
    for (const int percent : { 0, 1, 13, 29, 57, 74, 75, 99, 100 }) {
        SCOPED_TRACE(percent);
        WatermarkFormat format = freshFormat();
        format.brush.opacity = percent / 100.0;
        QString firstStored;
        for (int round = 0; round < 3; ++round) {
            OpenWatermarkDialog open(format);
            EXPECT_EQ(open.dialog.OpacitySlider()->value(), percent) << "round " << round;
            open.ok();
            pugi::xml_document document;
            pugi::xml_node element = document.append_child("Brush");
            WriteBrushXml(element, format.brush);
            const QString stored = QString::fromUtf8(element.attribute("opacity").value());
            if (round == 0)
                firstStored = stored;
            EXPECT_EQ(stored, firstStored) << "round " << round;
            ReadBrushXml(element, format.brush);
        }
    }
}

TEST(CWatermarkPropDialogTest, OptionButtonKeepsTypeAndMarginsAndCancelChangesNothing)
{
    InstallImageOptionEditors();
    FakeList list;
    auto* option = new CWatermarkProp(nullptr, QStringLiteral("Watermark Format"));
    PropRef hold(option);
    WatermarkFormat start = option->GetWatermarkFormat();
    start.type = 3;
    option->SetWatermarkFormat(start);
    option->SetMargins(7);
    option->SetPropList(&list);

    // Every control changed, then Cancel.
    editortest::onDialog<CWatermarkPropDialog>([](CWatermarkPropDialog* dialog) {
        dialog->TextEdit()->setText(QStringLiteral("other"));
        dialog->FontCombo()->setCurrentIndex(dialog->FontCombo()->count() - 1);
        emit dialog->FontCombo()->activated(dialog->FontCombo()->count() - 1);
        dialog->SizeCombo()->setEditText(QStringLiteral("48"));
        dialog->StyleCombo()->setCurrentIndex(1);
        dialog->WeightCombo()->setCurrentIndex(0);
        dialog->HorizontalCombo()->setCurrentIndex(0);
        dialog->VerticalCombo()->setCurrentIndex(0);
        dialog->AngleCombo()->setEditText(QStringLiteral("90"));
        dialog->UnderlineBox()->click();
        dialog->StrikethroughBox()->click();
        dialog->WordWrapBox()->click();
        dialog->GridBox()->click();
        dialog->OpacitySlider()->setValue(10);
        dialog->ColorButton()->SetColor(QColor(Qt::green));
        emit dialog->ColorButton()->colorPicked(QColor(Qt::green));
        dialog->findChild<QPushButton*>(QStringLiteral("control2"))->click();
    });
    option->OnClickButton();
    EXPECT_EQ(option->GetWatermarkFormat(), start);
    EXPECT_TRUE(list.changed.empty());
    EXPECT_FALSE(list.redrawn.empty()) << "the row is drawn again, unpressed";

    editortest::onDialog<CWatermarkPropDialog>([](CWatermarkPropDialog* dialog) {
        dialog->WeightCombo()->setCurrentIndex(0);
        dialog->findChild<QPushButton*>(QStringLiteral("control1"))->click();
    });
    option->OnClickButton();
    const WatermarkFormat after = option->GetWatermarkFormat();
    EXPECT_EQ(after.textFormat.weight, 400);
    EXPECT_EQ(after.type, 3);
    EXPECT_EQ(option->GetMargins(), 7);
    EXPECT_EQ(after.text, start.text);
    EXPECT_EQ(list.changed, std::vector<quint32> { 4508 });
    option->SetPropList(nullptr);
}

} // namespace
