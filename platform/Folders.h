#pragma once

#include <QString>

namespace platform::folders {

// The program's folders under the XDG base and user directories. None of these
// creates a folder. Any thread.

// $XDG_CONFIG_HOME/<company>/<product>: settings, history and hand-over files.
[[nodiscard]] QString applicationData();
// $XDG_DATA_HOME/<company>/<product>.
[[nodiscard]] QString localApplicationData();
// $XDG_CACHE_HOME/<company>/<product>.
[[nodiscard]] QString applicationCache();
// The user's pictures, documents and desktop folders from the user-dirs file.
[[nodiscard]] QString pictures();
[[nodiscard]] QString documents();
[[nodiscard]] QString desktop();
// $XDG_RUNTIME_DIR, empty when unset.
[[nodiscard]] QString runtime();

} // namespace platform::folders
