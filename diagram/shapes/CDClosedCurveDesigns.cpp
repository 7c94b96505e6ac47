#include "diagram/shapes/CDClosedCurveDesigns.h"

#include <vector>

namespace {

constexpr qint32 kDesignSchema = 1;

} // namespace

const platform::RuntimeClass CDCloudComponent::s_runtimeClass("CDCloudComponent", kDesignSchema, true,
    &CDClosedCurveComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDCloudComponent>);
const platform::RuntimeClass CDHeartComponent::s_runtimeClass("CDHeartComponent", kDesignSchema, true,
    &CDClosedCurveComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDHeartComponent>);

int CDCloudComponent::Create(const Common::Rect&)
{
    static const std::vector<QPoint> kDesign = { { 82, 252 }, { 60, 160 }, { 146, 44 }, { 234, 111 }, { 262, 43 },
        { 321, 29 }, { 366, 80 }, { 374, 44 }, { 447, 0 }, { 475, 67 }, { 525, 2 }, { 600, 37 }, { 607, 118 },
        { 682, 117 }, { 711, 211 }, { 657, 273 }, { 702, 320 }, { 697, 455 }, { 592, 498 }, { 599, 571 }, { 542, 645 },
        { 453, 599 }, { 447, 697 }, { 324, 747 }, { 271, 637 }, { 190, 697 }, { 123, 637 }, { 111, 578 }, { 36, 579 },
        { 6, 508 }, { 45, 423 }, { 0, 376 }, { 0, 274 }, { 79, 251 } };
    return SetPoints(&kDesign);
}

int CDHeartComponent::Create(const Common::Rect&)
{
    static const std::vector<QPoint> kDesign
        = { { 488, 634 }, { 568, 359 }, { 976, 631 }, { 488, 988 }, { 0, 631 }, { 408, 359 }, { 488, 634 } };
    return SetPoints(&kDesign);
}
