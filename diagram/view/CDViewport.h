#pragma once

#include "diagram/core/CDRuler.h"
#include "diagram/core/CEventFactory.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/core/TranslateEvent.h"
#include "diagram/model/MvcViewport.h"
#include "diagram/view/ShapeFeedback.h"

#include "capture/printing/CDMeasure.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

class CDComponent;
class CDComponentSetTracker;
class CDModel;
class CDPortComponent;
class CDPropertySetContainer;
class IViewController;

namespace Common {
class CGDib;
class CMetafileGraphicsContext;
} // namespace Common

namespace capture {
struct PrintInfo;
} // namespace capture

// Makes the controller of a new view; the editor installs the one that makes its own.
using ViewControllerFactory = std::function<Common::MvcController*(class CDViewport&)>;

// The view of one drawing model in a window: the zoom steps between its limits, the
// paint pass (desk, canvas, grid, page breaks, components, selection handles), the
// default properties of new components, hit tests and repaints after each broadcast of
// its model. It is its own window and routes that window's messages itself. The grid
// and snapping are in CDViewport_Grid.cpp, handles, feedback and invalidation in
// CDViewport_Feedback.cpp, hit tests in CDViewport_HitTest.cpp. Owned by its creator;
// it owns its ruler, default properties and the controller it made. UI thread only.
class CDViewport : public QWidget, public Common::MvcViewport
{
public:
    using Collection = Common::CCArray_T<CDComponent*>;
    using Rect = Common::Rect;
    using CGraphicsContext = Common::CGraphicsContext;

    // Both coordinates: zoom about the centre of the visible area.
    static constexpr int kCentre = int(0x80000000);
    static constexpr platform::gdi::COLORREF kDeskColor = 0x00AE9991;
    static constexpr platform::gdi::COLORREF kDefaultGridColor = 0x00EFEFEF;

    explicit CDViewport(QWidget* parent = nullptr);
    ~CDViewport() override;

    static void SetControllerFactory(ViewControllerFactory factory);

    [[nodiscard]] CDModel* GetDrawing() const;
    // The controller's view face; null without a controller or when it has none.
    [[nodiscard]] IViewController* GetViewController() const;
    [[nodiscard]] CDRuler* GetRuler() const { return m_ruler.get(); }
    [[nodiscard]] CDPropertySetContainer& GetDefaultProperties() { return *m_defaultProperties; }

    // Fields of the view.
    void SetPaintingSuspended(int on) { m_paintingSuspended = on; }
    void SetOutputRendering(int on) { m_outputRendering = on; }
    [[nodiscard]] int GetGridZoomThreshold() const { return m_gridZoomThreshold; }
    void SetGridZoomThreshold(int percent) { m_gridZoomThreshold = percent; }
    [[nodiscard]] int GetSimpleGridStyle() const { return m_simpleGridStyle; }
    void SetSimpleGridStyle(int on) { m_simpleGridStyle = on; }
    [[nodiscard]] int GetAngleSnap() const { return m_angleSnap; }
    void SetAngleSnap(int on) { m_angleSnap = on; }
    [[nodiscard]] int GetSnapToGrid() const { return m_snapToGrid; }
    void SetSnapToGrid(int on) { m_snapToGrid = on; }
    [[nodiscard]] int GetGridlines() const { return m_gridlines; }
    void SetGridlines(int on) { m_gridlines = on; }
    [[nodiscard]] int GetTransparencyGrid() const { return m_transparencyGrid; }
    void SetTransparencyGrid(int on) { m_transparencyGrid = on; }
    [[nodiscard]] const CDMeasure& GetSnapSpacingX() const { return m_snapX; }
    [[nodiscard]] const CDMeasure& GetSnapSpacingY() const { return m_snapY; }
    void SetSnapSpacing(const CDMeasure& x, const CDMeasure& y);
    // The logical point where the next paste places its components.
    [[nodiscard]] QPoint GetPasteAnchor() const { return m_pasteAnchor; }
    void SetPasteAnchor(QPoint anchor) { m_pasteAnchor = anchor; }
    [[nodiscard]] int GetPageBoundaries() const { return m_pageBoundaries; }
    void SetPageBoundaries(int on) { m_pageBoundaries = on; }
    [[nodiscard]] int GetHitTolerance() const { return m_hitTolerance; }
    [[nodiscard]] QSize GetHandleHalfSize() const { return m_handleHalfSize; }
    [[nodiscard]] QSize GetPageSize() const { return m_pageSize; }
    void SetPageSize(QSize size) { m_pageSize = size; }

