#include "details/editors/CShadowDialog.h"

#include "app/options/CShadowProp.h"
#include "capture/image/CGDib.h"
#include "details/editors/CShadowPreviewCtrl.h"
#include "details/editors/ImageOptionEditors.h"
#include "platform/kit/ColorButton.h"
#include "tests/details/editors/EditorFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

using editortest::FakeList;

constexpr ShadowParams kDefaultShadow { 0, 50, 100, 16, 16, 0, 0 };

// A shown dialog on `params`, as the option's button opens it.
struct OpenShadowDialog
{
    explicit OpenShadowDialog(ShadowParams& params)
        : option(new CShadowProp(nullptr, QStringLiteral("Shadow Format"), 4510))
        , hold(option)
        , dialog(params, *option)
    {
        dialog.show();
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return dialog.isVisible(); }));
    }

    CShadowProp* option;
    PropRef hold;
    CShadowDialog dialog;
};

QString presetName(const CShadowDialog& dialog)
{
    return dialog.Presets()->currentIndex() < 0 ? QString() : dialog.Presets()->currentText();
}

TEST(CShadowDialogTest, OpensOnThePresetThatMatchesAndFollowsTheSliders)
{
    ShadowParams params = kDefaultShadow;
    OpenShadowDialog open(params);
    CShadowDialog& dialog = open.dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shadow Format"));
    EXPECT_EQ(presetName(dialog), QStringLiteral("Center"));
    ASSERT_EQ(dialog.Presets()->count(), 9);
    EXPECT_EQ(dialog.Presets()->itemText(0), QStringLiteral("Diagonal Bottom Right"));
    EXPECT_EQ(dialog.Presets()->itemText(8), QStringLiteral("Diagonal Top Left"));

    // Off the preset by one step clears the selection; back on it selects it again.
    dialog.SliderOf(CShadowDialog::Blur)->setValue(17);
    EXPECT_EQ(dialog.Presets()->currentIndex(), -1);
    dialog.SliderOf(CShadowDialog::Blur)->setValue(16);
    EXPECT_EQ(presetName(dialog), QStringLiteral("Center"));
    dialog.SliderOf(CShadowDialog::Angle)->setValue(45);
    dialog.SliderOf(CShadowDialog::Enlarge)->setValue(0);
    dialog.SliderOf(CShadowDialog::Blur)->setValue(10);
    EXPECT_EQ(dialog.Presets()->currentIndex(), -1) << "distance is still 0";
    dialog.SliderOf(CShadowDialog::Distance)->setValue(8);
    EXPECT_EQ(presetName(dialog), QStringLiteral("Diagonal Bottom Right"));

    // A colour other than black matches no preset.
    dialog.ColorButton()->SetColor(QColor(Qt::red));
    emit dialog.ColorButton()->colorPicked(Qt::red);
    EXPECT_EQ(dialog.Presets()->currentIndex(), -1);
}

