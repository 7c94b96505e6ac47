#pragma once

#include "capture/image/CGDib.h"
#include "capture/printing/CPrintSetupProp.h"
#include "uikit/CAppDialog.h"

#include <QSize>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class SamplePageCtrl;

// "Print Setup": paper, orientation and printer of the page, a margins preset,
// centring, and scaling by a percent or to fit a single page, with a sample page that
// shows where a capture lands. Changes the given choice on OK only. UI thread only.
class CPrintSetupPropDialog : public CAppDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxPercent = 750;

    CPrintSetupPropDialog(PrintSetupChoice& choice, QWidget* parent = nullptr);

    // Reads the controls; false, after telling the user, when the percent is no
    // integer from 0 to 750.
    bool ReadControls();

    [[nodiscard]] QSize GetSampleSize() const { return m_sampleSize; }
    [[nodiscard]] const PrintSetupChoice& GetEdited() const { return m_edited; }
    [[nodiscard]] SamplePageCtrl* SamplePage() const { return m_page; }
    [[nodiscard]] QLineEdit* PercentEdit() const { return m_percent; }
    [[nodiscard]] QRadioButton* AdjustButton() const { return m_adjust; }
    [[nodiscard]] QRadioButton* FitButton() const { return m_fit; }
    [[nodiscard]] QCheckBox* HorizontalBox() const { return m_hCenter; }
    [[nodiscard]] QCheckBox* VerticalBox() const { return m_vCenter; }
    [[nodiscard]] QComboBox* MarginsCombo() const { return m_margins; }
    [[nodiscard]] QComboBox* PaperCombo() const { return m_paper; }

protected:
    bool OnInitDialog() override;

private:
    void FillPapers();
    void PutControls();
    void UpdatePage();
    void OnScalingChosen();
    void OnControlChanged();
    void OnPaperChosen();
    void OnOrientationChosen();
    void OnMarginsChosen();
    void OnSelectPrinter();
    void OnOK();

    PrintSetupChoice& m_result;
    PrintSetupChoice m_edited;
    Common::CGDib m_sample;
    QSize m_sampleSize { 1024, 768 };

    QComboBox* m_paper;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    SamplePageCtrl* m_page;
    QComboBox* m_margins;
    QCheckBox* m_hCenter;
    QCheckBox* m_vCenter;
    QRadioButton* m_adjust;
    QRadioButton* m_fit;
    QLineEdit* m_percent;
    bool m_loading = false;
};
