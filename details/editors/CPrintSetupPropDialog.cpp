#include "details/editors/CPrintSetupPropDialog.h"

#include "capture/printing/CDMeasure.h"
#include "capture/printing/PrinterDevice.h"
#include "details/editors/DialogLayout.h"
#include "details/editors/EditorControls.h"
#include "details/editors/PrinterChoice.h"
#include "details/editors/SamplePageCtrl.h"
#include "uikit/CThemedFontComboBox.h"
#include "uikit/DialogIds.h"
#include "uikit/MessageBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>

namespace {

namespace devmode = capture::devmode;

constexpr int kPortraitId = 1056;
constexpr int kLandscapeId = 1057;
constexpr int kSelectPrinterId = 1026;
constexpr int kSamplePageId = 1080;
constexpr int kPaperId = 1137;
constexpr int kCenteringId = 1259;
constexpr int kHorizontalId = 1260;
constexpr int kVerticalId = 1261;
constexpr int kScalingId = 1262;
constexpr int kAdjustId = 1263;
constexpr int kFitId = 1264;
constexpr int kPercentLabelId = 1265;
constexpr int kPercentId = 1266;
constexpr int kMarginsId = 1286;
constexpr int kMarginPresetCount = 4;
constexpr QSize kSamplePageSize(220, 220);

const QPageSize::PageSizeId kPapers[] = { QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter,
    QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid };

// The portrait size of a paper in the page setup's unit.
QSize paperInUnits(QPageSize::PageSizeId id, bool thousandthsOfInch)
{
    const QPageSize page(id);
    const QSizeF size
        = thousandthsOfInch ? page.size(QPageSize::Inch) * 1000.0 : page.size(QPageSize::Millimeter) * 100.0;
    return QSize(int(std::round(size.width())), int(std::round(size.height())));
}

bool inThousandths(const PageSetup& setup)
{
    return !(setup.flags & PSD_INHUNDREDTHSOFMILLIMETERS);
}

bool isLandscape(const PageSetup& setup)
{
    return setup.paperSize.width() > setup.paperSize.height();
}

} // namespace

CPrintSetupPropDialog::CPrintSetupPropDialog(PrintSetupChoice& choice, QWidget* parent)
    : CAppDialog(parent)
    , m_result(choice)
    , m_edited(choice)
    , m_paper(new QComboBox(this))
    , m_portrait(new QRadioButton(QStringLiteral("P&ortrait"), this))
    , m_landscape(new QRadioButton(QStringLiteral("L&andscape"), this))
    , m_page(new SamplePageCtrl(this))
    , m_margins(new QComboBox(this))
    , m_hCenter(new QCheckBox(QStringLiteral("&Horizontal"), this))
    , m_vCenter(new QCheckBox(QStringLiteral("&Vertical"), this))
    , m_adjust(new QRadioButton(QStringLiteral("A&djust to:"), this))
    , m_fit(new QRadioButton(QStringLiteral("&Fit to single page"), this))
    , m_percent(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Print Setup"));
    const auto named = [](QWidget* widget, int id) { widget->setObjectName(dialoglayout::controlName(id)); };
    named(m_paper, kPaperId);
    named(m_portrait, kPortraitId);
    named(m_landscape, kLandscapeId);
    named(m_page, kSamplePageId);
    named(m_margins, kMarginsId);
    named(m_hCenter, kHorizontalId);
    named(m_vCenter, kVerticalId);
    named(m_adjust, kAdjustId);
    named(m_fit, kFitId);
    named(m_percent, kPercentId);
    m_percent->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), m_percent));

    auto* preview = new QGroupBox(QStringLiteral("Preview"), this);
    m_page->setMinimumSize(kSamplePageSize);
    (new QVBoxLayout(preview))->addWidget(m_page);

    auto* paperGroup = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperLayout = new QGridLayout(paperGroup);
    auto* sizeLabel = new QLabel(QStringLiteral("Si&ze:"), paperGroup);
    sizeLabel->setBuddy(m_paper);
    paperLayout->addWidget(sizeLabel, 0, 0);
    paperLayout->addWidget(m_paper, 0, 1);

    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientationLayout = new QVBoxLayout(orientation);
    orientationLayout->addWidget(m_portrait);
    orientationLayout->addWidget(m_landscape);

    auto* marginsGroup = new QGroupBox(QStringLiteral("Margins"), this);
    (new QVBoxLayout(marginsGroup))->addWidget(m_margins);

    auto* centering = new QGroupBox(QStringLiteral("Centering"), this);
    named(centering, kCenteringId);
    auto* centeringLayout = new QVBoxLayout(centering);
    centeringLayout->addWidget(m_hCenter);
    centeringLayout->addWidget(m_vCenter);

    auto* scaling = new QGroupBox(QStringLiteral("Scaling"), this);
    named(scaling, kScalingId);
    auto* scalingLayout = new QGridLayout(scaling);
    auto* percentLabel = new QLabel(QStringLiteral("% normal size"), scaling);
    named(percentLabel, kPercentLabelId);
    m_percent->setMaximumWidth(m_percent->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    scalingLayout->addWidget(m_adjust, 0, 0);
    scalingLayout->addWidget(m_percent, 0, 1);
    scalingLayout->addWidget(percentLabel, 0, 2);
    scalingLayout->addWidget(m_fit, 1, 0, 1, 3);
    auto* scalingChoice = new QButtonGroup(this);
    scalingChoice->addButton(m_adjust);
    scalingChoice->addButton(m_fit);

    auto* left = new QVBoxLayout;
    left->addWidget(preview, 1);
    left->addWidget(paperGroup);
    left->addWidget(orientation);
    auto* right = new QVBoxLayout;
    right->addWidget(marginsGroup);
    right->addWidget(centering);
    right->addWidget(scaling);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);

    auto* printerButton = new QPushButton(QStringLiteral("Select &Printer..."), this);
    named(printerButton, kSelectPrinterId);
    printerButton->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    named(ok, IDOK);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    named(cancel, IDCANCEL);
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printerButton);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(m_adjust, &QRadioButton::clicked, this, &CPrintSetupPropDialog::OnScalingChosen);
    connect(m_fit, &QRadioButton::clicked, this, &CPrintSetupPropDialog::OnScalingChosen);
    connect(m_hCenter, &QCheckBox::clicked, this, &CPrintSetupPropDialog::OnControlChanged);
    connect(m_vCenter, &QCheckBox::clicked, this, &CPrintSetupPropDialog::OnControlChanged);
    connect(m_percent, &QLineEdit::textChanged, this, &CPrintSetupPropDialog::OnControlChanged);
    connect(m_paper, &QComboBox::activated, this, &CPrintSetupPropDialog::OnPaperChosen);
    connect(m_portrait, &QRadioButton::clicked, this, &CPrintSetupPropDialog::OnOrientationChosen);
    connect(m_landscape, &QRadioButton::clicked, this, &CPrintSetupPropDialog::OnOrientationChosen);
    connect(m_margins, &QComboBox::activated, this, &CPrintSetupPropDialog::OnMarginsChosen);
    connect(printerButton, &QPushButton::clicked, this, &CPrintSetupPropDialog::OnSelectPrinter);
    connect(ok, &QPushButton::clicked, this, &CPrintSetupPropDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CPrintSetupPropDialog::reject);
}

