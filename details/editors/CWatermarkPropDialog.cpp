#include "details/editors/CWatermarkPropDialog.h"

#include "app/DrawingHelpers.h"
#include "capture/printing/CDMeasure.h"
#include "details/editors/CWatermarkPreviewCtrl.h"
#include "details/editors/DialogLayout.h"
#include "details/editors/EditorControls.h"
#include "platform/gdi/GdiMapping.h"
#include "platform/kit/ColorButton.h"
#include "uikit/CThemedFontComboBox.h"
#include "uikit/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kFontId = 1117;
constexpr int kSizeId = 1120;
constexpr int kStyleId = 1121;
constexpr int kWeightId = 1122;
constexpr int kWordWrapId = 1123;
constexpr int kHorizontalId = 1125;
constexpr int kVerticalId = 1126;
constexpr int kAngleLabelId = 1127;
constexpr int kAngleId = 1128;
constexpr int kUnderlineId = 1129;
constexpr int kStrikethroughId = 1130;
constexpr int kPreviewId = 1131;
constexpr int kTextId = 1132;
constexpr int kOpacityId = 1133;
constexpr int kGridId = 1134;
constexpr int kColorId = 1080;
constexpr QSize kPreviewSize(260, 150);

// Alignment codes of the text format: 0 near, 1 far, 2 centre; the combos list near,
// centre, far.
constexpr int kAlignmentOfIndex[] = { 0, 2, 1 };
constexpr int kItalicStyle = 2;
constexpr int kObliqueStyle = 1;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

const QString kSampleText = QStringLiteral("AaBb CcDd");

int indexOfAlignment(int code)
{
    for (int i = 0; i < 3; ++i) {
        if (kAlignmentOfIndex[i] == code)
            return i;
    }
    return 0;
}

} // namespace

QString FormatTrimmedNumber(double number)
{
    QString text = QString::asprintf("%.2f", number);
    const qsizetype point = text.indexOf(QStringLiteral(".00"));
    if (point > 0)
        text.truncate(point);
    return text;
}

double ParseLeadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    bool ok = false;
    const double value = match.captured(0).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

