#pragma once

#include "diagram/components/CDImageComponent.h"

namespace Common {
class CGDib;
}

// The screenshot as the preview drawing's background: an image component over a private
// copy of the capture image (never checksummed nor shared through the image cache) that
// shows exact pixels on the screen at 100 % and from 200 % on. The capture image itself
// stays the session's and is only referenced. UI thread only.
class CVodurirComponent : public CDImageComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CVodurirComponent() = default;

    // Schema 1, then the image component's record; the schema read is not checked.
    void Serialize(platform::Archive& archive) override;
    // A screenshot with the same image entry and capture image.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] int GetTypeId() const override { return 13; }
    [[nodiscard]] bool IsImageShared() const override { return false; }

    // Binds the component to the capture image: a private copy over (0, 0, width,
    // height), type and name "ScreenShot". 0 for an image without pixels.
    int LoadImage(const Common::CGDib* image);
    [[nodiscard]] const Common::CGDib* GetCaptureImage() const { return m_captureImage; }

    // A CImageTrackerComp over the control rectangle, kept inside the screenshot; none
    // when the rectangle is empty. The caller owns one reference.
    [[nodiscard]] CDComponent* CreateTracker() override;
    // Asks `controller` (a CDController) to edit the control rectangle; false without a
    // controller or while the rectangle is edited already, so that the controller ends it.
    bool OnDoubleClick(void* controller, QPoint point) override;

protected:
    CVodurirComponent(const CVodurirComponent& source) = default;
    // Exact pixels where DrawsExactPixels says so, smoothed elsewhere.
    [[nodiscard]] int GetImageInterpolation(const Common::CGraphicsContext& context) const override;

private:
    const Common::CGDib* m_captureImage = nullptr;
};

// Whether a screenshot drawn through `context` shows its pixels unsmoothed: on the
// screen (output and attribute context the same, not printing) at exactly 100 % or
// from 200 %, the zoom being the horizontal viewport extent x 100 / window extent.
[[nodiscard]] bool DrawsExactPixels(const Common::CGraphicsContext& context);
