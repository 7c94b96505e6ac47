#include "diagram/shapes/CDArrowLinkShape.h"

namespace {

constexpr quint16 kSchema = 1;

} // namespace

const platform::RuntimeClass CDArrowLinkShape::s_runtimeClass("CDArrowLinkShape", kSchema, true,
    &CDArrowComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDArrowLinkShape>);