CWatermarkPropDialog::CWatermarkPropDialog(WatermarkFormat& format, CWatermarkProp& option)
    : CPropEditDialog(option)
    , m_result(format)
    , m_screenDpiY(ScreenPixelsPerInch().height())
    , m_text(format.text)
    , m_brush(format.brush)
    , m_format(format.textFormat)
    , m_textEdit(new QLineEdit(this))
    , m_font(new CThemedFontComboBox(this))
    , m_size(new QComboBox(this))
    , m_style(new QComboBox(this))
    , m_weight(new QComboBox(this))
    , m_underline(new QCheckBox(QStringLiteral("&Underline"), this))
    , m_strikethrough(new QCheckBox(QStringLiteral("Strik&ethrough"), this))
    , m_wordWrap(new QCheckBox(QStringLiteral("Wo&rd Wrapping"), this))
    , m_horizontal(new QComboBox(this))
    , m_vertical(new QComboBox(this))
    , m_angle(new QComboBox(this))
    , m_color(new platform::kit::ColorButton(this))
    , m_opacity(new QSlider(Qt::Horizontal, this))
    , m_preview(new CWatermarkPreviewCtrl(this))
    , m_grid(new QCheckBox(QStringLiteral("Show Transparency &Grid"), this))
{
    setWindowTitle(QStringLiteral("Watermark Format"));
    m_preview->SetBrush(m_brush);
    m_preview->SetGrid(false);

    m_clip = m_format.clip;
    m_horizontalIndex = indexOfAlignment(m_format.horizontalAlignment);
    m_verticalIndex = indexOfAlignment(m_format.verticalAlignment);
    m_styleIndex = m_format.style == kItalicStyle || m_format.style == kObliqueStyle ? 1 : 0;
    m_weightIndex = m_format.weight >= kBoldWeight ? 1 : 0;
    m_wordWrapFlag = m_format.wordWrap;
    m_underlineFlag = m_format.underline;
    m_strikethroughFlag = m_format.strikethrough;
    double size = m_format.size;
    if (size < 0) {
        // Device pixels are shown in points.
        size = platform::gdi::MulDiv(72, int(size * -100), m_screenDpiY * 100);
        m_sizeInPixels = true;
    }
    m_angleText = FormatTrimmedNumber(m_format.angle);
    m_sizeText = FormatTrimmedNumber(size);
    m_preview->SetTextFormat(&m_previewFormat);

    const auto named = [](QWidget* widget, int id) {
        widget->setObjectName(dialoglayout::controlName(id));
        return widget;
    };
    named(m_textEdit, kTextId);
    named(m_font, kFontId);
    named(m_size, kSizeId);
    named(m_style, kStyleId);
    named(m_weight, kWeightId);
    named(m_underline, kUnderlineId);
    named(m_strikethrough, kStrikethroughId);
    named(m_wordWrap, kWordWrapId);
    named(m_horizontal, kHorizontalId);
    named(m_vertical, kVerticalId);
    named(m_angle, kAngleId);
    named(m_color, kColorId);
    named(m_opacity, kOpacityId);
    named(m_preview, kPreviewId);
    named(m_grid, kGridId);
    m_size->setEditable(true);
    m_angle->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_angle->setInsertPolicy(QComboBox::NoInsert);

    auto* form = new QGridLayout;
    int row = 0;
    const auto addRow = [this, form, &row](const char* text, QWidget* field, int labelId = 0) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        if (labelId)
            label->setObjectName(dialoglayout::controlName(labelId));
        label->setBuddy(field);
        form->addWidget(label, row, 0);
        form->addWidget(field, row, 1, 1, 3);
        ++row;
    };
    addRow("&Text:", m_textEdit);
    addRow("&Font:", m_font);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    sizeLabel->setBuddy(m_size);
    auto* styleLabel = new QLabel(QStringLiteral("St&yle:"), this);
    styleLabel->setBuddy(m_style);
    form->addWidget(sizeLabel, row, 0);
    form->addWidget(m_size, row, 1);
    form->addWidget(styleLabel, row, 2);
    form->addWidget(m_style, row, 3);
    ++row;
    addRow("&Weight:", m_weight);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_underline);
    flags->addWidget(m_strikethrough);
    flags->addWidget(m_wordWrap);
    form->addLayout(flags, row++, 0, 1, 4);
    addRow("&Horizontal Alignment:", m_horizontal);
    addRow("&Vertical Alignment:", m_vertical);
    addRow("&Drawing Angle:", m_angle, kAngleLabelId);
    addRow("&Color:", m_color);
    addRow("&Opacity:", m_opacity);
    form->setRowStretch(row, 1);

    m_preview->setMinimumSize(kPreviewSize);
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(m_preview, 1);
    previewColumn->addWidget(m_grid);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(previewColumn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    QPushButton* ok = AddOkCancelRow(*this, *layout);

    for (QComboBox* combo :
        { static_cast<QComboBox*>(m_font), m_size, m_style, m_weight, m_horizontal, m_vertical, m_angle })
        connect(combo, &QComboBox::activated, this, &CWatermarkPropDialog::ApplyAndRepaint);
    for (QComboBox* combo : { m_size, m_angle })
        connect(combo, &QComboBox::editTextChanged, this, &CWatermarkPropDialog::ApplyAndRepaint);
    for (QCheckBox* box : { m_wordWrap, m_underline, m_strikethrough, m_grid })
        connect(box, &QCheckBox::clicked, this, &CWatermarkPropDialog::ApplyAndRepaint);
    connect(m_color, &platform::kit::ColorButton::colorPicked, this, &CWatermarkPropDialog::ApplyAndRepaint);
    connect(m_opacity, &QSlider::valueChanged, this, &CWatermarkPropDialog::ApplyAndRepaint);
    connect(ok, &QPushButton::clicked, this, &CWatermarkPropDialog::OnOK);
}

