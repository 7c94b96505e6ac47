#include "diagram/view/CDViewport.h"

#include "diagram/view/IViewController.h"
#include "diagram/view/LargeCheckerBoard.h"
#include "diagram/view/ScaleBitmap.h"

#include "diagram/components/RectFunctions.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/model/CDModel.h"

#include "capture/image/CGDib.h"
#include "capture/printing/CDMeasure.h"
#include "platform/gdi/GdiDc.h"

#include <QBuffer>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgGenerator>

#include <cstdlib>
#include <utility>

using namespace Common;
using platform::gdi::GdiDc;

namespace {

// A bitmap that measures as the device it is made for.
QImage MakeBitmap(QSize size, QImage::Format format, QSize pixelsPerInch)
{
    QImage bitmap(size, format);
    if (bitmap.isNull())
        return bitmap;
    bitmap.setDotsPerMeterX(qRound(pixelsPerInch.width() / 0.0254));
    bitmap.setDotsPerMeterY(qRound(pixelsPerInch.height() / 0.0254));
    return bitmap;
}

} // namespace

CDViewport::OutputContent CDViewport::GetOutputContent(int what, bool handleMargins)
{
    OutputContent content;
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return content;
    if (what == 1) {
        if (IViewController* controller = GetViewController())
            content.components = controller->GetSelection();
    } else {
        if (what == 3 && model->GetBackground() != nullptr)
            content.components.Add(model->GetBackground());
        for (const SmartPtr<CDComponent>& child : model->GetChildren().Items())
            content.components.Add(child.Get());
        content.allTopLevel = what == 0 || what == 2;
    }
    if (what == 0) {
        const QPoint origin = GetLogicalAreaOrigin();
        const QSize size = GetLogicalAreaSize();
        content.rect = { origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height() };
        NormalizeRect(&content.rect);
    } else {
        content.rect = GetComponentsBounds(&content.components, handleMargins);
    }
    return content;
}

void CDViewport::DrawOutputContent(CGraphicsContext* context, OutputContent& content)
{
    const int previous = std::exchange(m_outputRendering, 1);
    const auto restore = qScopeGuard([&] { m_outputRendering = previous; });
    DrawComponents(context, content.allTopLevel ? nullptr : &content.components);
}

void CDViewport::PrepareOutputDC(CGraphicsContext* context, QPoint logical)
{
    // The view's own place in its window means nothing on another device.
    PrepareMapping(context, logical, QPoint(0, 0), false, false, m_yDirection == 1);
}

QPoint CDViewport::GetTopCorner(const Rect& rect) const
{
    return { rect.left, m_yDirection == -1 ? rect.bottom : rect.top };
}

std::unique_ptr<CMetafileGraphicsContext> CDViewport::RenderComponentsToMetafile(const Collection& components)
{
    Collection listed;
    for (CDComponent* component : components.Items()) {
        listed.Add(component);
        component->GetMoveDependents(&listed);
        component->GetRotateDependents(&listed);
        component->GetScaleDependents(&listed);
    }
    // A link that depends on two listed symbols is drawn once.
    Collection working;
    for (CDComponent* component : listed.Items()) {
        if (working.Find(component) < 0)
            working.Add(component);
    }
    if (working.IsEmpty())
        return nullptr;
    auto metafile = std::make_unique<CMetafileGraphicsContext>();
    if (metafile->GetSafeHdc() == nullptr)
        return nullptr;
    {
        DC view(*this, DC::kApplyMapping);
        metafile->SetAttribDC(view.GetAttribDC());
        // Output and attributes differ: no screen-only element is drawn.
        DrawComponents(metafile.get(), &working);
        metafile->SetAttribDC(metafile->GetSafeHdc());
    }
    return metafile;
}

int CDViewport::RenderToEnhMetafile(QIODevice& file, const QString& description, int what)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return 0;
    // Logical units are taken as screen pixels: the generator's millimetres are the frame.
    const Rect frame = GetOutputContent(what, true).rect;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setDescription(description);
    svg.setResolution(ScreenPixelsPerInch().width());
    if (frame.Width() > 0 && frame.Height() > 0) {
        svg.setSize(QSize(frame.Width(), frame.Height()));
        svg.setViewBox(QRect(frame.left, frame.top, frame.Width(), frame.Height()));
    }
    {
        GdiDc output(&svg);
        if (output.Painter() == nullptr)
            return 0;
        DC view(*this, DC::kApplyMapping);
        CGraphicsContext context(&output, view.GetAttribDC(), true, model->GetThemeIndex());
        DrawForOutput(&context, what);
    } // ends the document
    return file.write(bytes) == bytes.size() ? 1 : 0;
}

int CDViewport::RenderToBitmap(CGDib& image, CGraphicsContext* reference, int what, int width, int height)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return 0;
    GdiDc screenDc(ScreenPixelsPerInch());
    CGraphicsContext screen(&screenDc);
    CGraphicsContext* target = reference != nullptr ? reference : &screen;
    OutputContent content = GetOutputContent(what, true);
    const int saved = target->SaveDC();
    PrepareOutputDC(target, GetTopCorner(content.rect));
    const QSize size = target->LPtoDPSize(QSize(content.rect.Width(), content.rect.Height()));
    target->RestoreDC(saved);
    QImage bitmap = MakeBitmap(
        QSize(std::abs(size.width()), std::abs(size.height())), QImage::Format_RGB32, target->GetPixelsPerInch());
    if (bitmap.isNull())
        return 0;
    bitmap.fill(Qt::white);
    {
        GdiDc dc(&bitmap);
        CGraphicsContext memory(&dc, &dc, true, model->GetThemeIndex());
        PrepareOutputDC(&memory, GetTopCorner(content.rect));
        DrawBackground(this, &memory, content.rect);
        DrawOutputContent(&memory, content);
    }
    if (width > 1 && height > 1) {
        if (std::optional<QImage> scaled = ScaleBitmap(bitmap, width, height))
            bitmap = std::move(*scaled);
    }
    return image.FromHBITMAP(bitmap) ? 1 : 0;
}

std::unique_ptr<CGDib> CDViewport::RenderToDib(QImage::Format format, int what, QRgb clearColour, bool checkerboard)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return nullptr;
    OutputContent content = GetOutputContent(what, false);
    GdiDc screenDc(ScreenPixelsPerInch());
    CGraphicsContext screen(&screenDc);
    PrepareOutputDC(&screen, GetTopCorner(content.rect));
    const QSize size = screen.LPtoDPSize(QSize(content.rect.Width(), content.rect.Height()));
    if (size.width() <= 0 || size.height() == 0)
        return nullptr;
    QImage section = MakeBitmap(
        QSize(size.width(), std::abs(size.height())), QImage::Format_ARGB32_Premultiplied, screen.GetPixelsPerInch());
    if (section.isNull())
        return nullptr;
    if (checkerboard) {
        QPainter painter(&section);
        painter.setBrushOrigin(0, 0);
        painter.fillRect(section.rect(), LargeCheckerBoardBrush());
    } else {
        section.fill(QColor::fromRgba(clearColour));
    }
    try {
        GdiDc dc(&section);
        CGraphicsContext memory(&dc, &dc, true, model->GetThemeIndex());
        PrepareOutputDC(&memory, GetTopCorner(content.rect));
        DrawOutputContent(&memory, content);
    } catch (...) {
        return nullptr;
    }
    auto dib = std::make_unique<CGDib>();
    if (!dib->FromDIBSection(section.convertToFormat(QImage::Format_ARGB32), format))
        return nullptr;
    return dib;
}