    // Slots the view adds to the viewport base.
    virtual int ReservedQuery(int, int) { return 0; }
    virtual void CreateComponentWindow(CDComponent* component);
    virtual void DestroyComponentWindow(CDComponent* component);
    virtual void CreateComponentWindows(CDComponent* component);
    virtual void DestroyComponentWindows(CDComponent* component);
    virtual int SyncWithModel();
    virtual void GetPixelScale(int* x, int* y) const;
    virtual platform::gdi::COLORREF GetPixel(QPoint) { return 0x00FFFFFF; }
    [[nodiscard]] virtual CDMeasure GetMinGridMeasure() const;
    [[nodiscard]] virtual CDMeasure GetMaxGridMeasure() const;
    [[nodiscard]] virtual QSize GetMinGridSpacing();
    [[nodiscard]] virtual QSize GetMaxGridSpacing();
    [[nodiscard]] virtual int GetNudgeStep() const { return m_nudgeStep; }
    virtual void SetNudgeStep(int step) { m_nudgeStep = step; }
    // Handles (device pixels).
    [[nodiscard]] virtual Rect GetHandleRect(QPoint device) const;
    virtual void GetHandlePolygon(QPoint device, QPoint corners[4]) const;
    void GetHandlePolygonAt(QPoint device, QPoint corners[4]) const { GetHandlePolygon(device, corners); }
    virtual void DrawSelectionHandles(
        CGraphicsContext* context, const Collection& components, CDComponent* focus, const Rect& update);
    virtual void PrepareDC(CGraphicsContext* context, bool scaled);
    virtual void RealizeFonts(CGraphicsContext* context);
    void RealizeScreenFonts();
    using Common::MvcViewport::Draw;
    virtual void Draw(CGraphicsContext* context, const Rect& update);
    virtual void DrawGrid(CGraphicsContext* context, const Rect& rect);
    virtual void DrawAdaptiveGrid(CGraphicsContext* context, const Rect& rect);
    virtual void DrawOriginAxes(CGraphicsContext* context);
    virtual void DrawBackgroundComponent(CGraphicsContext* context, const Rect& rect);
    virtual void DrawPageBoundaries(CGraphicsContext* context, const Rect& rect);
    virtual void DrawBackground(QWidget* window, CGraphicsContext* context, const Rect& rect);
    virtual void FillDesk(CGraphicsContext* context, const Rect& rect);
    virtual void DrawCanvasExtras(CGraphicsContext*, const Rect&) { }
    virtual void FillCanvas(CGraphicsContext* context, const Rect& rect, QWidget* window);
    virtual void DrawComponents(CGraphicsContext* context, const Collection* components);
    // 0 the view, 1 the selection, 2 everything, 3 the background and everything.
    virtual void DrawForOutput(CGraphicsContext* context, int what);
    // A new shape is being dragged out at a device point; a wrapper with rulers shows it.
    virtual void DrawNewShapeFeedback(QPoint) { }
    // Drag feedback: each step changes the tracker's copies, whose feedback list is then
    // shown over the view in its paint pass until erased; the tracked bounds are reported.
    // The tracker must outlive its shown feedback (EraseFeedback lets go of it).
    virtual int DrawMoveFeedback(CDComponentSetTracker* tracker, int dx, int dy);
    virtual void DrawRotateFeedback(CDComponentSetTracker* tracker, int angle);
    virtual void DrawScaleFeedback(CDComponentSetTracker* tracker, float sx, float sy, int handle);
    // 3 when nothing was done, as with more or fewer than one tracked component.
    virtual int DrawVertexFeedback(CDComponentSetTracker* tracker, int index, int dx, int dy);
    virtual int DrawCtrlHandleFeedback(CDComponentSetTracker* tracker, int index, int dx, int dy);
    // Shows the tracker's feedback, or hides it when it is shown: twice is nothing.
    virtual void DrawTrackerFeedback(CDComponentSetTracker* tracker);
    // Hides the feedback and empties the tracker's list.
    virtual void EraseFeedback(CDComponentSetTracker* tracker);
    // Outlines the connection target. Drawn again on the same rectangle it goes away:
    // the outlines shown are kept and painted over the view in its paint pass.
    virtual void DrawLinkTargetFeedback(CDComponent* component);
    // Outlines of a shape being drawn. Each call shows its figure, or takes it away when
    // the same figure is shown, as drawing it again in not-xor would.
    void ToggleShapeFeedback(const ShapeFeedback& figure);
    // Takes every shape outline away, as a gesture that failed must.
    void EraseShapeFeedback();
    [[nodiscard]] const std::vector<ShapeFeedback>& GetShapeFeedback() const { return m_shapeFeedback; }
    // Paints the shown drag feedback and the kept outlines; a wrapper with a back buffer
    // calls it after painting the buffer.
    void DrawFeedbackOverlay(CGraphicsContext* context);
    // The outline around a device rectangle, in not-xor: drawn twice it leaves the pixels
    // as they were.
    static void DrawLinkTargetOutline(CGraphicsContext* context, const Rect& device);
    virtual void ClipToLogicalArea(Rect& rect);
    // Both device contexts clipped to a logical rectangle, or unclipped for none.
    static void SelectClip(CGraphicsContext* context, const Rect* logical);
    [[nodiscard]] virtual CDComponent* HitTestComponent(QPoint logical);
    [[nodiscard]] virtual CDComponent* HitTestHandle(QPoint logical, int* index, quint16* kind);
    [[nodiscard]] virtual CDComponent* HitTestVertex(QPoint logical, int* index);
    [[nodiscard]] virtual CDPortComponent* FindPortAt(int tolerance, bool centrePort, QPoint logical);
    [[nodiscard]] virtual int GetNextZoomStep(bool up) const;
    // The view's zoom steps about a device point (kCentre on both axes: the visible
    // centre). IZoom's ZoomIn and ZoomOut by a number of percent stay as they are.
    using Common::MvcViewport::ZoomIn;
    using Common::MvcViewport::ZoomOut;
    virtual void ZoomIn(QPoint at);
    virtual void ZoomOut(QPoint at);
    virtual void ZoomToRect(const Rect& rect);
    virtual void ZoomAbout(int percent, QPoint at);
    virtual void ZoomToComponents(const Collection& components);
    virtual void GetZoomRange(int* minimum, int* maximum) const;
    virtual void SetZoomRange(int minimum, int maximum);
    [[nodiscard]] const std::vector<int>& GetZoomSteps() const { return m_zoomSteps; }
    virtual void SetVerticalScrollSign(int sign) { m_yDirection = sign; }

