#include "diagram/shapes/CDLineLinkShape.h"

namespace {

constexpr quint16 kSchema = 1;

} // namespace

const platform::RuntimeClass CDLineLinkShape::s_runtimeClass("CDLineLinkShape", kSchema, true,
    &CDLineComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLineLinkShape>);
