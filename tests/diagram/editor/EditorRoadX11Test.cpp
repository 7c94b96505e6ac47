// The editor host driven with xdotool on the test display (under its window manager):
// what the mouse and keyboard make lands in the drawing where they put it.
#include "tests/diagram/editor/EditorRoadDrawing.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <vector>

namespace {

using xdotest::xdotool;

constexpr std::chrono::seconds kDeadline(30);

using editorroad::Component;
using editorroad::Drawing;
using editorroad::ParseDrawing;

class EditorRoadX11Test : public testsupport::X11Test
{
protected:
    void TearDown() override { editorroad::StopHost(m_host, kDeadline); }

    // Starts the host in `tool` and waits for its window on the screen.
    void Start(const QString& tool, const QStringList& extra = {})
    {
        ASSERT_TRUE(m_folder.isValid());
        const QStringList windows = editorroad::StartHost(m_host, QString::fromUtf8(testsupport::kEditorRoadHost),
            QStringList { tool, Output() } + extra, 1, kDeadline);
        ASSERT_EQ(windows.size(), 1) << m_host.readAllStandardError().data();
        m_window = windows.first();
        (void)xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window });
    }

    QString Output() const { return m_folder.filePath(QStringLiteral("drawing.txt")); }

    // Asks the host for its drawing until `done` holds for it or the deadline passes.
    Drawing DrawingWhen(const std::function<bool(const Drawing&)>& done)
    {
        Drawing last;
        testsupport::processEventsUntil(
            [&] {
                QFile::remove(Output());
                ::kill(static_cast<pid_t>(m_host.processId()), SIGUSR1);
                QFile file(Output());
                if (!testsupport::processEventsUntil([&] { return QFile::exists(Output()); }, kDeadline)
                    || !file.open(QIODevice::ReadOnly))
                    return true;
                if (const std::optional<Drawing> drawing = ParseDrawing(file.readAll()))
                    last = *drawing;
                return done(last);
            },
            kDeadline);
        return last;
    }
    // The host's drawing once it is back at the pointer tool and edits nothing.
    Drawing Settled()
    {
        return DrawingWhen([](const Drawing& d) { return d.state == 0 && !d.editing && !d.components.empty(); });
    }

    void MoveTo(QPoint at)
    {
        (void)xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QStringLiteral("--sync"),
            QString::number(at.x()), QString::number(at.y()) });
    }
    void Click(QPoint at, int count = 1)
    {
        MoveTo(at);
        (void)xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
            QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1") });
    }
    void Drag(QPoint from, QPoint to)
    {
        MoveTo(from);
        (void)xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
        MoveTo((from + to) / 2);
        MoveTo(to);
        (void)xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
    }
    void Keys(const QStringList& keys)
    {
        (void)xdotool(QStringList { QStringLiteral("key"), QStringLiteral("--clearmodifiers") } + keys);
    }
    void Type(const QString& text)
    {
        (void)xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text });
    }

    // The component of `kind`, at the top level or inside the symbol that wraps it.
    static Component Made(const Drawing& drawing, const QString& kind)
    {
        const std::optional<Component> made = drawing.First(kind);
        EXPECT_TRUE(made.has_value()) << "no " << kind.toStdString();
        return made.value_or(Component {});
    }

    QTemporaryDir m_folder;
    QProcess m_host;
    QString m_window;
};

