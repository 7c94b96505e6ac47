#pragma once

class CDProperty;

namespace Common {

// Whether a value is of the kind its id is read as: the composites only under their own
// ids (and nothing else under their members' ids), numbers under the integer ids, words
// under the colour ids, texts under the text ids. Whoever reads an id uses the typed
// accesses of its kind, so a value of another kind would raise CDSPropCvtException at
// every paint, layer change or teardown. Ids without a kind take any simple value.
[[nodiscard]] bool FitsItsId(const CDProperty& value);

} // namespace Common
