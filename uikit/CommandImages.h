#pragma once

#include <QImage>
#include <QPixmap>

#include <span>

// The command-image collection of the kit's menus: one picture per command id, filled
// from image strips. Menus and buttons without pictures of their own take theirs from
// here. UI thread only.

// Side of a command picture drawn from the collection.
inline constexpr int kCommandIconSide = 16;

// Cuts `strip` into square cells of its height and gives the k-th cell to `commands[k]`,
// replacing what those commands had. A strip too short for the list registers the cells
// it has.
void RegisterCommandImages(const QImage& strip, std::span<const int> commands);
// The command's picture; null when none is registered.
[[nodiscard]] QPixmap CommandImage(int commandId);
// Forgets every picture, so the next registration starts afresh.
void ResetCommandImages();
