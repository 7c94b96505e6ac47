// 10,000 polygons and 10,000 text runs drawn through a graphics context in a mapping
// mode, and the same figures drawn with QPainter directly; each pair reports the
// context's time over the direct time as `ratio`.
#include "diagram/core/CGraphicsContext.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>

namespace {

using namespace platform::gdi;

constexpr int kFigures = 10000;

QImage makeTarget()
{
    return testsupport::ImageAt96Dpi(1024, 768, Qt::white, QImage::Format_ARGB32_Premultiplied);
}

// A small quadrilateral per index, spread over the picture, in 0.01 in (y up).
std::array<QPoint, 4> quad(int i)
{
    const int x = (i * 37) % 1000;
    const int y = -((i * 53) % 750);
    return { QPoint(x, y), QPoint(x + 20, y - 3), QPoint(x + 17, y - 22), QPoint(x - 2, y - 18) };
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void polygonsThroughContext(QImage& image)
{
    GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    context.SetMapMode(MM_LOENGLISH);
    Common::CGDIPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    Common::CGDIBrush brush(RGB(200, 120, 40));
    context.SelectObject(pen);
    context.SelectObject(brush);
    for (int i = 0; i < kFigures; ++i) {
        const auto points = quad(i);
        dc.Polygon(points.data(), int(points.size()));
    }
    context.SelectStockObject(BLACK_PEN);
    context.SelectStockObject(WHITE_BRUSH);
}

void polygonsDirect(QImage& image)
{
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(40, 120, 200));
    const double scale = 96.0 / 100.0;
    for (int i = 0; i < kFigures; ++i) {
        const auto points = quad(i);
        QPolygon device(4);
        for (int k = 0; k < 4; ++k)
            device[k] = QPoint(qRound(points[size_t(k)].x() * scale), qRound(-points[size_t(k)].y() * scale));
        painter.drawPolygon(device, Qt::OddEvenFill);
    }
}

void textThroughContext(QImage& image)
{
    GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    context.SetMapMode(MM_LOENGLISH);
    context.SetBkMode(TRANSPARENT);
    LOGFONT logFont;
    logFont.lfHeight = -12;
    logFont.lfFaceName = QStringLiteral("Liberation Sans");
    Common::CGDIFont font(CreateFontIndirect(logFont), true);
    context.SelectObject(font);
    for (int i = 0; i < kFigures; ++i) {
        const QPoint at = quad(i)[0];
        context.TextOut(at.x(), at.y(), QStringLiteral("Label"));
    }
    context.SelectStockObject(SYSTEM_FONT);
}

void textDirect(QImage& image)
{
    QPainter painter(&image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    for (int i = 0; i < kFigures; ++i) {
        const QPoint at = quad(i)[0];
        painter.drawText(QPoint(qRound(at.x() * 0.96), qRound(-at.y() * 0.96) + ascent), QStringLiteral("Label"));
    }
}

void runPair(benchmark::State& state, void (*ours)(QImage&), void (*direct)(QImage&))
{
    double oursTotal = 0;
    double directTotal = 0;
    for (auto _ : state) {
        QImage a = makeTarget();
        QImage b = makeTarget();
        oursTotal += secondsOf([&] { ours(a); });
        directTotal += secondsOf([&] { direct(b); });
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
    state.counters["ratio"] = directTotal > 0 ? oursTotal / directTotal : 0.0;
}

void BM_PolygonsContextVsPainter(benchmark::State& state) { runPair(state, polygonsThroughContext, polygonsDirect); }
BENCHMARK(BM_PolygonsContextVsPainter)->Unit(benchmark::kMillisecond);

void BM_TextContextVsPainter(benchmark::State& state) { runPair(state, textThroughContext, textDirect); }
BENCHMARK(BM_TextContextVsPainter)->Unit(benchmark::kMillisecond);

} // namespace
