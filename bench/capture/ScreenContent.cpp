// Covers the X screen with what a capture typically holds until it is killed, and prints
// "ready" once the picture is on the screen. `halves` (the default): on the left half,
// lines of text on a window-like panel; on the right half, noise. `desktop`: a photo-like
// wallpaper under overlapping windows of text. Exits 2 on a wrong command line.
// Usage: bench_screen_content [halves|desktop]
#include "bench/capture/DesktopContent.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

QImage paintHalves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(236, 239, 244));
    const int half = size.width() / 2;
    QPainter painter(&image);
    painter.fillRect(QRect(20, 20, half - 40, size.height() - 40), Qt::white);
    painter.fillRect(QRect(20, 20, half - 40, 32), QColor(50, 90, 160));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    for (int y = 70, line = 0; y < size.height() - 30; y += 16, ++line) {
        painter.drawText(40, y,
            QStringLiteral("%1  The quick brown fox jumps over the lazy dog; capture %2 saved to the folder.")
                .arg(line, 4)
                .arg(line * 37 % 1000));
    }
    painter.end();
    std::mt19937 random(42);
    std::normal_distribution<double> noise(0, 12);
    auto channel = [&](double base) { return std::clamp(int(base + noise(random)), 0, 255); };
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = half; x < size.width(); ++x)
            row[x] = qRgb(channel(90 + (x - half) / 10.0), channel(140 + y / 12.0), channel(200 - (x - half) / 16.0));
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    const char* kind = argc > 1 ? argv[1] : "halves";
    const bool desktop = std::strcmp(kind, "desktop") == 0;
    if (argc > 2 || (!desktop && std::strcmp(kind, "halves") != 0)) {
        std::fprintf(stderr, "usage: %s [halves|desktop]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    QLabel view;
    view.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    view.setGeometry(screen->geometry());
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    view.setPixmap(QPixmap::fromImage(desktop ? benchsupport::PaintDesktop(pixels) : paintHalves(pixels)));
    view.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!view.windowHandle() || !view.windowHandle()->isExposed())
            return;
        poll.stop();
        std::puts("ready");
        std::fflush(stdout);
    });
    poll.start(10);
    return app.exec();
}
