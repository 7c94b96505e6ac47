#pragma once

#include <memory>

class CPropsProvider;

namespace Common {
class CGDib;
}

namespace capture {

// What the area selection needs of the main window when the main window owns it. The
// main window implements it beside its message target; other owners only receive the
// result messages. UI thread only.
class SelectionOwner
{
public:
    virtual ~SelectionOwner() = default;

    // Replaces the pending image; null leaves none, so the session grabs the screen.
    virtual void SetPendingImage(std::unique_ptr<Common::CGDib> image) = 0;
    // The capture settings the overlay reads and writes (the recent rectangle, the
    // cursor); null when there are none.
    [[nodiscard]] virtual CPropsProvider* GetCaptureSettings() = 0;
};

} // namespace capture
