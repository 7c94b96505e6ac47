#include "diagram/model/CapturingController.h"

#include "diagram/core/MvcController.h"

#include <QPointer>

namespace Common {

namespace {

QPointer<MvcController>& Holder()
{
    static QPointer<MvcController> holder;
    return holder;
}

} // namespace

MvcController* GetCapturingController()
{
    return Holder().data();
}

void SetCapturingController(MvcController* controller)
{
    Holder() = controller;
}

} // namespace Common
