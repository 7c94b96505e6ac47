#pragma once

#include <QtGlobal>

// The options window's choices that depend on the small-icon size and on option ids,
// kept display-free so they can be checked as tables.
namespace optionsmetrics {

struct IconStrip
{
    int id = 0; // resource id of the strip
    int cellSize = 0; // width and height of one icon
    bool operator==(const IconStrip&) const = default;
};

// The group icons of the option lists: 486 (16 px) up to 16, 487 (20 px) up to 20,
// else 488 (24 px).
[[nodiscard]] IconStrip GroupIconStrip(int smallIconWidth);
// The page icons of the sheet: 511 (32 px) below 20, 512 (40 px) below 24, else 513 (48 px).
[[nodiscard]] IconStrip PageIconStrip(int smallIconWidth);
// The page list's width: the profile button's left edge less 9; without such a button
// (a result below 1) 150, 190 or 230 pixels by the page icons' size.
[[nodiscard]] int PageListWidth(int profileButtonLeft, int smallIconWidth);
// The icon of a top-level group, -1 for none.
[[nodiscard]] int GroupIconIndex(quint32 optionId);
// 5 text lines and 20 pixels.
[[nodiscard]] int MinDescriptionHeight(int textHeight);
// A page list item 5/4 as high as the default.
[[nodiscard]] int PageItemHeight(int defaultHeight);

} // namespace optionsmetrics