bool CPrintSetupPropDialog::OnInitDialog()
{
    CAppDialog::OnInitDialog();
    CThemedFontComboBox::SetDrawNamesInOwnFace(true);
    if (m_sample.LoadSampleImage()) {
        const QSize picture = m_sample.GetBitmap().size();
        m_sampleSize.setHeight(int(std::round(double(m_sampleSize.width()) * picture.height() / picture.width())));
        m_page->SetPicture(m_sample.GetBitmap());
    }
    const int unit
        = inThousandths(m_edited.pageSettings.GetPageSetup()) ? kUnitThousandthsOfInch : kUnitHundredthsOfMillimeter;
    for (int i = 0; i < kMarginPresetCount; ++i) {
        QString name;
        QString summary;
        FormatMarginSummary(i, unit, name, summary);
        m_margins->addItem(name);
        m_margins->setItemData(i, summary, Qt::ToolTipRole);
    }
    FillPapers();
    // The page shows the margins of the chosen preset.
    m_margins->setCurrentIndex(m_edited.marginPreset);
    OnMarginsChosen();
    PutControls();
    ReadControls();
    m_percent->setEnabled(m_adjust->isChecked());
    UpdatePage();
    return true;
}

void CPrintSetupPropDialog::FillPapers()
{
    const bool thousandths = inThousandths(m_edited.pageSettings.GetPageSetup());
    const QSize current = m_edited.pageSettings.GetPageSetup().paperSize;
    const QSize portrait(std::min(current.width(), current.height()), std::max(current.width(), current.height()));
    const auto id
        = QPageSize::id(devmode::readShort(m_edited.pageSettings.GetPageSetup().devMode, devmode::kPaperSizeOffset));
    int selected = -1;
    for (QPageSize::PageSizeId paper : kPapers) {
        m_paper->addItem(QPageSize::name(paper), int(paper));
        const QSize size = paperInUnits(paper, thousandths);
        if (paper == id || (selected < 0 && (size - portrait).width() == 0 && (size - portrait).height() == 0))
            selected = m_paper->count() - 1;
    }
    if (selected < 0 && !current.isEmpty()) {
        // A paper of the printer's own.
        m_paper->addItem(
            QStringLiteral("%1 x %2").arg(portrait.width()).arg(portrait.height()), int(QPageSize::Custom));
        selected = m_paper->count() - 1;
    }
    m_paper->setCurrentIndex(selected);
}