    // Grid and snapping.
    void RecalcSnapGrid();
    void DrawGridLevels(CGraphicsContext* context, const Rect& rect, bool draw, bool recompute);
    [[nodiscard]] QPoint SnapToGrid(int x, int y);
    [[nodiscard]] platform::gdi::COLORREF GetGridColor() const;

    // Output to other devices (CDViewport_Render.cpp). `what` chooses the content: 0 the
    // view (the whole canvas with its background), 1 the controller's selection, 2 every
    // top-level component, 3 the drawing's background component, then every top-level one.
    // Each draws at 100 % whatever the zoom, as a printer would: no desk, grid, page breaks
    // or handles.

    // A recording of the components followed by those that move, rotate or scale with
    // them, each once, in logical units; none for an empty list. The caller owns it and
    // takes the picture out of it (TakePicture).
    [[nodiscard]] std::unique_ptr<Common::CMetafileGraphicsContext> RenderComponentsToMetafile(
        const Collection& components);
    // Writes `what` to `file` as an SVG document carrying `description`. For what 0 its
    // size is the canvas (logical units taken as screen pixels, so 816 units at 96 dpi
    // make 215.9 mm), else the bounds of what is drawn with handle margins. 1 when every
    // byte was written, else 0.
    int RenderToEnhMetafile(QIODevice& file, const QString& description, int what);
    // Puts into `image` an opaque bitmap of `what` on white: the canvas (what 0) or the
    // bounds of the components with handle margins, in pixels of `reference` (the screen
    // when null) at 100 %. When both `width` and `height` exceed 1 the bitmap is resampled
    // to them (ScaleBitmap); a size the resampler refuses keeps the unscaled bitmap. 1 when
    // the image was produced, else 0.
    int RenderToBitmap(Common::CGDib& image, CGraphicsContext* reference, int what, int width, int height);
    // A 32-bit image of the components of `what` (no canvas background), over the
    // grey-and-white checkerboard or cleared to `clearColour` (ARGB). With
    // QImage::Format_ARGB32 the alpha channel is kept. None when the area is empty or the
    // image cannot be made.
    [[nodiscard]] std::unique_ptr<Common::CGDib> RenderToDib(
        QImage::Format format, int what, QRgb clearColour, bool checkerboard);

