#pragma once

#include "platform/Archive.h"

// The record of a kind whose own part is only its schema: stores `schema` and then the
// current base's record (`current`); loads a schema and then `current` for schemas from
// `firstCurrent` on, `older` below it. Schemas compare unsigned, so a negative one read
// is a new one.
template <class Current, class Older>
void SerializeKindRecord(platform::Archive& archive, qint32 schema, quint32 firstCurrent, Current current, Older older)
{
    if (archive.IsStoring()) {
        archive << schema;
        current();
        return;
    }
    qint32 read = 0;
    archive >> read;
    if (quint32(read) >= firstCurrent)
        current();
    else
        older();
}

// The record of a kind that reads every schema alike: `schema`, read back and unused,
// then the base's record (`base`).
template <class Base> void SerializeAnySchema(platform::Archive& archive, qint32 schema, Base base)
{
    SerializeKindRecord(archive, schema, 0, base, base);
}
