#pragma once

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/SmartPtr.h"

class CDComponent;
class CDModel;
class CDPropertySetContainer;

// Fills `set` with quick-style preset `index`: a fill, a line, the font colour (800) and a
// shadow, in that order, with widths and offsets scaled by the small-icon width / 16.
// 0 for a missing set or an index outside the 35 presets (the set is then left alone), else 1.
int BuildQuickStyle(CDPropertySetContainer* set, int index);

// The editor controller's 35 quick-style presets. Built once per controller and never
// changed afterwards: applying one copies its values onto components. Held by the
// controller; UI thread only.
class QuickStyles
{
public:
    using Collection = Common::CCArray_T<CDComponent*>;
    static constexpr int kPresetCount = 35;

    // Replaces any presets by freshly built ones, preset n at index n.
    void Build();
    void ClearQuickStyles();

    // Lays every value of preset `index` onto the editable components of `list` and their
    // editable descendants (whole values, every member), outside the undo history.
    // 0 for a missing list, an index outside 0 to 34 or a missing model, else 1. An index
    // the array does not hold (before Build) raises std::invalid_argument.
    int ApplyQuickStyle(CDModel* model, const Collection* list, int index) const;

    [[nodiscard]] const Common::CCArray_T<SmartPtr<CDStyle>>& GetPresets() const { return m_presets; }

private:
    Common::CCArray_T<SmartPtr<CDStyle>> m_presets;
};
