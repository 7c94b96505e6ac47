#pragma once

#include <QByteArray>

// Whether `bytes` may be handed to the SVG parser at all. Qt's parser opens any file an
// `<image>` names and inflates compressed documents without bound, so a document from
// outside is taken only when it is plain (no gzip magic), at most the metafile size
// limit, well-formed, and refers to nothing beyond itself: every link and `url()` names
// an element of the document or a `data:` URI, and an embedded document passes the
// same test. Reading the document here opens nothing.
[[nodiscard]] bool IsSelfContainedSvg(const QByteArray& bytes);