    // Printing in page tiles over the canvas and unit conversion (CDViewport_Print.cpp).
    // Pages are numbered row by row from 1 and are the printable size of the page setup.
    [[nodiscard]] int IsPageEmpty(int page);
    // Empty for a page below 1 or while the page size is 0.
    [[nodiscard]] Rect GetPageRect(int page);
    // The page size from the drawing's page setup: paper less margins, in view units.
    void UpdatePageSize();
    // The page size, the last page that holds anything as the maximum page, the page
    // setup's units following the ruler's (metric or inches), the application's printer,
    // and the page setup applied to `info`. Always 1.
    int PreparePrinting(capture::PrintInfo& info);
    // Maps the context for the current page of `info` at 100 %, the page's top-left at the
    // page setup's margins; without `info` as the view itself (PrepareDC, zoomed).
    void PrepareDCForPage(CGraphicsContext* context, const capture::PrintInfo* info);
    // The paint pass over the rectangle of the current page.
    void PrintPage(CGraphicsContext* context, const capture::PrintInfo& info);
    // The page setup takes the application's printer, when it has one.
    void UpdatePrinterSettings();
    // The rectangle (the visible one when null) in the ruler's unit, times 100, truncated.
    [[nodiscard]] Rect GetRectInMeasure(const Rect* rect);
    // Converts a value pair from a map mode (1 device pixels ... 6 twips) into the view's
    // units. False, nothing converted, for the view's own mode, 7, 8 or an unknown kind.
    bool ConvertToViewUnits(int kind, int* x, int* y);

    // Non-virtual operations.
    void DrawLogicalAreaBackground(QWidget* window, CGraphicsContext* context);
    void ScrollToComponents(const Collection& components);
    void ApplyDefaultProperties(CDComponent* component);
    Rect GetComponentsBounds(const Collection* components, bool handleMargin);
    void GetComponentMargins(CDComponent* component, int* mx, int* my) const;
    void InvalidateComponents(const Collection& components);
    Rect InvalidateSelection(const Collection& components);
    void ReportTrackingRect(const Rect& rect);
    void ReportTrackingRectAndCursor(const Rect& rect);
    void ReportSelectionRect(const Collection& components);

    // Overrides of the viewport base.
    virtual void OnDraw(CGraphicsContext* context);
    void OnInitialUpdate() override;
    Rect ScrollBy(int dx, int dy) override;
    bool CreateController() override;
    Common::CEventFactory* GetEventFactory() override;
    void SetZoom(int xPercent, int yPercent) override;
    void OnUpdate(Common::ISubject* model, Common::IMessage* hint) override;
    void PrepareDC(CGraphicsContext* context) override { PrepareDC(context, true); }
    [[nodiscard]] QPoint GetLogicalAreaOrigin() override;
    [[nodiscard]] QSize GetLogicalAreaSize() override;
    void SetLogicalAreaOrigin(int x, int y) override;
    using Common::MvcViewport::SetLogicalAreaSize;
    void SetLogicalAreaSize(int cx, int cy) override;
    [[nodiscard]] int GetYDirection() const override { return m_yDirection; }
    // During a paint event the area Qt asked for counts as pending too.
    bool GetUpdateRect(Rect& rect, bool erase) override;

protected:
    // The view's mapping from these origins; the window extent scaled by the zoom on the
    // axes asked for, y made to grow downwards when `downward`.
    void PrepareMapping(CGraphicsContext* context, QPoint windowOrigin, QPoint viewportOrigin, bool scaleX,
                        bool scaleY, bool downward);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The ruler reads and sets the mapping through this face: the view's own setters
    // answer what they replaced, the ruler's do not.
    class RulerFace;

