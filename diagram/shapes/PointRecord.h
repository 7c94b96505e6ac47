#pragma once

#include <QtGlobal>

class CDPointComponent;
namespace platform {
class Archive;
}

// The record of kinds whose only field is their schema: writes `schema`, or reads one and
// ignores it, then the point component's record.
void SerializeSchemaAndPointRecord(CDPointComponent& component, platform::Archive& archive, qint32 schema);
