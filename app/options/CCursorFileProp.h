#pragma once

#include "app/options/CAppFileProp.h"
#include "platform/CursorImage.h"

#include <optional>

// Reads a cursor (.cur) or icon (.ico) file: its first picture, and the hot spot of
// that picture's directory entry (the centre for an icon). Nothing when the file is
// missing or not a cursor or icon. Any thread.
[[nodiscard]] std::optional<platform::CursorImage> ReadCursorFile(const QString& path);

// The cursor file drawn into captures in place of the real pointer. Holds the cursor
// it last loaded; readers get copies. Value and cursor any thread, the rest UI thread.
class CCursorFileProp : public CAppFileProp
{
public:
    CCursorFileProp(CPropsProvider* provider, const QString& name);

    // Loads the value's file afresh; false (and no cursor) when it cannot be read.
    bool LoadCursor();
    [[nodiscard]] std::optional<platform::CursorImage> GetCursor() const { return ReadOwnValue(m_cursor); }
    void OnFileChosen() override { LoadCursor(); }

private:
    std::optional<platform::CursorImage> m_cursor; // guarded by ValueLock()
};
