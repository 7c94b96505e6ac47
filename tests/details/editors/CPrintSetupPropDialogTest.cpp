#include "details/editors/CPrintSetupPropDialog.h"

#include "capture/printing/CDMeasure.h"
#include "details/editors/ImageOptionEditors.h"
#include "details/editors/PrintPlacement.h"
#include "details/editors/SamplePageCtrl.h"
#include "tests/capture/PrintingFixture.h"
#include "tests/details/editors/EditorFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CAppMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using editortest::boxesShownBy;
using editortest::FakeList;

TEST(PrintPlacementTest, PlacesTheCaptureOnTheSamplePage)
{
    ASSERT_EQ(ScreenPixelsPerInch(), QSize(96, 96)) << "the test screen is at 96 pixels per inch";
    // Letter with half-inch margins prints 7.5 × 10 inches: 720 × 960 pixels on the screen.
    // A 1024 × 768 picture is then u = 1024 / 720 × 75 = 106.67 by v = 768 / 960 × 100 = 80
    // in a printable area of 75 × 100 pixels.
    PrintPlacement letter;
    letter.paper = QSize(8500, 11000);
    letter.margins = QMargins(500, 500, 500, 500);
    const QRect printable(10, 10, 75, 100);
    struct Case
    {
        const char* name;
        QSize sample;
        bool fit;
        int percent;
        bool hCenter;
        bool vCenter;
        QRect expected;
    };
    const Case cases[] = {
        // s = min(75 / 106, 100 / 80, 1): 106 × 80 shrinks to 75 × 56.6, rounded 57.
        { "fit shrinks a large picture", { 1024, 768 }, true, 100, true, true, { 10, 31, 75, 57 } },
        // 100 × 75 is 10.4 × 7.8 and is never enlarged.
        { "fit keeps a small picture", { 100, 75 }, true, 100, true, true, { 42, 56, 10, 7 } },
        { "no centring sits at the top left", { 100, 75 }, true, 100, false, false, { 10, 10, 10, 7 } },
        { "adjust 100", { 1024, 768 }, false, 100, true, true, { 10, 20, 106, 80 } },
        { "adjust 50 is half of 100", { 1024, 768 }, false, 50, true, true, { 21, 40, 53, 40 } },
        { "adjust 0 draws nothing", { 1024, 768 }, false, 0, true, true, {} },
        { "centring only where it fits", { 1024, 768 }, false, 100, true, false, { 10, 10, 106, 80 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintPlacement placement = letter;
        placement.sample = c.sample;
        placement.fitToPage = c.fit;
        placement.percent = c.percent;
        placement.hCenter = c.hCenter;
        placement.vCenter = c.vCenter;
        EXPECT_EQ(PlaceCaptureOnPage(placement, printable), c.expected);
    }

    // A4 in hundredths of a millimetre with 12.7 mm margins: 184.6 × 271.6 mm, 697.7 ×
    // 1026.5 pixels, rounded 698 × 1027; u = 293.4, v = 209.4 in 200 × 280.
    PrintPlacement a4;
    a4.paper = QSize(21000, 29700);
    a4.margins = QMargins(1270, 1270, 1270, 1270);
    a4.thousandthsOfInch = false;
    EXPECT_EQ(PlaceCaptureOnPage(a4, QRect(0, 0, 200, 280)), QRect(0, 68, 200, 143));

    PrintPlacement empty;
    empty.paper = QSize(0, 0);
    EXPECT_TRUE(PlaceCaptureOnPage(empty, printable).isNull()) << "a paper of 0 size";
    PrintPlacement eaten = letter;
    eaten.margins = QMargins(4250, 0, 4250, 0);
    EXPECT_TRUE(PlaceCaptureOnPage(eaten, printable).isNull()) << "margins that leave no width";
}

TEST(PrintPlacementTest, MarginPresetFromTheLeftMargin)
{
    const struct
    {
        int left;
        quint32 unit;
        int preset;
    } cases[] = {
        { 2000, PSD_INTHOUSANDTHSOFINCHES, 3 },
        { 1999, PSD_INTHOUSANDTHSOFINCHES, 0 },
        { 1180, PSD_INTHOUSANDTHSOFINCHES, 0 },
        { 1179, PSD_INTHOUSANDTHSOFINCHES, 2 },
        { 750, PSD_INTHOUSANDTHSOFINCHES, 2 },
        { 749, PSD_INTHOUSANDTHSOFINCHES, 1 },
        { 0, PSD_INTHOUSANDTHSOFINCHES, 1 },
        // 51 mm is 2007 thousandths of an inch, 30 mm 1181, 19 mm 748.
        { 5100, PSD_INHUNDREDTHSOFMILLIMETERS, 3 },
        { 3000, PSD_INHUNDREDTHSOFMILLIMETERS, 0 },
        { 1900, PSD_INHUNDREDTHSOFMILLIMETERS, 1 },
        { 2000, PSD_INHUNDREDTHSOFMILLIMETERS, 2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarginPresetForLeftMargin(c.left, c.unit), c.preset) << c.left << " in unit " << c.unit;
}

class CPrintSetupPropDialogTest : public testsupport::PrintingTest
{
};

TEST_F(CPrintSetupPropDialogTest, ScalingChoiceRangeMessageAndOk)
{
    PrintSetupChoice choice(testsupport::pdfPageSettings(QSize(21000, 29700), QMargins(1270, 1270, 1270, 1270)));
    choice.marginPreset = 3;
    CPrintSetupPropDialog dialog(choice);
    dialog.show();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return dialog.isVisible(); }));
    EXPECT_EQ(dialog.GetSampleSize(), QSize(1024, 768)) << "the 4:3 sample keeps the height";
    EXPECT_EQ(dialog.MarginsCombo()->currentText(), QStringLiteral("Wide"));
    EXPECT_EQ(dialog.MarginsCombo()->count(), 4);
    EXPECT_TRUE(dialog.FitButton()->isChecked());
    EXPECT_FALSE(dialog.PercentEdit()->isEnabled());
    EXPECT_EQ(dialog.PercentEdit()->text(), QStringLiteral("100"));
    EXPECT_EQ(dialog.PaperCombo()->currentText(), QStringLiteral("A4"));
    EXPECT_FALSE(dialog.SamplePage()->GetCaptureRect().isEmpty());

    dialog.AdjustButton()->click();
    EXPECT_TRUE(dialog.PercentEdit()->isEnabled());
    const QRect full = dialog.SamplePage()->GetCaptureRect();
    dialog.PercentEdit()->setText(QStringLiteral("50"));
    EXPECT_EQ(dialog.SamplePage()->GetCaptureRect().width(), full.width() / 2);
    EXPECT_EQ(dialog.SamplePage()->GetCaptureRect().height(), full.height() / 2);
    dialog.HorizontalBox()->click();
    dialog.VerticalBox()->click();
    EXPECT_EQ(dialog.SamplePage()->GetCaptureRect().topLeft(), dialog.SamplePage()->GetGreekRect().topLeft());

    const QStringList typed = boxesShownBy([&] { dialog.PercentEdit()->setText(QStringLiteral("751")); });
    ASSERT_EQ(typed.size(), 1);
    EXPECT_TRUE(typed.first()
                    .split(QRegularExpression(QStringLiteral("[\r\n]+")))
                    .contains(QStringLiteral("Please enter an integer between 0 and 750.")))
        << typed.first().toStdString();
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("control1"));
    EXPECT_EQ(boxesShownBy([&] { ok->click(); }).size(), 1);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    EXPECT_EQ(choice.marginPreset, 3) << "nothing taken yet";

    dialog.PercentEdit()->setText(QStringLiteral("750"));
    dialog.MarginsCombo()->setCurrentIndex(0);
    emit dialog.MarginsCombo()->activated(0);
    EXPECT_TRUE(boxesShownBy([&] { ok->click(); }).isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(choice.fitToPage);
    EXPECT_EQ(choice.percent, 750);
    EXPECT_FALSE(choice.hCenter);
    EXPECT_FALSE(choice.vCenter);
    EXPECT_EQ(choice.marginPreset, 0);
}

