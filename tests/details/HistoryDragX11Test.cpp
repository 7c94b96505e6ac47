// The history window under X11 with a window manager, driven by xdotool: files dragged
// out onto another window, a cancelled drag, and the menu key.
#include "details/CSwHistoryWnd.h"
#include "platform/x11/DockWindow.h"
#include "tests/details/DesktopAppsFixture.h"
#include "tests/details/FakeFileOpener.h"
#include "tests/support/TestEnvironment.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::kit::GridRow;
using testsupport::processEventsUntil;

// A window that takes any drop and remembers it.
class DropTarget : public QWidget
{
public:
    DropTarget() { setAcceptDrops(true); }

    QList<QUrl> m_urls;
    Qt::DropAction m_proposed = Qt::IgnoreAction;
    Qt::DropActions m_possible;
    int m_drops = 0;
    int m_enters = 0;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        ++m_enters;
        event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        m_urls = event->mimeData()->urls();
        m_proposed = event->proposedAction();
        m_possible = event->possibleActions();
        ++m_drops;
        event->acceptProposedAction();
    }
};

QString Point(int value)
{
    return QString::number(value);
}

class HistoryDragX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        QProcess probe;
        probe.start(QStringLiteral("xdotool"), { QStringLiteral("version") });
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            GTEST_SKIP() << "needs xdotool";
        if (!platform::x11::clientStackingOrder())
            GTEST_SKIP() << "needs a window manager";

        m_window = std::make_unique<CSwHistoryWnd>(
            m_files.filePath("History.xml"), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
        m_window->SetFileOpener(&m_opener);
        m_window->SetDesktopApps(&m_apps);
        m_window->SetMenuChooser([this](const ShellMenu&, QWidget*, QPoint point) {
            m_menuPoints.push_back(point);
            return 0;
        });
        std::vector<GridRow> rows { { true, "\x01Today", { "Today" } } };
        for (const char* name : { "first", "second", "third" })
            rows.push_back({ false, WriteFile(QString(name) + ".png"), { name } });
        m_window->SetRows(rows);
        m_window->setGeometry(40, 40, 300, 300);
        m_target.setGeometry(500, 40, 300, 300);
        for (QWidget* window : { static_cast<QWidget*>(m_window.get()), static_cast<QWidget*>(&m_target) }) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
    }

    QString WriteFile(const QString& name)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // A point of the row on the screen.
    QPoint OnRow(int row) const
    {
        return m_window->viewport()->mapToGlobal(m_window->RowRect(row).center() + QPoint(30, 0));
    }

    // Runs xdotool with the steps while the event loop goes on (the drag runs its own loop).
    void Drive(const QStringList& steps)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), steps);
        ASSERT_TRUE(
            processEventsUntil([&] { return xdotool.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));
        ASSERT_EQ(xdotool.exitCode(), 0);
    }

    // Presses on a row, moves in steps onto the target (or `cancel` there with Esc) and releases.
    QStringList DragSteps(int row, bool cancel) const
    {
        const QPoint from = OnRow(row);
        const QPoint to = m_target.mapToGlobal(m_target.rect().center());
        QStringList steps { "mousemove", Point(from.x()), Point(from.y()), "sleep", "0.2", "mousedown", "1" };
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = from + (to - from) * step / 8;
            steps += { "mousemove", Point(at.x()), Point(at.y()), "sleep", "0.1" };
        }
        steps += { "mousemove", Point(to.x() + 3), Point(to.y() + 3), "sleep", "0.3" };
        if (cancel)
            steps += { "key", "Escape", "sleep", "0.3" };
        steps += { "mouseup", "1" };
        return steps;
    }

    QTemporaryDir m_files;
    DesktopAppsFixture m_folders;
    DesktopApps m_apps { {}, {} };
    FakeFileOpener m_opener;
    std::unique_ptr<CSwHistoryWnd> m_window;
    DropTarget m_target;
    std::vector<QPoint> m_menuPoints;
};

TEST_F(HistoryDragX11Test, DraggedFilesArriveInOrderAsACopy)
{
    QTest::mouseClick(m_window->viewport(), Qt::LeftButton, {}, m_window->RowRect(1).center());
    QTest::mouseClick(m_window->viewport(), Qt::LeftButton, Qt::ShiftModifier, m_window->RowRect(3).center());
    const QStringList paths = m_window->GetSelectedPaths();
    ASSERT_EQ(paths.size(), 3);

    Drive(DragSteps(2, false));
    ASSERT_TRUE(processEventsUntil([&] { return m_target.m_drops == 1; }));
    QList<QUrl> expected;
    for (const QString& path : paths)
        expected.append(QUrl::fromLocalFile(path));
    EXPECT_EQ(m_target.m_urls, expected);
    EXPECT_EQ(m_target.m_proposed, Qt::CopyAction);
    EXPECT_TRUE(m_target.m_possible.testFlag(Qt::MoveAction));
    for (const QString& path : paths)
        EXPECT_TRUE(QFile::exists(path)) << "the dragged files stay where they are";
}

TEST_F(HistoryDragX11Test, EscCancelsTheDrag)
{
    QTest::mouseClick(m_window->viewport(), Qt::LeftButton, {}, m_window->RowRect(1).center());
    Drive(DragSteps(1, true));
    // The drag loop has ended: the window answers a click again.
    QTest::mouseClick(m_window->viewport(), Qt::LeftButton, {}, m_window->RowRect(3).center());
    EXPECT_EQ(m_window->GetSelectedPaths(), QStringList { m_window->PathOf(3) });
    EXPECT_GT(m_target.m_enters, 0) << "the drag reached the target";
    EXPECT_EQ(m_target.m_drops, 0);
}

TEST_F(HistoryDragX11Test, TheMenuKeyOpensTheMenuAtTheCurrentRow)
{
    QTest::mouseClick(m_window->viewport(), Qt::LeftButton, {}, m_window->RowRect(2).center());
    m_window->activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return m_window->hasFocus() && m_window->isActiveWindow(); }));
    Drive({ "key", "--window", QString::number(m_window->winId()), "Menu" });
    ASSERT_TRUE(processEventsUntil([&] { return !m_menuPoints.empty(); }));
    EXPECT_EQ(m_menuPoints[0], m_window->viewport()->mapToGlobal(m_window->RowRect(2).center()));
}

} // namespace
