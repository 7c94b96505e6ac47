#pragma once

#include "app/DoNotAskStore.h"

// The store the message boxes ask, owned by whoever registers it. nullptr (the
// default) means every message is asked and nothing is remembered.
void SetDoNotAskStore(DoNotAskStore* store);
[[nodiscard]] DoNotAskStore* GetDoNotAskStore();
