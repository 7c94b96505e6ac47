#pragma once

#include "diagram/model/CDModel.h"

class CSwModel;

namespace Common {
class CGDib;
}

// What the preview's drawing tells the frame that made it.
class PreviewDocumentOwner
{
public:
    virtual ~PreviewDocumentOwner() = default;
    // Every change of the drawing's modified flag, as it is set.
    virtual void OnDocumentModified(CSwModel* model, int modified) = 0;
};

// The preview's drawing: a canvas of the capture image's size with the screenshot as
// its background. The capture image stays the session's; the drawing only references it.
// Owned by the preview frame. UI thread only.
class CSwModel : public CDModel
{
public:
    static constexpr quint32 kDeskColor = 0x00D6D6D6;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CSwModel() = default;

    // A new, unmodified drawing of the image's size with the screenshot as background;
    // with `notify` every view hears of a new drawing. 0 for an image without pixels.
    virtual int LoadScreenshot(PreviewDocumentOwner* owner, const Common::CGDib* image, bool notify);
    // The screenshot of the remembered image; 0 without one.
    int CreateBackground() override;
    // Stored as the drawing does, then told to the owner.
    void SetModified(int modified) override;

private:
    PreviewDocumentOwner* m_owner = nullptr;
    const Common::CGDib* m_image = nullptr;
};
