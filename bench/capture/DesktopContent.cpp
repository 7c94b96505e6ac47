#include "bench/capture/DesktopContent.h"

#include "bench/capture/PhotoWallpaper.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdint>

namespace benchsupport {
namespace {

constexpr int kTitleHeight = 30;
constexpr int kPanelHeight = 32;
const QColor kAccent(52, 101, 164);

QFont uiFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont monoFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(13);
    return font;
}

// Words in a repeatable order, so that no two lines are alike, as on a real screen.
class Words
{
public:
    explicit Words(std::uint32_t seed)
        : m_state(seed)
    {
    }

    QString Next()
    {
        static constexpr std::array<const char*, 48> kWords = { "the", "capture", "window", "of", "a", "screen",
            "saved", "to", "folder", "with", "settings", "image", "and", "when", "file", "its", "each", "region",
            "printer", "shadow", "preview", "hot", "key", "pressed", "history", "in", "format", "quality", "is",
            "for", "notes", "timer", "delay", "clipboard", "menu", "editor", "drawing", "arrow", "text", "label",
            "on", "options", "scale", "colour", "border", "page", "report", "November" };
        m_state = m_state * 1664525u + 1013904223u;
        return QString::fromLatin1(kWords[(m_state >> 16) % kWords.size()]);
    }

    // A line of words up to `width` pixels, often shorter, as a paragraph's lines are.
    QString Line(const QFontMetrics& metrics, int width)
    {
        m_state = m_state * 1664525u + 1013904223u;
        const int target = width * (70 + int((m_state >> 16) % 30)) / 100;
        QString line = Next();
        for (QString word = Next(); metrics.horizontalAdvance(line + u' ' + word) < target; word = Next())
            line += u' ' + word;
        return line;
    }

private:
    std::uint32_t m_state;
};

// Shadow, border and title bar; returns the area inside.
QRect paintFrame(QPainter& painter, QRect rect, const QString& title, bool active)
{
    painter.setPen(Qt::NoPen);
    for (int spread = 14; spread > 0; --spread) {
        painter.setBrush(QColor(0, 0, 0, 9));
        painter.drawRoundedRect(rect.adjusted(-spread, -spread + 5, spread, spread + 5), 6 + spread, 6 + spread);
    }
    QPainterPath outline;
    outline.addRoundedRect(rect, 6, 6);
    painter.setClipPath(outline);
    const QRect bar(rect.topLeft(), QSize(rect.width(), kTitleHeight));
    QLinearGradient barShade(bar.topLeft(), bar.bottomLeft());
    barShade.setColorAt(0, active ? kAccent.lighter(115) : QColor(238, 238, 241));
    barShade.setColorAt(1, active ? kAccent : QColor(222, 222, 226));
    painter.fillRect(bar, barShade);
    painter.fillRect(rect.adjusted(0, kTitleHeight, 0, 0), QColor(246, 246, 247));
    painter.setClipping(false);
    painter.setPen(active ? Qt::white : QColor(80, 80, 86));
    painter.setFont(uiFont(13, true));
    painter.drawText(bar.adjusted(90, 0, -90, 0), Qt::AlignCenter, title);
    painter.setPen(Qt::NoPen);
    for (int button = 0; button < 3; ++button) {
        painter.setBrush(active ? QColor(255, 255, 255, button == 0 ? 220 : 120) : QColor(190, 190, 196));
        painter.drawEllipse(QPoint(bar.right() - 18 - 24 * button, bar.center().y()), 7, 7);
    }
    painter.setPen(QColor(0, 0, 0, 70));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    return rect.adjusted(1, kTitleHeight, -1, -1);
}

void paintWebPage(QPainter& painter, QRect area)
{
    painter.fillRect(area.adjusted(0, 0, 0, -(area.height() - 40)), QColor(236, 237, 240));
    painter.setPen(QColor(200, 200, 206));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area.adjusted(80, 7, -60, -(area.height() - 33)), 12, 12);
    painter.setFont(uiFont(13));
    painter.setPen(QColor(60, 60, 66));
    painter.drawText(area.adjusted(100, 7, -60, -(area.height() - 33)), Qt::AlignVCenter,
        QStringLiteral("https://docs.example.org/guide/capturing-the-screen.html"));
    const QRect page = area.adjusted(0, 40, 0, 0);
    painter.fillRect(page, Qt::white);
    painter.setPen(QColor(25, 25, 30));
    painter.setFont(uiFont(24, true));
    painter.drawText(page.left() + 48, page.top() + 50, QStringLiteral("Capturing the screen"));
    painter.setFont(uiFont(14));
    const QFontMetrics metrics(painter.font());
    Words words(1);
    for (int y = page.top() + 90, line = 0; y < page.bottom() - 10; y += 22, ++line) {
        if (line % 7 == 6)
            continue;
        painter.drawText(48 + page.left(), y, words.Line(metrics, page.width() - 96));
    }
}