bool CWatermarkPropDialog::OnInitDialog()
{
    CThemedFontComboBox::SetDrawNamesInOwnFace(true);
    CPropEditDialog::OnInitDialog();
    // Filling the lists must not apply anything before the members are in the controls.
    const QSignalBlocker blockSize(m_size);
    const QSignalBlocker blockAngle(m_angle);
    const QSignalBlocker blockOpacity(m_opacity);
    m_horizontal->addItems({ QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right") });
    m_vertical->addItems({ QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom") });
    for (int size : { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 })
        m_size->addItem(QString::asprintf("%d", size));
    m_weight->addItems({ QStringLiteral("Normal"), QStringLiteral("Bold") });
    m_style->addItems({ QStringLiteral("Normal"), QStringLiteral("Italic") });
    for (int angle : { -180, -135, -90, -45, 0, 45, 90, 135, 180 })
        m_angle->addItem(QString::asprintf("%d", angle));
    m_opacity->setRange(0, 100);
    // Rounded: the file keeps opacity x 255 truncated, and only rounding brings back the
    // position it was set from, so that opening and OK never move the stored opacity.
    m_opacity->setValue(qRound(m_brush.opacity * 100));
    m_color->SetPalette(platform::kit::ColorButton::StandardPalette());
    m_color->SetColumnsNumber(14);
    if (m_brush.color.alpha != 0.0)
        m_color->SetColor(QColor(ColorToArgb(m_brush.color))); // alpha dropped
    else
        m_color->SetColor(std::nullopt);
    m_color->EnableOtherButton(QStringLiteral("More colors..."));
    m_font->SelectFont(m_format.family);
    m_preview->SetText(kSampleText);
    PutMembers();
    ApplyControls(m_previewFormat);
    PutMembers();
    return true;
}

void CWatermarkPropDialog::PutMembers()
{
    const QSignalBlocker blockSize(m_size);
    const QSignalBlocker blockAngle(m_angle);
    m_textEdit->setText(m_text);
    m_size->setCurrentIndex(m_size->findText(m_sizeText));
    m_size->setEditText(m_sizeText);
    m_angle->setCurrentIndex(m_angle->findText(m_angleText));
    m_angle->setEditText(m_angleText);
    m_style->setCurrentIndex(m_styleIndex);
    m_weight->setCurrentIndex(m_weightIndex);
    m_horizontal->setCurrentIndex(m_horizontalIndex);
    m_vertical->setCurrentIndex(m_verticalIndex);
    m_underline->setChecked(m_underlineFlag);
    m_strikethrough->setChecked(m_strikethroughFlag);
    m_wordWrap->setChecked(m_wordWrapFlag);
}

void CWatermarkPropDialog::ReadMembers()
{
    m_text = m_textEdit->text();
    // An editable combo's text is its selected entry, or what was typed.
    m_sizeText = m_size->currentText();
    m_angleText = m_angle->currentText();
    m_styleIndex = m_style->currentIndex();
    m_weightIndex = m_weight->currentIndex();
    m_horizontalIndex = m_horizontal->currentIndex();
    m_verticalIndex = m_vertical->currentIndex();
    m_underlineFlag = m_underline->isChecked();
    m_strikethroughFlag = m_strikethrough->isChecked();
    m_wordWrapFlag = m_wordWrap->isChecked();
}

void CWatermarkPropDialog::ApplyControls(platform::kit::TextFormat& target)
{
    ReadMembers();
    m_preview->SetGrid(m_grid->isChecked());
    const QString family = m_font->currentIndex() >= 0 ? m_font->currentText() : QString();
    const double angle = ParseLeadingNumber(m_angleText);
    double size = ParseLeadingNumber(m_sizeText);
    if (m_sizeInPixels && size != 0.0)
        size = m_screenDpiY * size / -72.0;

    platform::kit::TextFormat built;
    built.family = family;
    built.size = size;
    built.weight = m_weightIndex == 1 ? kBoldWeight : kNormalWeight;
    built.style = m_styleIndex == 1 ? kItalicStyle : 0;
    built.locale.clear();
    target = built;
    target.clip = m_clip;
    target.horizontalAlignment = kAlignmentOfIndex[qBound(0, m_horizontalIndex, 2)];
    target.verticalAlignment = kAlignmentOfIndex[qBound(0, m_verticalIndex, 2)];
    target.wordWrap = m_wordWrapFlag;
    if (target.angle != angle) {
        target.angle = angle;
        target.rotated = true;
    }
    target.underline = m_underlineFlag;
    target.strikethrough = m_strikethroughFlag;

    if (const std::optional<QColor> color = m_color->GetColor()) {
        m_brush = platform::kit::Brush();
        m_brush.color = { color->redF(), color->greenF(), color->blueF(), 1.0 };
        m_brush.empty = false;
    }
    m_brush.opacity = m_opacity->value() / 100.0;
    m_preview->SetBrush(m_brush);
}

void CWatermarkPropDialog::ApplyAndRepaint()
{
    ApplyControls(m_previewFormat);
    m_preview->repaint();
}

bool CWatermarkPropDialog::SizeIsValid() const
{
    // A size below one draws nothing, and every later capture would lose its watermark.
    bool isNumber = false;
    const double size = m_size->currentText().trimmed().toDouble(&isNumber);
    return isNumber && std::isfinite(size) && size >= 1.0;
}

void CWatermarkPropDialog::OnOK()
{
    if (!SizeIsValid()) {
        ShowWarningBox(false, QStringLiteral("Please enter a size of at least 1."));
        m_size->setFocus();
        return;
    }
    ApplyControls(m_format);
    m_result.text = m_text;
    m_result.brush = m_brush;
    m_result.textFormat = m_format;
    accept();
}
