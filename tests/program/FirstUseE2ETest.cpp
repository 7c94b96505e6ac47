#include "tests/mainwnd/XdoTool.h"
#include "tests/program/ProgramRun.h"
#include "tests/program/ResidentProgramTest.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

// What a new user meets in a fresh home: help on a machine without a browser, the list of
// switches, the hot-key editor, the terminal a start leaves quiet, texts drawn whole.
namespace {

using programtest::visibleWindows;
using programtest::waitFor;

class FirstUseE2ETest : public programtest::ResidentProgramTest
{
};

QImage grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool isInk(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 110;
}

// Where a picture of dark text on a light ground has ink within `area`: the spans of
// rows (Qt::Vertical) or of columns (Qt::Horizontal) that hold any.
std::vector<std::pair<int, int>> inkSpans(const QImage& image, const QRect& area, Qt::Orientation along)
{
    const bool rows = along == Qt::Vertical;
    const int first = rows ? area.top() : area.left();
    const int end = first + (rows ? area.height() : area.width());
    const int acrossFirst = rows ? area.left() : area.top();
    const int acrossEnd = acrossFirst + (rows ? area.width() : area.height());
    std::vector<std::pair<int, int>> spans;
    int start = -1;
    for (int i = first; i <= end; ++i) {
        bool ink = false;
        for (int j = acrossFirst; i < end && j < acrossEnd && !ink; ++j)
            ink = rows ? isInk(image, j, i) : isInk(image, i, j);
        if (ink && start < 0)
            start = i;
        if (!ink && start >= 0) {
            spans.emplace_back(start, i);
            start = -1;
        }
    }
    return spans;
}

// The text lines: bands of rows with ink.
std::vector<std::pair<int, int>> inkBands(const QImage& image)
{
    return inkSpans(image, image.rect(), Qt::Vertical);
}

// The runs of columns with ink in rows [top, bottom), left to right.
std::vector<std::pair<int, int>> inkRuns(const QImage& image, int top, int bottom)
{
    return inkSpans(image, QRect(0, top, image.width(), bottom - top), Qt::Horizontal);
}

TEST_F(FirstUseE2ETest, HelpWithoutABrowserSaysSoAndLeavesTheTerminalQuiet)
{
    // What xdg-open does where no browser is installed: it talks, and fails.
    ASSERT_TRUE(m_home.installScript(QStringLiteral("xdg-open"),
        "echo 'xdg-open: x-www-browser: not found' >&2\n"
        "echo 'xdg-open: no method available for opening' >&2\n"
        "echo '/usr/bin/xdg-open: 882: firefox: not found'\n"
        "exit 3\n"));
    startResidentWithWidget();
    const qint64 pid = m_resident->processId();
    handOver({ QStringLiteral("-panel"), QStringLiteral("-help") });
    const QString box = programtest::waitForNewOtherWindow(pid, {});
    ASSERT_FALSE(box.isEmpty()) << "no box says that the help did not open";
    // The box's text, as its Ctrl+C gives it.
    QGuiApplication::clipboard()->clear();
    programtest::typeKeyInto(box, QStringLiteral("ctrl+c"));
    EXPECT_TRUE(waitFor([] { return QGuiApplication::clipboard()->text().contains(QStringLiteral("Failed to launch help.")); }))
        << QGuiApplication::clipboard()->text().toStdString();
    programtest::typeKeyInto(box, QStringLiteral("Return"));
    handOver({ QStringLiteral("-exit") });
    ASSERT_TRUE(programtest::waitForEnd(*m_resident));
    const QByteArray said = m_resident->readAllStandardOutput() + m_resident->readAllStandardError();
    EXPECT_FALSE(said.contains("not found")) << said.data();
    EXPECT_FALSE(said.contains("no method")) << said.data();
}

TEST_F(FirstUseE2ETest, TwoDashHelpPrintsTheSwitchesAndStartsNothing)
{
    const QString record = m_home.path() + QStringLiteral("/opened.txt");
    ASSERT_TRUE(m_home.installRecordingXdgOpen(record));
    EXPECT_EQ(runToEnd({ QStringLiteral("--help") }), 0);
    const QString usage = QString::fromLocal8Bit(m_last->readAllStandardOutput());
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: snapwright"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QStringLiteral("  -justnow\n"))) << usage.toStdString();
    EXPECT_TRUE(m_last->readAllStandardError().isEmpty());
    // Nothing became resident, nothing was opened or written.
    EXPECT_FALSE(QFile::exists(m_home.socketPath()));
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_FALSE(QFile::exists(m_home.settingsFolder() + QStringLiteral("/Config.xml")));
}

TEST_F(FirstUseE2ETest, AStartWithTheSplashPrintsNothing)
{
    startResident({ QStringLiteral("-showmsg"), QStringLiteral("no") });
    waitForMainWindow();
    handOver({ QStringLiteral("-exit") });
    ASSERT_TRUE(programtest::waitForEnd(*m_resident));
    EXPECT_EQ(m_resident->exitCode(), 0);
    EXPECT_EQ(m_resident->readAllStandardError(), QByteArray());
    EXPECT_EQ(m_resident->readAllStandardOutput(), QByteArray());
}

TEST_F(FirstUseE2ETest, TheHotKeyEditorTakesAKeyWithoutAClick)
{
    startResidentWithWidget();
    const qint64 pid = m_resident->processId();
    handOver({ QStringLiteral("-options") });
    const QString options = programtest::waitForNewOtherWindow(pid, {});
    ASSERT_FALSE(options.isEmpty());
    const QStringList before = visibleWindows(pid);
    // A fresh home opens the options on their first page, with the list of pages in
    // charge: the next page holds the hot keys, "Capture Fullscreen" first; the space
    // bar opens its editor.
    programtest::typeKeyInto(options, QStringLiteral("Down"));
    programtest::typeKeyInto(options, QStringLiteral("Tab"));
    programtest::typeKeyInto(options, QStringLiteral("space"));
    QString editor;
    ASSERT_TRUE(waitFor([&] {
        for (const QString& window : visibleWindows(pid))
            if (!before.contains(window))
                editor = window;
        return !editor.isEmpty();
    })) << "no hot-key editor";
    // Typed where the keyboard is: no click in the field first.
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("F9") });
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    ASSERT_TRUE(waitFor([&] { return !visibleWindows(pid).contains(editor); }));
    handOver({ QStringLiteral("-exit") });
    ASSERT_TRUE(programtest::waitForEnd(*m_resident));
    EXPECT_EQ(m_home.configValue(QStringLiteral("Capture Fullscreen"), QStringLiteral("vkey")), QStringLiteral("120"))
        << "F9 was not taken";
}