    [[nodiscard]] bool IsScreenContext(const CGraphicsContext* context) const;
    // What an export draws and the logical rectangle it covers.
    struct OutputContent
    {
        Collection components;
        bool allTopLevel = false; // drawn as the drawing's own list
        Rect rect;
    };
    [[nodiscard]] OutputContent GetOutputContent(int what, bool handleMargins);
    void DrawOutputContent(CGraphicsContext* context, const OutputContent& content);
    // The view's mapping at 100 % with `logical` at the context's device origin.
    void PrepareOutputDC(CGraphicsContext* context, QPoint logical);
    // The corner of a normalised rectangle shown at the top-left: its bottom-left when y
    // grows upwards.
    [[nodiscard]] QPoint GetTopCorner(const Rect& rect) const;
    // The handle half-size plus 2, in logical units, each at least `floor`.
    [[nodiscard]] QSize LogicalHandleMargins(int floor);
    void InvalidateAll();
    // Shows the tracker's feedback list (none hides it), repainting where it was and is.
    void ShowTrackerFeedback(CDComponentSetTracker* tracker);
    void Broadcast(int hint, const QString& caption = {});
    void InvalidateGeometry(const Collection& components);
    void DrawHandleSquares(CGraphicsContext* context, const std::vector<QPoint>& points);
    void DrawPortSymbol(CGraphicsContext* context, QPoint first);
    [[nodiscard]] quint16 HandleKindFor(CDComponent* component) const;
    [[nodiscard]] bool IsSnapPointToolState() const;
    [[nodiscard]] float GridSpacing(const CDMeasure& measure, bool vertical) const;
    // Truncated logical units per axis, in pixels of a mapping without the zoom.
    [[nodiscard]] QSize GridMeasureInPixels(const CDMeasure& measure);

    int m_outputRendering = 0;
    int m_paintingSuspended = 0;
    int m_gridZoomThreshold = 0;
    int m_simpleGridStyle = 0;
    int m_angleSnap = 1;
    int m_snapToGrid = 1;
    QPoint m_pasteAnchor;
    int m_gridlines = 1;
    int m_transparencyGrid = 0;
    CDMeasure m_snapX;
    CDMeasure m_snapY;
    int m_nudgeStep = 2;
    int m_pageBoundaries = 1;
    int m_hitTolerance = 0;
    QSize m_handleHalfSize;
    int m_minZoom = 25;
    int m_maxZoom = 1200;
    std::vector<int> m_zoomSteps;
    SmartPtr<CDPropertySetContainer> m_defaultProperties;
    QSize m_pageSize { 0, 0 };
    std::optional<QSize> m_screenPixelsPerInch; // read once by ConvertToViewUnits
    std::unique_ptr<RulerFace> m_rulerFace;
    std::unique_ptr<CDRuler> m_ruler;
    int m_yDirection = 1;
    Common::EventTranslator m_translator;
    QRect m_paintRect;
    std::vector<Rect> m_linkTargets; // device rectangles outlined now
    std::vector<ShapeFeedback> m_shapeFeedback; // shape outlines shown now
    CDComponentSetTracker* m_feedbackTracker = nullptr; // whose drag feedback is shown
    std::weak_ptr<const void> m_feedbackTrackerLifetime; // a tracker gone unerased is not drawn
    Rect m_feedbackArea; // logical area the shown drag feedback covers
};
