// Encoders on a 1920x1080 screenshot-like picture, with the file sizes as counters,
// and our PNG encoder on the two screens of the capture bench: half text and half
// noise, and a desktop of text windows on a photo-like wallpaper; and on small parts of
// the screenshot, encoded in one band. With an X display and scrot installed, also
// compares our PNG of each screen's grab with scrot's file.
#include "capture/image/CGColorQuantizer.h"
#include "capture/image/CGImageWriter.h"
#include "capture/image/ImageEncoders.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// Window chrome, lines of text, a noisy photo and a soft alpha edge.
QImage makeScreenshot()
{
    QImage image(1920, 1080, QImage::Format_ARGB32);
    image.fill(qRgb(236, 239, 244));
    QPainter painter(&image);
    painter.fillRect(0, 1040, 1920, 40, QColor(32, 36, 44));
    const QRect windows[] = { { 60, 50, 1100, 900 }, { 900, 120, 960, 860 } };
    for (const QRect& window : windows) {
        painter.fillRect(window, Qt::white);
        QLinearGradient title(window.topLeft(), window.topLeft() + QPoint(0, 32));
        title.setColorAt(0, QColor(70, 110, 180));
        title.setColorAt(1, QColor(40, 80, 150));
        painter.fillRect(QRect(window.left(), window.top(), window.width(), 32), title);
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(window.adjusted(0, 0, -1, -1));
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    for (int line = 0; line < 170; ++line) {
        const int x = line < 85 ? 80 : 920;
        const int y = 170 + (line % 85) * 10;
        painter.drawText(x, y,
            QStringLiteral("%1  The quick brown fox jumps over the lazy dog; capture %2 saved.")
                .arg(line, 3)
                .arg(line * 37 % 1000));
    }
    painter.end();

    std::mt19937 random(42);
    std::normal_distribution<double> noise(0, 12);
    for (int y = 0; y < 450; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(560 + y));
        for (int x = 0; x < 700; ++x) {
            auto channel = [&](double base) { return std::clamp(int(base + noise(random)), 0, 255); };
            row[1100 + x] = qRgb(channel(90 + x / 5.0), channel(140 + y / 6.0), channel(200 - x / 8.0));
        }
    }
    for (int y = 0; y < 1080; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 12; ++x)
            row[1919 - x] = (row[1919 - x] & 0xFFFFFF) | (uint(x * 21) << 24);
    }
    return image;
}

// A white window with a title bar and lines of text from its top to its bottom.
void drawTextWindow(QPainter& painter, const QRect& window, int firstLine)
{
    painter.fillRect(window, Qt::white);
    painter.fillRect(QRect(window.left(), window.top(), window.width(), 30), QColor(50, 90, 160));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    painter.setClipRect(window);
    for (int y = window.top() + 50, line = firstLine; y < window.bottom() - 8; y += 16, ++line) {
        painter.drawText(window.left() + 16, y,
            QStringLiteral("%1  The quick brown fox jumps over the lazy dog; capture %2 saved to the folder.")
                .arg(line, 4)
                .arg(line * 37 % 1000));
    }
    painter.setClipping(false);
}

// Left half a window of text, right half noise over soft gradients.
QImage makeTextAndNoise()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(qRgb(236, 239, 244));
    QPainter painter(&image);
    drawTextWindow(painter, QRect(20, 20, 920, 1040), 0);
    painter.end();
    std::mt19937 random(42);
    std::normal_distribution<double> noise(0, 12);
    auto channel = [&](double base) { return std::clamp(int(base + noise(random)), 0, 255); };
    for (int y = 0; y < 1080; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 960; x < 1920; ++x)
            row[x] = qRgb(channel(90 + (x - 960) / 10.0), channel(140 + y / 12.0), channel(200 - (x - 960) / 16.0));
    }
    return image;
}

// A landscape photo's broad shapes and grain, with three windows of text, a panel and
// an icon column on it.
QImage makeDesktop()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::normal_distribution<double> grain(0, 3);
    auto channel = [&](double value) { return std::clamp(int(value + grain(random)), 0, 255); };
    for (int y = 0; y < 1080; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 1920; ++x) {
            const double ridge = 620 + 70 * std::sin(x * 0.004) + 25 * std::sin(x * 0.019 + 1.3);
            if (y < ridge) {
                const double sky = y / ridge;
                const double cloud = 18 * std::sin(x * 0.011) * std::sin(y * 0.023 + x * 0.002);
                row[x] = qRgb(
                    channel(110 + 90 * sky + cloud), channel(150 + 70 * sky + cloud), channel(215 + 25 * sky + cloud));
            } else {
                const double depth = (y - ridge) / (1080 - ridge);
                const double texture = 14 * std::sin(x * 0.05 + y * 0.031) * std::sin(y * 0.11);
                row[x] = qRgb(
                    channel(70 + 60 * depth + texture), channel(95 + 40 * depth + texture), channel(45 + 20 * depth));
            }
        }
    }
    QPainter painter(&image);
    painter.fillRect(0, 1044, 1920, 36, QColor(32, 36, 44));
    for (int icon = 0; icon < 6; ++icon)
        painter.fillRect(24, 30 + icon * 90, 48, 48, QColor::fromHsv(icon * 55, 160, 200));
    drawTextWindow(painter, QRect(140, 80, 820, 620), 0);
    drawTextWindow(painter, QRect(620, 360, 760, 600), 100);
    drawTextWindow(painter, QRect(1500, 120, 360, 300), 200);
    painter.end();
    return image;
}

const QImage& screenshot()
{
    static const QImage image = makeScreenshot();
    return image;
}