TEST_F(FirstUseE2ETest, TheWidgetsCaptionIsNotCut)
{
    startResidentWithWidget();
    const QStringList docks = programtest::visibleDocks(m_resident->processId());
    ASSERT_EQ(docks.size(), 1);
    // The caption is the strip above the square of tiles. The title's line is the tallest
    // band of ink there (the caption's border lines are thin); wait until it is drawn
    // and the widget has settled at its size.
    QImage image;
    std::pair<int, int> band;
    bool settled = false;
    (void)waitFor([&] {
        if (settled)
            return true;
        const QRect widget = programtest::clientRect(docks.first());
        const QImage last = image;
        image = grab(QRect(widget.x() + 2, widget.y() + 2, widget.width() - 4, widget.height() - widget.width() - 2));
        if (image != last)
            return false;
        band = {};
        for (const std::pair<int, int>& line : inkBands(image))
            if (line.second - line.first > band.second - band.first)
                band = line;
        settled = band.second - band.first >= 5;
        return settled;
    });
    ASSERT_TRUE(settled);
    // An ellipsis there: three dots in a row, each a few pixels across.
    const std::vector<std::pair<int, int>> runs = inkRuns(image, band.first, band.second);
    const auto dot = [&](const std::pair<int, int>& run) {
        int rows = 0;
        for (int y = band.first; y < band.second; ++y)
            for (int x = run.first; x < run.second; ++x)
                if (isInk(image, x, y)) {
                    ++rows;
                    break;
                }
        return run.second - run.first <= 3 && rows <= 3;
    };
    for (size_t i = 0; i + 2 < runs.size(); ++i)
        EXPECT_FALSE(dot(runs[i]) && dot(runs[i + 1]) && dot(runs[i + 2]))
            << "the caption is cut short with an ellipsis at x " << runs[i].first;
}

TEST_F(FirstUseE2ETest, TheBadSwitchBoxKeepsTheSwitchListInColumns)
{
    m_last = m_home.start({ QStringLiteral("-bogus") });
    QStringList boxes;
    ASSERT_TRUE(waitFor([&] {
        if (boxes.isEmpty())
            boxes = visibleWindows(m_last->processId());
        return !boxes.isEmpty();
    }));
    const QString box = boxes.first();
    // The list is drawn once the box has its size. Its lines are those that start where
    // most lines start; two of its switches have a description beside them
    // ("-minimized", "-screen"), the others none.
    std::vector<int> descriptions;
    ASSERT_TRUE(waitFor([&] {
        const QImage image = grab(programtest::clientRect(box));
        std::vector<std::vector<std::pair<int, int>>> lines;
        std::map<int, int> starts;
        for (const auto& [top, bottom] : inkBands(image)) {
            lines.push_back(inkRuns(image, top, bottom));
            ++starts[lines.back().front().first];
        }
        if (starts.empty())
            return false;
        const int listLeft
            = std::max_element(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
                  ->first;
        descriptions.clear();
        for (const auto& runs : lines)
            for (size_t i = 1; runs.front().first == listLeft && i < runs.size(); ++i)
                if (runs[i].first - runs[i - 1].second >= 30)
                    descriptions.push_back(runs[i].first);
        return descriptions.size() >= 2;
    })) << "no line with a description beside its switch";
    EXPECT_EQ(descriptions.size(), 2u);
    const auto [least, most] = std::minmax_element(descriptions.begin(), descriptions.end());
    EXPECT_LE(*most - *least, 2) << "the descriptions start at " << *least << " and " << *most;
    programtest::typeKeyInto(box, QStringLiteral("Return"));
    ASSERT_TRUE(programtest::waitForEnd(*m_last));
    EXPECT_EQ(m_last->exitCode(), 2);
}

} // namespace
