#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/core/CCArray_T.h"
#include "diagram/core/SmartPtr.h"

#include <QByteArray>
#include <QPoint>

class CDModel;

namespace platform {
class Archive;
}

// The private drawing stream that carries components through the clipboard, drags and
// the editor's tracking copies: the writer's anchor, then list 1 (components outside the
// set that share a connection with it) and list 2 (the set), each record a component
// object and the composition of its ancestors' transforms. UI thread only.

// Which dependents join the set before it is written; the editor's drag state picks them.
enum class StreamDependents { None, Rotate, Move, Scale };

// The dependents an editor state writes: rotate in 4 and 5, move in 6 and 7, scale in 8
// and 9, none elsewhere.
[[nodiscard]] StreamDependents StreamDependentsOfState(int state);

using HeldComponents = Common::CCArray_T<SmartPtr<CDComponent>>;

// The components in order, then the dependents each adds, each component once (one
// written twice would come back as a reference to itself).
[[nodiscard]] Common::CCArray_T<CDComponent*> CollectWithDependents(
    const Common::CCArray_T<CDComponent*>& components, StreamDependents dependents);

// Writes both lists for `components`; the caller writes the origin first. Outside
// components carry only their connections to the set, and a label whose owner stays
// behind is written as a plain text component. The components are left as they were.
// Raises platform::ArchiveException on a loading archive.
void WriteClipboardComponents(
    platform::Archive& archive, const Common::CCArray_T<CDComponent*>& components, StreamDependents dependents);

// Where a stream comes from. The editor's own tracking copies are taken whole; the
// clipboard and drops may bring no more than OutsideDataLimits.h allows, and what is
// dropped also goes through the drawing's legacy conversion.
enum class StreamSource { Tracking, Clipboard, Drop };

// Reads both lists; the caller reads the origin first. Each component read stands at its
// absolute place, with its former ancestors' transforms folded into its own. List 2 is
// appended to `components` and list 1 to `dependants` only when the whole stream was read.
// Bad input, or more than a clipboard or drop may bring, raises platform::ArchiveException
// and appends nothing.
void ReadClipboardComponents(platform::Archive& archive, HeldComponents* components, HeldComponents* dependants,
    StreamSource source = StreamSource::Tracking);

// What a whole stream holds.
struct DrawingStreamContents
{
    QPoint origin;
    HeldComponents components; // list 2
    HeldComponents dependants; // list 1
};

// The origin and both lists as one stream.
[[nodiscard]] QByteArray WriteDrawingStream(
    QPoint origin, const Common::CCArray_T<CDComponent*>& components, StreamDependents dependents);
// Raises platform::ArchiveException when the stream cannot be read (one shorter than the
// origin included).
[[nodiscard]] DrawingStreamContents ReadDrawingStream(
    const QByteArray& stream, StreamSource source = StreamSource::Tracking);

// Makes pasted components stand on their own: a label keeps its owner only when the owner
// was pasted with it, and the pasted symbols drop their connections to the outside
// components, which are let go of.
void DetachPastedComponents(DrawingStreamContents* contents);

// The plain listing of held components, for the collections the model and trackers take.
[[nodiscard]] Common::CCArray_T<CDComponent*> ListComponents(const HeldComponents& held);