void CPrintSetupPropDialog::PutControls()
{
    m_loading = true;
    m_margins->setCurrentIndex(m_edited.marginPreset);
    m_hCenter->setChecked(m_edited.hCenter);
    m_vCenter->setChecked(m_edited.vCenter);
    m_percent->setText(QString::number(m_edited.percent));
    m_adjust->setChecked(!m_edited.fitToPage);
    m_fit->setChecked(m_edited.fitToPage);
    m_landscape->setChecked(isLandscape(m_edited.pageSettings.GetPageSetup()));
    m_portrait->setChecked(!isLandscape(m_edited.pageSettings.GetPageSetup()));
    m_loading = false;
}

bool CPrintSetupPropDialog::ReadControls()
{
    m_edited.hCenter = m_hCenter->isChecked();
    m_edited.vCenter = m_vCenter->isChecked();
    m_edited.fitToPage = m_fit->isChecked();
    bool isNumber = false;
    const int percent = m_percent->text().trimmed().toInt(&isNumber);
    if (!isNumber) {
        ShowWarningBox(false, QStringLiteral("Please enter an integer."));
        m_percent->setFocus();
        return false;
    }
    if (percent < 0 || percent > kMaxPercent) {
        ShowWarningBox(false, QStringLiteral("Please enter an integer between %d and %d."), 0, kMaxPercent);
        m_percent->setFocus();
        return false;
    }
    m_edited.percent = percent;
    return true;
}

void CPrintSetupPropDialog::UpdatePage()
{
    PrintPlacement placement;
    placement.paper = m_edited.pageSettings.GetPageSetup().paperSize;
    placement.margins = m_edited.pageSettings.GetPageSetup().margins;
    placement.thousandthsOfInch = inThousandths(m_edited.pageSettings.GetPageSetup());
    placement.sample = m_sampleSize;
    placement.fitToPage = m_edited.fitToPage;
    placement.percent = m_edited.percent;
    placement.hCenter = m_edited.hCenter;
    placement.vCenter = m_edited.vCenter;
    m_page->SetPlacement(placement);
    m_page->repaint();
}

void CPrintSetupPropDialog::OnScalingChosen()
{
    ReadControls();
    m_percent->setEnabled(m_adjust->isChecked());
    UpdatePage();
}

void CPrintSetupPropDialog::OnControlChanged()
{
    if (m_loading)
        return;
    ReadControls();
    UpdatePage();
}

void CPrintSetupPropDialog::OnPaperChosen()
{
    const auto id = QPageSize::PageSizeId(m_paper->currentData().toInt());
    if (id == QPageSize::Custom)
        return;
    PageSetup setup = m_edited.pageSettings.GetPageSetup();
    QSize size = paperInUnits(id, inThousandths(setup));
    if (isLandscape(setup))
        size.transpose();
    setup.paperSize = size;
    devmode::writeShort(setup.devMode, devmode::kPaperSizeOffset, qint16(QPageSize(id).windowsId()));
    devmode::writeFields(setup.devMode,
        (devmode::readFields(setup.devMode) | devmode::DM_PAPERSIZE)
            & ~(devmode::DM_PAPERLENGTH | devmode::DM_PAPERWIDTH));
    m_edited.pageSettings.CopyFrom(setup);
    UpdatePage();
}

void CPrintSetupPropDialog::OnOrientationChosen()
{
    PageSetup setup = m_edited.pageSettings.GetPageSetup();
    if (m_landscape->isChecked() != isLandscape(setup))
        setup.paperSize.transpose();
    devmode::writeShort(setup.devMode, devmode::kOrientationOffset,
        m_landscape->isChecked() ? devmode::DMORIENT_LANDSCAPE : devmode::DMORIENT_PORTRAIT);
    devmode::writeFields(setup.devMode, devmode::readFields(setup.devMode) | devmode::DM_ORIENTATION);
    m_edited.pageSettings.CopyFrom(setup);
    UpdatePage();
}

void CPrintSetupPropDialog::OnMarginsChosen()
{
    m_edited.marginPreset = m_margins->currentIndex();
    m_edited.pageSettings.SetMarginPreset(m_edited.marginPreset);
    UpdatePage();
}

void CPrintSetupPropDialog::OnSelectPrinter()
{
    if (!ChoosePrinter(this, m_edited.pageSettings))
        return;
    m_paper->clear();
    FillPapers();
    PutControls();
    OnMarginsChosen();
}

void CPrintSetupPropDialog::OnOK()
{
    if (!ReadControls())
        return;
    m_result = m_edited;
    accept();
}