TEST_F(CPrintSetupPropDialogTest, ButtonRunsTheDialogAndTakesThePreset)
{
    InstallImageOptionEditors();
    FakeList list;
    auto* option = new CPrintSetupProp(nullptr, QStringLiteral("Print Setup"));
    PropRef hold(option);
    option->SetPropList(&list);
    ASSERT_EQ(option->GetPageSettings().GetPageSetup().margins, QMargins(500, 500, 500, 500));

    editortest::onDialog<CPrintSetupPropDialog>([](CPrintSetupPropDialog* dialog) {
        EXPECT_EQ(dialog->MarginsCombo()->currentText(), QStringLiteral("Narrow")) << "from the left margin";
        EXPECT_TRUE(dialog->FitButton()->isChecked());
        dialog->MarginsCombo()->setCurrentIndex(3);
        emit dialog->MarginsCombo()->activated(3);
        dialog->AdjustButton()->click();
        dialog->PercentEdit()->setText(QStringLiteral("80"));
        dialog->findChild<QPushButton*>(QStringLiteral("control1"))->click();
    });
    option->OnClickButton();
    EXPECT_EQ(option->GetPageSettings().GetPageSetup().margins, QMargins(2000, 1000, 2000, 1000));
    EXPECT_EQ(option->GetScaling(), 80);
    EXPECT_TRUE(option->GetHorizontalCentring());
    EXPECT_EQ(list.changed, std::vector<quint32> { 3018 });

    // Cancel takes nothing.
    editortest::onDialog<CPrintSetupPropDialog>([](CPrintSetupPropDialog* dialog) {
        dialog->FitButton()->click();
        dialog->findChild<QPushButton*>(QStringLiteral("control2"))->click();
    });
    option->OnClickButton();
    EXPECT_EQ(option->GetScaling(), 80);
    EXPECT_EQ(list.changed.size(), 1u);
    option->SetPropList(nullptr);
}

TEST_F(CPrintSetupPropDialogTest, WithoutAPrinterTheButtonAsksForOneAndCancelStops)
{
    capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, false });
    InstallImageOptionEditors();
    FakeList list;
    auto* option = new CPrintSetupProp(nullptr, QStringLiteral("Print Setup"));
    PropRef hold(option);
    ASSERT_TRUE(option->GetPageSettings().GetPageSetup().paperSize.isEmpty());
    option->SetPropList(&list);

    bool asked = false;
    editortest::onDialog<QPrintDialog>([&asked](QPrintDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    option->OnClickButton();
    EXPECT_TRUE(asked);
    EXPECT_EQ(uikittest::currentModal(nullptr), nullptr) << "no print-setup dialog after a cancel";
    EXPECT_TRUE(list.changed.empty());
    EXPECT_EQ(list.redrawn, std::vector<quint32> { 3018 }) << "the row is drawn again, unpressed";
    EXPECT_FALSE(option->IsModified());
    option->SetPropList(nullptr);
}

} // namespace
