// A window with one editor view over a drawing, for driving the editor from outside with
// real input. Arguments: the tool to start in (pointer, rectangle, ellipse, line, polyline,
// textbox), the file to write the drawing to, and optionally a text box's text to start
// with. Prints "window <id>" once the view is on the screen; SIGUSR1 writes the drawing;
// SIGTERM, or closing the window, writes it and ends. Ctrl+Z undoes, as the program's Edit menu would.
#include "diagram/components/SelectionHandleSize.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/editor/CDController.h"
#include "diagram/editor/EditorStates.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDTextBoxComponent.h"
#include "diagram/view/CDViewport.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QSaveFile>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <map>
#include <sys/socket.h>
#include <unistd.h>

using namespace Common;

namespace {

int g_signalPipe[2] = { -1, -1 };

void OnSignal(int signal)
{
    const char code = signal == SIGTERM ? 'T' : 'D';
    (void)!write(g_signalPipe[0], &code, 1);
}

// Where the text box the text road edits stands.
constexpr Rect kTextBox { 100, 100, 260, 140 };

void WriteComponent(QTextStream& out, CDComponent& component, int depth)
{
    const Rect r = component.GetBounds();
    QString text;
    component.GetStringValue(PROP_TEXT, &text);
    out << depth << ' ' << component.runtimeClass()->name << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' '
        << r.bottom << ' ' << text.replace(u'\n', u' ') << '\n';
    for (int i = 0; i < component.GetChildCount(); ++i)
        WriteComponent(out, *component.GetChild(i), depth + 1);
}

// First the controller's state and whether it edits a text, then the view's mapping (the logical points under device (0, 0) and (1000, 1000)),
// then one line per component, children after their parent: depth, class, bounds, text.
bool WriteDrawing(const QString& path, CDViewport& view, CDModel& model, const CDController& controller)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    QPoint corners[2] = { { 0, 0 }, { 1000, 1000 } };
    view.DPtoLPPoints(corners, 2);
    out << "state " << controller.GetState() << ' ' << (controller.IsEditingText() ? 1 : 0) << '\n';
    out << "map " << corners[0].x() << ' ' << corners[0].y() << ' ' << corners[1].x() << ' ' << corners[1].y() << '\n';
    for (int i = 0; i < model.GetChildCount(); ++i)
        WriteComponent(out, *model.GetChild(i), 0);
    out.flush();
    return file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const std::map<QString, int> tools { { QStringLiteral("pointer"), STATE_POINTER },
        { QStringLiteral("rectangle"), STATE_RECT_TOOL }, { QStringLiteral("ellipse"), STATE_ELLIPSE_TOOL },
        { QStringLiteral("line"), STATE_LINE_TOOL }, { QStringLiteral("polyline"), STATE_POLYLINE_TOOL },
        { QStringLiteral("textbox"), STATE_TEXTBOX_TOOL } };
    if (args.size() < 3 || tools.count(args[1]) == 0) {
        std::fprintf(stderr, "usage: %s pointer|rectangle|ellipse|line|polyline|textbox OUTPUT [TEXT]\n", argv[0]);
        return 2;
    }
    const int tool = tools.at(args[1]);
    const QString output = args[2];

    if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return 3;
    std::signal(SIGUSR1, OnSignal);
    std::signal(SIGTERM, OnSignal);

    SetSmallIconWidth(16);
    CDController::InstallViewFactory();
    SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, 800, 600);
    if (args.size() > 3) {
        SmartPtr<CDTextBoxComponent> box(new CDTextBoxComponent);
        box->Create(kTextBox);
        box->SetIntValue(PROP_MULTILINE, 0);
        box->SetStringValue(PROP_TEXT, args[3]);
        model->AppendChild(box.Get());
    }

    CDViewport view;
    view.SetModel(model.Get());
    if (!view.Create(&view, nullptr))
        return 3;
    view.setWindowTitle(QStringLiteral("Editor road host"));
    view.resize(640, 480);
    view.SetViewportRect({ 0, 0, 640, 480 });
    view.SetGridlines(0);
    view.SetSnapToGrid(0);
    view.OnInitialUpdate();
    auto* controller = dynamic_cast<CDController*>(view.GetController());
    if (controller == nullptr)
        return 3;
    controller->SetState(tool);

    QShortcut undo(QKeySequence::Undo, &view);
    QObject::connect(&undo, &QShortcut::activated, [&] { controller->UndoCommand(); });

    QSocketNotifier signalNotifier(g_signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, [&] {
        char code = 0;
        if (read(g_signalPipe[1], &code, 1) != 1)
            return;
        if (code == 'T')
            QApplication::quit();
        else if (!WriteDrawing(output, view, *model, *controller))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    });

    view.show();
    QTimer announce;
    QObject::connect(&announce, &QTimer::timeout, [&] {
        if (view.windowHandle() == nullptr || !view.windowHandle()->isExposed())
            return;
        announce.stop();
        std::printf("window %llu\n", static_cast<unsigned long long>(view.winId()));
        std::fflush(stdout);
    });
    announce.start(20);

    const int status = QApplication::exec();
    return WriteDrawing(output, view, *model, *controller) ? status : 4;
}
