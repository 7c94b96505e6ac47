#pragma once

#include "app/options/CCursorFileProp.h"

#include <QString>

#include <optional>

class CPropsProvider;

// Questions about the capture settings that several callers ask in one piece. Any
// thread: capture threads ask them while the UI thread may switch profiles.

// The cursor file's cursor, read afresh, when the cursor is captured from a file;
// each caller gets a copy of its own. Nothing otherwise, or when the file cannot be read.
[[nodiscard]] std::optional<platform::CursorImage> GetCaptureCursor(const CPropsProvider& settings);

// Fills what the settings say about the next output file: whether to ask for the name,
// the folder, the expanded name template, and "png" for an empty extension. A value
// whose option is missing is left as it was (the template becomes "Screen Shot").
void GetFileOutputOptions(
    const CPropsProvider& settings, bool& askForName, QString& folder, QString& fileTemplate, QString& extension);

// The capture folder; empty without the option.
[[nodiscard]] QString GetCaptureFolder(const CPropsProvider& settings);
