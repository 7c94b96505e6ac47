#include "diagram/shapes/PointRecord.h"

#include "diagram/components/CDPointComponent.h"

#include "platform/Archive.h"

void SerializeSchemaAndPointRecord(CDPointComponent& component, platform::Archive& archive, qint32 schema)
{
    if (archive.IsStoring()) {
        archive << schema;
    } else {
        qint32 read = 0;
        archive >> read;
    }
    component.CDPointComponent::Serialize(archive);
}
