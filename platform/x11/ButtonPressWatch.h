#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform::x11 {

// Tells of every mouse button press the X server delivers to one of the program's own
// windows, before Qt handles it: Qt drops presses on a window that a modal dialog
// blocks. Nothing is reported without an X display. UI thread only.
class ButtonPressWatch
{
public:
    // (native window id, X button number: 1 left, 2 middle, 3 right).
    using Handler = std::function<void(quintptr window, int button)>;

    explicit ButtonPressWatch(Handler handler);
    ~ButtonPressWatch();
    ButtonPressWatch(const ButtonPressWatch&) = delete;
    ButtonPressWatch& operator=(const ButtonPressWatch&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

} // namespace platform::x11
