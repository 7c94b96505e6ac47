// Feeds arbitrary bytes to the drawing record reader, into a drawing that already holds
// something. Every input must either replace the drawing or raise ArchiveException and
// leave it as it was, never crash, leak or allocate without bound.
#include "diagram/model/CDModel.h"

#include "diagram/components/CDRectComponent.h"

#include "platform/Archive.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using platform::Archive;
using platform::ArchiveException;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Line widths and text measure on a screen; the offscreen one will do.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, 200, 100);
    const SmartPtr<CDComponent> kept(new CDRectComponent);
    kept->Create({ 10, 10, 50, 50 });
    model->AppendChild(kept.Get());
    CDComponent* background = model->GetBackground();

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Archive archive(bytes);
    try {
        model->Serialize(archive);
    } catch (const ArchiveException&) {
        // A refused record leaves the drawing untouched.
        if (model->GetChildCount() != 1 || model->GetChild(0) != kept.Get() || model->GetBackground() != background)
            std::abort();
    }
    return 0;
}
