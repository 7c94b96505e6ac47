#include "preview/CSwModel.h"

#include "preview/CVodurirComponent.h"

#include "diagram/model/UpdateHints.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/PropertyIds.h"

#include "capture/image/CGDib.h"

using namespace Common;

namespace {

constexpr quint32 kPageColor = 0x00FFFFFF;

} // namespace

const platform::RuntimeClass CSwModel::s_runtimeClass(
    "CSwModel", 1, true, &CDModel::s_runtimeClass, &platform::RuntimeClass::createInstance<CSwModel>);

int CSwModel::LoadScreenshot(PreviewDocumentOwner* owner, const Common::CGDib* image, bool notify)
{
    m_owner = owner;
    if (image == nullptr || image->GetBitmap().width() <= 0 || image->GetBitmap().height() <= 0)
        return 0;
    m_image = image;
    if (!NewDrawing(false, 0, 0, image->GetBitmap().width(), image->GetBitmap().height()))
        return 0;
    SetDeskColor(kDeskColor);
    SetDWordValue(PROP_PAGE_COLOR, kPageColor);
    SetModified(1);
    SetModified(0);
    if (notify) {
        CDUpdateCommand update(this);
        update.SetUpdateHint(UPDATE_HINT_NEW_DRAWING);
        NotifyObservers(nullptr, &update);
    }
    return 1;
}

int CSwModel::CreateBackground()
{
    if (m_image == nullptr)
        return 0;
    SmartPtr<CVodurirComponent> screenshot(new CVodurirComponent);
    if (screenshot->LoadImage(m_image) == 0)
        return 0;
    CDFillProperties fill(PROP_FILL);
    fill.SetFillStyle(0);
    screenshot->SetProperty(fill);
    CDLineProperties line(PROP_LINE);
    line.SetLineStyle(0);
    screenshot->SetProperty(line);
    screenshot->SetIntValue(PROP_VISIBLE, 1);
    SetBackground(screenshot.Get());
    return 1;
}

void CSwModel::SetModified(int modified)
{
    CDModel::SetModified(modified);
    if (m_owner != nullptr)
        m_owner->OnDocumentModified(this, modified);
}