TEST(CShadowDialogTest, ValueLabelsAndSliderRanges)
{
    ShadowParams params { 0, 50, 100, -7, 16, 45, 3 };
    OpenShadowDialog open(params);
    CShadowDialog& dialog = open.dialog;
    EXPECT_EQ(dialog.ValueLabel(CShadowDialog::Opacity)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(dialog.ValueLabel(CShadowDialog::Blur)->text(), QStringLiteral("16 px"));
    EXPECT_EQ(dialog.ValueLabel(CShadowDialog::Angle)->text(), QString::fromUtf8("45 °"));
    EXPECT_EQ(dialog.ValueLabel(CShadowDialog::Enlarge)->text(), QStringLiteral("-7 px"));
    EXPECT_EQ(dialog.ValueLabel(CShadowDialog::Distance)->text(), QStringLiteral("3 px"));
    dialog.SliderOf(CShadowDialog::Opacity)->setValue(73);
    EXPECT_EQ(dialog.ValueLabel(CShadowDialog::Opacity)->text(), QStringLiteral("73 %"));

    const struct
    {
        CShadowDialog::Slider slider;
        int minimum;
        int maximum;
    } ranges[]
        = { { CShadowDialog::Opacity, 0, 100 }, { CShadowDialog::Size, 0, 200 }, { CShadowDialog::Enlarge, -100, 100 },
              { CShadowDialog::Blur, 0, 100 }, { CShadowDialog::Angle, 0, 360 }, { CShadowDialog::Distance, 0, 100 } };
    for (const auto& range : ranges) {
        EXPECT_EQ(dialog.SliderOf(range.slider)->minimum(), range.minimum);
        EXPECT_EQ(dialog.SliderOf(range.slider)->maximum(), range.maximum);
    }
    EXPECT_FALSE(dialog.SliderOf(CShadowDialog::Size)->isVisible());
    EXPECT_FALSE(dialog.ValueLabel(CShadowDialog::Size)->isVisible());
    EXPECT_TRUE(dialog.SliderOf(CShadowDialog::Blur)->isVisible());
    EXPECT_EQ(dialog.ColorButton()->GetColumnsNumber(), 14);
    EXPECT_EQ(dialog.ColorButton()->GetOtherButtonText(), QStringLiteral("More colors..."));
}

TEST(CShadowDialogTest, HiddenSizePassesThroughAndPresetsSetIt)
{
    ShadowParams params { 0x0000FF, 30, 150, 5, 6, 7, 9 };
    {
        OpenShadowDialog open(params);
        open.dialog.SliderOf(CShadowDialog::Distance)->setValue(20);
        open.dialog.findChild<QPushButton*>(QStringLiteral("control1"))->click();
        EXPECT_EQ(open.dialog.result(), 1);
    }
    EXPECT_EQ(params, (ShadowParams { 0x0000FF, 30, 150, 5, 6, 7, 20 })) << "colour and size kept, distance taken";

    {
        OpenShadowDialog open(params);
        emit open.dialog.Presets()->activated(1);
        EXPECT_EQ(presetName(open.dialog), QStringLiteral("Bottom"));
        open.dialog.findChild<QPushButton*>(QStringLiteral("control1"))->click();
    }
    EXPECT_EQ(params, (ShadowParams { 0, 50, 100, 0, 10, 90, 8 }));
}

TEST(CShadowDialogTest, PreviewIsTheSampleWithTheCaptureDropShadow)
{
    ShadowParams params { 0x00FF0000, 80, 100, 4, 6, 135, 10 };
    OpenShadowDialog open(params);
    const CShadowPreviewCtrl* preview = open.dialog.Preview();
    EXPECT_EQ(preview->GetParams(), params);

    Common::CGDib expected;
    ASSERT_TRUE(expected.LoadSampleImage());
    const QSize sample = expected.GetBitmap().size();
    ASSERT_TRUE(expected.ApplyDropShadow(nullptr, nullptr, QColor(0, 0, 255), 80, 100, 4, 6, 135, 10));
    ASSERT_TRUE(preview->GetRendered().IsValid());
    EXPECT_GT(preview->GetRendered().GetBitmap().width(), sample.width());
    EXPECT_EQ(preview->GetRendered().GetBitmap(), expected.GetBitmap());

    // The grid box shows the checkerboard behind the picture.
    open.dialog.GridBox()->click();
    EXPECT_TRUE(preview->GetGrid());
    const QImage shown = const_cast<CShadowPreviewCtrl*>(preview)->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(204, 204, 204));
    EXPECT_EQ(QColor(shown.pixel(5, 1)), QColor(Qt::white));
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(204, 204, 204));
}

TEST(CShadowDialogTest, OptionButtonTakesOkAndCancelUndoesAPreset)
{
    InstallImageOptionEditors();
    FakeList list;
    auto* option = new CShadowProp(nullptr, QStringLiteral("Shadow Format"), 4510);
    PropRef hold(option);
    option->InitShadowParams(kDefaultShadow);
    option->SetPropList(&list);

    editortest::onDialog<CShadowDialog>([](CShadowDialog* dialog) {
        emit dialog->Presets()->activated(0);
        dialog->findChild<QPushButton*>(QStringLiteral("control2"))->click();
    });
    EXPECT_FALSE(option->EditWithDialog());
    EXPECT_EQ(option->GetShadowParams(), kDefaultShadow);
    EXPECT_TRUE(list.changed.empty());
    EXPECT_FALSE(list.redrawn.empty()) << "the row is drawn again, unpressed";

    editortest::onDialog<CShadowDialog>([](CShadowDialog* dialog) {
        emit dialog->Presets()->activated(7);
        dialog->findChild<QPushButton*>(QStringLiteral("control1"))->click();
    });
    option->OnClickButton();
    EXPECT_EQ(option->GetShadowParams(), (ShadowParams { 0, 50, 100, 0, 10, 270, 8 }));
    EXPECT_EQ(list.changed, std::vector<quint32> { 4510 });
    EXPECT_EQ(option->FormatValue(), QStringLiteral("Distance: 8, angle: 270, blur: 10"));

    // OK without a change tells nobody.
    editortest::onDialog<CShadowDialog>(
        [](CShadowDialog* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("control1"))->click(); });
    EXPECT_FALSE(option->EditWithDialog());
    EXPECT_EQ(list.changed.size(), 1u);
    option->SetPropList(nullptr);
}

} // namespace
