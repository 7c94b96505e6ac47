// Another program's window that drags a text, for dropping it on the program's windows
// with real input. Arguments: x, y, width, height on the screen, the text, and optionally
// a MIME type under which the text's UTF-8 bytes are offered instead of as text. Prints
// "window <id>" once shown, "action <n>" whenever the target's answer changes the drag's
// action (1 copy, 0 refused) and "dropped <n>" when the drag ends. A mouse press and a
// move on it start the drag. Ends by itself after two minutes if nobody ends it sooner.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}

class DragSource : public QWidget
{
public:
    DragSource(QString text, QString type)
        // Placed exactly where asked, without a frame or the window manager's placement.
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , m_text(std::move(text))
        , m_type(std::move(type))
    { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0, 160, 80));
        if (!m_shown) {
            m_shown = true;
            Say(QStringLiteral("window %1").arg(winId()));
        }
    }

    void mousePressEvent(QMouseEvent* event) override { m_pressedAt = event->position().toPoint(); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton)
            || (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        if (m_type.isEmpty())
            data->setText(m_text);
        else
            data->setData(m_type, m_text.toUtf8());
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, this,
            [](Qt::DropAction action) { Say(QStringLiteral("action %1").arg(int(action))); });
        Say(QStringLiteral("dragging"));
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        Say(QStringLiteral("dropped %1").arg(int(done)));
    }

private:
    QString m_text;
    QString m_type;
    QPoint m_pressedAt;
    bool m_shown = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6 && args.size() != 7) {
        std::fputs("usage: text_drag_source x y width height text [type]\n", stderr);
        return 2;
    }
    DragSource source(args[5], args.value(6));
    source.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    source.show();
    QTimer::singleShot(120000, &app, &QApplication::quit);
    return app.exec();
}
