#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// The images of the preview frames, from the preview's own strips. UI thread only.

// The shared set of 12 icons (tab buttons, panes, status-bar tools), from strip 289, 290
// or 291 by the small-icon width: below 20, 20 to 23, from 24. Loaded once per width.
[[nodiscard]] const QList<QIcon>& PreviewIconSet(int smallIconWidth);
// A strip's images of `side` pixels, in order; empty when the strip cannot be read.
[[nodiscard]] QList<QIcon> LoadPreviewStrip(const QString& resource, int side);
