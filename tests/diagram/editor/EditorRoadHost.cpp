// A window with one editor view over a drawing, for driving the editor from outside with
// real input. Arguments: the tool to start in (pointer, rectangle, ellipse, line, polyline,
// textbox), the file to write the drawing to, and optionally a text box's text to start
// with. "--second FILE" opens a second view, at the pointer tool, over a drawing of its own
// beside the first, for drags from one view to the other; it writes to FILE.
// Prints "window <id>" once the view is on the screen (for two, the first view's line
// first); SIGUSR1 writes the drawing; SIGTERM, or closing the window, writes it and ends.
// Ctrl+Z undoes, as the program's Edit menu would.
#include "diagram/components/SelectionHandleSize.h"
#include "diagram/core/CDCommand.h"
#include "diagram/core/MvcTransactionModel.h"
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
#include <vector>
#include <sys/socket.h>
#include <unistd.h>

using namespace Common;

namespace {

int g_signalPipe[2] = { -1, -1 };
bool g_twoViews = false;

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

// The size and top command of the undo history: a drag between two views must leave one
// command in each.
void WriteUndoHistory(QTextStream& out, CDModel& model)
{
    const MvcTransactionModel* history = model.GetTransactionModel();
    const auto* top = dynamic_cast<const CDCommand*>(history->GetUndoCommand());
    out << "undo " << history->GetUndoCount() << ' ' << (top != nullptr ? top->GetTypeId() : -1) << '\n';
}

// First the controller's state and whether it edits a text, then the view's mapping (the logical points under device (0, 0) and (1000, 1000)),
// with two views the undo history, then one line per component, children after their
// parent: depth, class, bounds, text.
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
    if (g_twoViews)
        WriteUndoHistory(out, model);
    for (int i = 0; i < model.GetChildCount(); ++i)
        WriteComponent(out, *model.GetChild(i), 0);
    out.flush();
    return file.commit();
}

// The editor's view of `model` in a window of its own, at 100 % with neither grid nor snap.
CDController* OpenView(CDViewport& view, CDModel* model, const QString& title)
{
    view.SetModel(model);
    if (!view.Create(&view, nullptr))
        return nullptr;
    view.setWindowTitle(title);
    view.resize(640, 480);
    view.SetViewportRect({ 0, 0, 640, 480 });
    view.SetGridlines(0);
    view.SetSnapToGrid(0);
    view.OnInitialUpdate();
    return dynamic_cast<CDController*>(view.GetController());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    QString secondOutput;
    if (const qsizetype at = args.indexOf(QStringLiteral("--second")); at > 0 && at + 1 < args.size()) {
        secondOutput = args[at + 1];
        args.remove(at, 2);
        g_twoViews = true;
    }
    const std::map<QString, int> tools { { QStringLiteral("pointer"), STATE_POINTER },
        { QStringLiteral("rectangle"), STATE_RECT_TOOL }, { QStringLiteral("ellipse"), STATE_ELLIPSE_TOOL },
        { QStringLiteral("line"), STATE_LINE_TOOL }, { QStringLiteral("polyline"), STATE_POLYLINE_TOOL },
        { QStringLiteral("textbox"), STATE_TEXTBOX_TOOL } };
    if (args.size() < 3 || tools.count(args[1]) == 0) {
        std::fprintf(stderr,
            "usage: %s pointer|rectangle|ellipse|line|polyline|textbox OUTPUT [TEXT] [--second OUTPUT]\n", argv[0]);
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
    auto* controller = OpenView(view, model.Get(), QStringLiteral("Editor road host"));
    if (controller == nullptr)
        return 3;
    controller->SetState(tool);

    SmartPtr<CDModel> secondModel(new CDModel);
    secondModel->NewDrawing(false, 0, 0, 800, 600);
    CDViewport secondView;
    CDController* secondController = nullptr;
    if (g_twoViews) {
        secondController = OpenView(secondView, secondModel.Get(), QStringLiteral("Editor road host, second view"));
        if (secondController == nullptr)
            return 3;
        view.move(20, 20);
        secondView.move(700, 20);
    }
    const auto writeAll = [&] {
        return WriteDrawing(output, view, *model, *controller)
            && (!g_twoViews || WriteDrawing(secondOutput, secondView, *secondModel, *secondController));
    };

    QShortcut undo(QKeySequence::Undo, &view);
    QObject::connect(&undo, &QShortcut::activated, [&] { controller->UndoCommand(); });

    QSocketNotifier signalNotifier(g_signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, [&] {
        char code = 0;
        if (read(g_signalPipe[1], &code, 1) != 1)
            return;
        if (code == 'T')
            QApplication::quit();
        else if (!writeAll())
            std::fprintf(stderr, "cannot write the drawings\n");
    });

    std::vector<CDViewport*> shown { &view };
    if (g_twoViews)
        shown.push_back(&secondView);
    for (CDViewport* each : shown)
        each->show();
    QTimer announce;
    QObject::connect(&announce, &QTimer::timeout, [&] {
        for (CDViewport* each : shown) {
            if (each->windowHandle() == nullptr || !each->windowHandle()->isExposed())
                return;
        }
        announce.stop();
        for (CDViewport* each : shown)
            std::printf("window %llu\n", static_cast<unsigned long long>(each->winId()));
        std::fflush(stdout);
    });
    announce.start(20);

    const int status = QApplication::exec();
    return writeAll() ? status : 4;
}