void paintTerminal(QPainter& painter, QRect area)
{
    painter.fillRect(area, QColor(30, 31, 40));
    painter.setFont(monoFont());
    Words words(2);
    for (int y = area.top() + 18, line = 0; y < area.bottom() - 4; y += 17, ++line) {
        const bool prompt = line % 6 == 0;
        painter.setPen(prompt ? QColor(130, 210, 120) : QColor(210, 212, 220));
        const QString first = words.Next();
        const QString second = words.Next();
        const QString text = prompt ? QStringLiteral("user@desk:~/shots$ grep -n %1 notes-%2.txt").arg(first).arg(line)
                                    : QStringLiteral("-rw-r--r-- 1 user user %1 Nov %2 14:%3 %4-%5.png")
                                          .arg(1000 + line * 7919 % 90000, 6)
                                          .arg(1 + line % 28, 2)
                                          .arg(line * 7 % 60, 2, 10, QChar(u'0'))
                                          .arg(first, second);
        painter.drawText(area.left() + 10, y, text);
    }
}

void paintFileManager(QPainter& painter, QRect area)
{
    const QRect sidebar(area.topLeft(), QSize(180, area.height()));
    painter.fillRect(sidebar, QColor(236, 238, 242));
    painter.setFont(uiFont(13));
    static constexpr std::array<const char*, 8> kPlaces = { "Home", "Desktop", "Documents", "Downloads", "Music",
        "Pictures", "Videos", "Trash" };
    for (int place = 0; place < int(kPlaces.size()); ++place) {
        const int y = sidebar.top() + 16 + 28 * place;
        painter.fillRect(sidebar.left() + 14, y, 16, 14, place == 5 ? kAccent : QColor(120, 130, 150));
        painter.setPen(QColor(40, 40, 46));
        painter.drawText(sidebar.left() + 40, y + 12, QString::fromLatin1(kPlaces[std::size_t(place)]));
    }
    const QRect list = area.adjusted(181, 0, 0, -24);
    painter.fillRect(list, Qt::white);
    painter.fillRect(list.left(), list.top(), list.width(), 26, QColor(242, 242, 245));
    painter.setPen(QColor(90, 90, 96));
    painter.drawText(list.left() + 36, list.top() + 18, QStringLiteral("Name"));
    painter.drawText(list.right() - 250, list.top() + 18, QStringLiteral("Size"));
    painter.drawText(list.right() - 160, list.top() + 18, QStringLiteral("Modified"));
    Words words(3);
    for (int row = 0, y = list.top() + 26; y + 24 < list.bottom(); ++row, y += 24) {
        const bool selected = row == 4;
        if (selected || row % 2)
            painter.fillRect(list.left(), y, list.width(), 24, selected ? kAccent : QColor(248, 248, 250));
        painter.fillRect(list.left() + 12, y + 5, 14, 14, QColor(90 + row * 37 % 120, 140, 200 - row * 23 % 90));
        painter.setPen(selected ? Qt::white : QColor(30, 30, 36));
        const QString first = words.Next();
        painter.drawText(list.left() + 36, y + 17, QStringLiteral("%1-%2 %3.png").arg(first, words.Next()).arg(row));
        painter.drawText(list.right() - 250, y + 17, QStringLiteral("%1.%2 MB").arg(1 + row * 13 % 9).arg(row * 7 % 10));
        painter.drawText(list.right() - 160, y + 17,
            QStringLiteral("2026-11-%1 %2:%3").arg(1 + row % 28, 2, 10, QChar(u'0')).arg(9 + row % 9).arg(row * 11 % 60, 2, 10, QChar(u'0')));
    }
    painter.fillRect(area.left() + 181, area.bottom() - 23, area.width() - 181, 24, QColor(240, 240, 243));
    painter.setPen(QColor(90, 90, 96));
    painter.drawText(area.left() + 192, area.bottom() - 7, QStringLiteral("38 items, 1 selected (2.4 MB)"));
}