// The screens of the capture bench, by the index the benchmarks take as argument, in
// the format of a screen grab.
const QImage& benchScreen(qint64 index)
{
    static const QImage screens[] = { makeTextAndNoise().convertToFormat(QImage::Format_ARGB32),
        makeDesktop().convertToFormat(QImage::Format_ARGB32) };
    return screens[index];
}

template <typename Encode> void runEncoder(benchmark::State& state, Encode encode, const QImage& image = screenshot())
{
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray encoded = encode(image);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.constData());
    }
    state.counters["bytes"] = double(bytes);
}

void BM_PngOurs(benchmark::State& state)
{
    runEncoder(state, [](const QImage& image) { return capture::encodePng(image); });
}
BENCHMARK(BM_PngOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same encoding on the calling thread alone.
void BM_PngOneBand(benchmark::State& state)
{
    runEncoder(state, [](const QImage& image) { return capture::encodePng(image, { .bands = 1 }); });
}
BENCHMARK(BM_PngOneBand)->Unit(benchmark::kMillisecond)->UseRealTime();

// Our encoder on each bench screen (0: half text and noise, 1: desktop).
void BM_PngScreen(benchmark::State& state)
{
    runEncoder(
        state, [](const QImage& image) { return capture::encodePng(image); }, benchScreen(state.range(0)));
}
BENCHMARK(BM_PngScreen)->ArgName("screen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A window-sized part of the screenshot (title bar, text): one band, short of the rows
// that would pay for a second one.
void BM_PngSmall(benchmark::State& state)
{
    const QImage part = screenshot().copy(60, 50, int(state.range(0)), int(state.range(1)));
    runEncoder(
        state, [](const QImage& image) { return capture::encodePng(image); }, part);
}
BENCHMARK(BM_PngSmall)->Args({ 400, 100 })->Args({ 400, 127 })->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PngLevel1(benchmark::State& state)
{
    runEncoder(state, [](const QImage& image) { return capture::encodePng(image, { .compressionLevel = 1 }); });
}
BENCHMARK(BM_PngLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's PNG writer: libpng with zlib's default level and libpng's filter choice.
void BM_PngQt(benchmark::State& state)
{
    runEncoder(state, [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(image);
        return bytes;
    });
}
BENCHMARK(BM_PngQt)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every format but PNG first draws the capture over white.
void BM_FlattenOverWhite(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(capture::flattenOver(screenshot(), 0xFFFFFF).constBits());
}
BENCHMARK(BM_FlattenOverWhite)->Unit(benchmark::kMillisecond);

void BM_Bmp(benchmark::State& state)
{
    runEncoder(state, [](const QImage& image) { return capture::encodeBmp(capture::flattenOver(image, 0xFFFFFF)); });
}
BENCHMARK(BM_Bmp)->Unit(benchmark::kMillisecond);

void BM_Jpeg(benchmark::State& state)
{
    const int quality = int(state.range(0));
    runEncoder(state,
        [quality](const QImage& image) { return capture::encodeJpeg(capture::flattenOver(image, 0xFFFFFF), quality); });
}
BENCHMARK(BM_Jpeg)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Tiff(benchmark::State& state)
{
    runEncoder(state, [](const QImage& image) { return capture::encodeTiff(capture::flattenOver(image, 0xFFFFFF)); });
}
BENCHMARK(BM_Tiff)->Unit(benchmark::kMillisecond);

void BM_Gif(benchmark::State& state)
{
    runEncoder(state, [](const QImage& image) { return capture::encodeGif(capture::flattenOver(image, 0xFFFFFF)); });
}
BENCHMARK(BM_Gif)->Unit(benchmark::kMillisecond);

void BM_GifQuantizeOnly(benchmark::State& state)
{
    const QImage flat = capture::flattenOver(screenshot(), 0xFFFFFF);
    for (auto _ : state)
        benchmark::DoNotOptimize(Common::CGColorQuantizer::Quantize(flat).constBits());
}
BENCHMARK(BM_GifQuantizeOnly)->Unit(benchmark::kMillisecond);

// The whole save: encode, write a temporary file, rename it into place.
void BM_WritePngFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("capture.png"));
    for (auto _ : state) {
        CGImageWriter writer(path, capture::ImageFormat::PNG);
        if (!writer.Write(screenshot()))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WritePngFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// scrot and our PNG of the same screen: the picture (-1: the screenshot above, else a
// bench screen) is shown full screen first.
void BM_PngAgainstScrot(benchmark::State& state)
{
    const QImage& picture = state.range(0) < 0 ? screenshot() : benchScreen(state.range(0));
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || QStandardPaths::findExecutable(QStringLiteral("scrot")).isEmpty()) {
        state.SkipWithError("needs an X display and scrot");
        return;
    }
    QLabel view;
    view.setPixmap(QPixmap::fromImage(picture));
    view.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    QTemporaryDir folder;
    const QString scrotFile = folder.filePath(QStringLiteral("scrot.png"));
    QProcess::execute(QStringLiteral("scrot"), { QStringLiteral("-o"), scrotFile });
    const QImage grab = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    qsizetype ours = 0;
    for (auto _ : state)
        ours = capture::encodePng(grab).size();
    const qint64 theirs = QFileInfo(scrotFile).size();
    state.counters["bytes"] = double(ours);
    state.counters["scrot_bytes"] = double(theirs);
    state.counters["size_ratio"] = theirs > 0 ? double(ours) / double(theirs) : 0.0;
}
BENCHMARK(BM_PngAgainstScrot)->ArgName("screen")->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Drawn once here, outside every timing.
    (void)screenshot();
    (void)benchScreen(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