// A drag from one corner to the other, either way round, makes the shape between them.
TEST_F(EditorRoadX11Test, RectangleAndEllipseSpanTheDrag)
{
    struct Case
    {
        const char* tool;
        const char* kind;
        QPoint from, to;
        bool exact;
    };
    for (const Case& c : { Case { "rectangle", "CDRectComponent", { 120, 90 }, { 300, 210 }, true },
             Case { "ellipse", "CDEllipseComponent", { 420, 330 }, { 250, 180 }, false } }) {
        SCOPED_TRACE(c.tool);
        Start(QString::fromLatin1(c.tool));
        Drag(c.from, c.to);
        const Drawing drawing = Settled();
        ASSERT_EQ(drawing.components.size(), 2U) << "a symbol around the shape";
        EXPECT_EQ(drawing.components[0].kind, QStringLiteral("CDSymbolComponent"));
        const Component shape = Made(drawing, QString::fromLatin1(c.kind));
        const QPoint a = drawing.ToLogical(c.from);
        const QPoint b = drawing.ToLogical(c.to);
        const QRect dragged(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        // The ellipse's bounds hold its whole outline, a little beyond the dragged box.
        if (c.exact) {
            EXPECT_EQ(shape.bounds, dragged);
        }
        EXPECT_TRUE(shape.bounds.contains(dragged));
        EXPECT_LE((shape.bounds.center() - dragged.center()).manhattanLength(), 2);
        TearDown();
    }
}

TEST_F(EditorRoadX11Test, LineRunsFromPressToRelease)
{
    Start(QStringLiteral("line"));
    const QPoint from(80, 400), to(380, 120);
    Drag(from, to);
    const Drawing drawing = Settled();
    const Component line = Made(drawing, QStringLiteral("CDLineComponent"));
    const QPoint a = drawing.ToLogical(from), b = drawing.ToLogical(to);
    EXPECT_EQ(line.bounds, QRect(QPoint(a.x(), b.y()), QPoint(b.x(), a.y())));
}

// Clicks at A and B and a double-click at C: one polyline through the three, nothing more.
TEST_F(EditorRoadX11Test, PolylineTakesClicksAndEndsOnTheDoubleClick)
{
    Start(QStringLiteral("polyline"));
    const QPoint a(60, 60), b(260, 110), c(180, 300);
    Click(a);
    Click(b);
    Click(c, 2);
    const Drawing drawing = Settled();
    const Component polyline = Made(drawing, QStringLiteral("CDPolyLineComponent"));
    const QPoint la = drawing.ToLogical(a), lb = drawing.ToLogical(b), lc = drawing.ToLogical(c);
    EXPECT_EQ(polyline.bounds, QRect(QPoint(la.x(), la.y()), QPoint(lb.x(), lc.y())));
    EXPECT_EQ(drawing.Count(QStringLiteral("CDPolyLineComponent")), 1);
}

// A double-click on a text opens its editor; the typed text replaces it on Enter, and
// Ctrl+Z brings the old one back.
TEST_F(EditorRoadX11Test, EditedTextCommitsOnEnterAndUndoes)
{
    Start(QStringLiteral("pointer"), { QStringLiteral("old words") });
    const Drawing before = DrawingWhen([](const Drawing& d) { return !d.components.empty(); });
    const Component old = Made(before, QStringLiteral("CDTextBoxComponent"));
    ASSERT_EQ(old.text, QStringLiteral("old words"));
    // The box's centre, mapped back to the device by the host's own mapping.
    const QPoint centre = old.bounds.center();
    const QPoint span = before.far - before.origin;
    const QPoint device((centre.x() - before.origin.x()) * 1000 / span.x(), (centre.y() - before.origin.y()) * 1000 / span.y());

    Click(device, 2);
    ASSERT_TRUE(DrawingWhen([](const Drawing& d) { return d.editing; }).editing);
    Keys({ QStringLiteral("ctrl+a") });
    Type(QStringLiteral("new words"));
    Keys({ QStringLiteral("Return") });
    const Drawing edited = DrawingWhen([](const Drawing& d) {
        return !d.editing && !d.components.empty() && d.components[0].text == QLatin1String("new words");
    });
    EXPECT_FALSE(edited.editing);
    EXPECT_EQ(Made(edited, QStringLiteral("CDTextBoxComponent")).text, QStringLiteral("new words"));

    Keys({ QStringLiteral("ctrl+z") });
    const Drawing undone = DrawingWhen([](const Drawing& d) {
        return !d.components.empty() && d.components[0].text == QLatin1String("old words");
    });
    EXPECT_EQ(Made(undone, QStringLiteral("CDTextBoxComponent")).text, QStringLiteral("old words"));
    EXPECT_EQ(undone.components.size(), 1U);
}

// The text-box tool: a click puts the box's top-left corner at the pointer, a drag spans
// the box from press to release, and the editor opens on it at once. A text box takes
// several lines, so Enter breaks the line and Esc stores the text; typing refits the box
// about its centre. Ctrl+Z takes back the text and then the box.
TEST_F(EditorRoadX11Test, TextBoxLandsWhereTheMousePutItWithTheTypedText)
{
    struct Case
    {
        const char* name;
        QPoint from, to;
    };
    const QString kind = QStringLiteral("CDTextBlockComponent");
    const QString typed = QStringLiteral("road text second line"); // the host writes a break as a space
    for (const Case& c : { Case { "click", { 150, 120 }, { 150, 120 } }, Case { "drag", { 120, 200 }, { 380, 300 } } }) {
        SCOPED_TRACE(c.name);
        Start(QStringLiteral("textbox"));
        if (c.from == c.to)
            Click(c.from);
        else
            Drag(c.from, c.to);
        const Drawing opened = DrawingWhen([](const Drawing& d) { return d.editing; });
        ASSERT_TRUE(opened.editing);
        const Component made = Made(opened, kind);
        const QPoint a = opened.ToLogical(c.from);
        if (c.from == c.to)
            EXPECT_EQ(made.bounds.topLeft(), a);
        else
            EXPECT_EQ(made.bounds, QRect(a, opened.ToLogical(c.to)));

        Type(QStringLiteral("road text"));
        Keys({ QStringLiteral("Return") });
        Type(QStringLiteral("second line"));
        Keys({ QStringLiteral("Escape") });
        const Drawing stored = DrawingWhen([&](const Drawing& d) {
            return d.state == 0 && !d.editing && d.First(kind) && d.First(kind)->text == typed;
        });
        const Component box = Made(stored, kind);
        EXPECT_EQ(box.text, typed);
        EXPECT_LE((box.bounds.center() - made.bounds.center()).manhattanLength(), 2);
        EXPECT_EQ(stored.components.size(), 2U) << "the box in its symbol, nothing more";

        Keys({ QStringLiteral("ctrl+z") });
        const Drawing untyped
            = DrawingWhen([&](const Drawing& d) { return d.First(kind) && d.First(kind)->text == made.text; });
        EXPECT_EQ(Made(untyped, kind).text, made.text);
        Keys({ QStringLiteral("ctrl+z") });
        EXPECT_TRUE(DrawingWhen([](const Drawing& d) { return d.state == 0 && d.components.empty(); }).components.empty());
        TearDown();
    }
}

} // namespace