void paintDialog(QPainter& painter, QRect area)
{
    painter.setPen(QColor(30, 30, 36));
    painter.setFont(uiFont(13));
    const QFontMetrics metrics(painter.font());
    Words words(4);
    int y = area.top() + 30;
    for (int line = 0; line < 4 && y < area.bottom() - 50; ++line, y += 20)
        painter.drawText(area.left() + 20, y, words.Line(metrics, area.width() - 40));
    for (int button = 0; button < 2; ++button) {
        const QRect face(area.right() - 110 - 104 * button, area.bottom() - 44, 94, 30);
        painter.setPen(QColor(180, 180, 188));
        painter.setBrush(button == 0 ? kAccent : QColor(252, 252, 253));
        painter.drawRoundedRect(face, 4, 4);
        painter.setPen(button == 0 ? Qt::white : QColor(30, 30, 36));
        painter.drawText(face, Qt::AlignCenter, button == 0 ? QStringLiteral("Save") : QStringLiteral("Cancel"));
    }
}

void paintPanel(QPainter& painter, QSize size, const std::array<const char*, 4>& tasks)
{
    const QRect panel(0, size.height() - kPanelHeight, size.width(), kPanelHeight);
    painter.fillRect(panel, QColor(24, 26, 32, 225));
    painter.setFont(uiFont(13));
    painter.setPen(QColor(235, 235, 240));
    painter.drawText(panel.adjusted(14, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Applications"));
    for (int task = 0; task < int(tasks.size()); ++task) {
        const QRect button(130 + 200 * task, panel.top() + 3, 192, kPanelHeight - 6);
        painter.fillRect(button, task == 3 ? QColor(255, 255, 255, 60) : QColor(255, 255, 255, 22));
        painter.drawText(button.adjusted(10, 0, -6, 0), Qt::AlignVCenter, QString::fromLatin1(tasks[std::size_t(task)]));
    }
    painter.drawText(panel.adjusted(0, 0, -14, 0), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Fri 18 Dec  14:32"));
}

QRect part(QSize size, double x, double y, double width, double height)
{
    return QRect(int(x * size.width()), int(y * size.height()), int(width * size.width()), int(height * size.height()));
}

} // namespace

QImage PaintDesktop(QSize size)
{
    QImage image = PaintPhotoWallpaper(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintWebPage(painter, paintFrame(painter, part(size, 0.05, 0.06, 0.47, 0.62), QStringLiteral("Capturing the screen - Web Browser"), false));
    paintTerminal(painter, paintFrame(painter, part(size, 0.57, 0.08, 0.37, 0.40), QStringLiteral("user@desk: ~/shots"), false));
    paintFileManager(painter, paintFrame(painter, part(size, 0.36, 0.30, 0.42, 0.50), QStringLiteral("Pictures - Files"), false));
    paintDialog(painter, paintFrame(painter, part(size, 0.26, 0.58, 0.22, 0.17), QStringLiteral("Save Changes?"), true));
    paintPanel(painter, size, { "Web Browser", "Terminal", "Files", "Save Changes?" });
    return image;
}

} // namespace benchsupport
