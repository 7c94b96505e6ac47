#pragma once

#include "diagram/core/CDRuler.h"

namespace componenttest {

// A view in text mode as a ruler sees it: one logical unit is one screen pixel, so at
// 96 dpi a ruler counts 96 units to the inch.
class TextModeRulerView : public IRulerView
{
public:
    [[nodiscard]] int GetMapMode() const override { return MM_TEXT; }
    [[nodiscard]] QSize GetWindowExt() const override { return { 1, 1 }; }
    [[nodiscard]] QSize GetViewportExt() const override { return { 1, 1 }; }
    void SetMapMode(int) override { }
    void SetWindowExt(QSize) override { }
    void SetViewportExt(QSize) override { }
};

} // namespace componenttest
