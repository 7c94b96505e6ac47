#include "details/editors/ImageOptionEditors.h"

#include "app/options/CShadowProp.h"
#include "app/options/CWatermarkProp.h"
#include "capture/printing/CPrintSetupProp.h"
#include "details/editors/CPrintSetupPropDialog.h"
#include "details/editors/CShadowDialog.h"
#include "details/editors/CWatermarkPropDialog.h"
#include "details/editors/PrinterChoice.h"
#include "uikit/DialogIds.h"

#include <QApplication>

namespace {

// The window whose button opened the dialog: the options window.
QWidget* owner()
{
    return QApplication::activeWindow();
}

class PrintSetupDialogs : public PrintSetupEditor
{
public:
    bool SelectPrinter(CDPageSettings& settings) override { return ChoosePrinter(owner(), settings); }
    bool Run(PrintSetupChoice& choice) override
    {
        CPrintSetupPropDialog dialog(choice, owner());
        return dialog.DoModal() == IDOK;
    }
};

} // namespace

void InstallImageOptionEditors()
{
    CShadowProp::Editor().Install([](CShadowProp& option, ShadowParams& params) {
        CShadowDialog dialog(params, option);
        return dialog.DoModal() == IDOK;
    });
    CWatermarkProp::Editor().Install([](CWatermarkProp& option, WatermarkFormat& format) {
        CWatermarkPropDialog dialog(format, option);
        return dialog.DoModal() == IDOK;
    });
    CPrintSetupProp::Editor().Install(
        []() -> std::unique_ptr<PrintSetupEditor> { return std::make_unique<PrintSetupDialogs>(); });
}
