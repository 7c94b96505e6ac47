#include "capture/CCapEngine.h"

#include "app/RegisteredMessages.h"
#include "capture/CCaptureSession.h"
#include "capture/CMonitors.h"
#include "capture/NameReservation.h"
#include "capture/image/CGDib.h"
#include "capture/printing/PrinterDevice.h"
#include "tests/capture/CaptureTestWindow.h"
#include "tests/capture/PrintingFixture.h"
#include "tests/capture/RootPattern.h"
#include "tests/support/TestEnvironment.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using testsupport::CaptureTestWindow;
using testsupport::RootPattern;

const QRect kArea(100, 60, 200, 160);

QImage patternOf(const QRect& area)
{
    QImage image(area.size(), QImage::Format_ARGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            image.setPixel(x, y, RootPattern::patternPixel(area.x() + x, area.y() + y));
    return image;
}

QImage loadArgb(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgb(255, 255, 255));
    return image;
}

// A watermark of `text` in black, `size` points high, `margin` pixels from the edges.
capture::WatermarkOptions blackWatermark(const QString& text, int size, int margin)
{
    capture::WatermarkOptions watermark;
    watermark.format = text;
    watermark.textFormat.size = size;
    watermark.brush.empty = false;
    watermark.brush.color = { 0.0, 0.0, 0.0, 1.0 };
    watermark.margin = margin;
    return watermark;
}

// What happened to `name` in a folder watched by `notify`, as the event kinds, in order.
std::vector<quint32> eventsOn(int notify, const QString& name)
{
    std::vector<quint32> kinds;
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(notify, buffer, sizeof buffer);
        if (length <= 0)
            return kinds;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0 && QFile::decodeName(event->name) == name)
                kinds.push_back(event->mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO));
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

class CCapEngineTest : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_pattern.paint());
        ASSERT_TRUE(m_folder.isValid());
        m_window = std::make_unique<CaptureTestWindow>();
        m_window->m_options.captureCursor = false;
        m_window->m_keepSessionPath = true;
        capture::overridePrinterCatalog(capture::PrinterCatalog {{}, {}, true});
        capture::setApplicationPrinter({});
    }

    void TearDown() override
    {
        m_window.reset();
        capture::overridePrinterCatalog(std::nullopt);
        capture::setApplicationPrinter({});
    }

    QString pathOf(const QString& name) const { return m_folder.filePath(name); }

    // Starts one capture of `area` into `path`; false when the engine refused it.
    bool startCapture(const QString& path, const QRect& area = kArea)
    {
        testsupport::RecordingEngine& engine = *m_window->m_engine;
        engine.SetCaptureRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1, 1);
        engine.SetOutputPath(path);
        return engine.Start();
    }

    // Runs the event loop until `sessions` sessions have reported done and been destroyed.
    bool waitForSessions(int sessions)
    {
        return testsupport::processEventsUntil([&] {
            return m_window->count(WM_CAPTURE_SESSION_DONE) >= sessions && m_window->m_engine->GetSessionCount() == 0;
        });
    }

    RootPattern m_pattern;
    QTemporaryDir m_folder;
    std::unique_ptr<CaptureTestWindow> m_window;
};

TEST_F(CCapEngineTest, RectangleCaptureSavesTheScreenPixelsAndReportsInOrder)
{
    const QString path = pathOf(QStringLiteral("plain.png"));
    ASSERT_TRUE(startCapture(path));
    ASSERT_TRUE(waitForSessions(1));

    EXPECT_EQ(m_window->ids(), (std::vector<platform::MessageId> {WM_CAPTURE_STARTED, WM_CAPTURE_GRABBED,
                                   WM_QUERY_OUTPUT_FILE, WM_CAPTURE_FINISHED, WM_CAPTURE_SESSION_DONE}));
    EXPECT_EQ(m_window->m_log[3].path, path);
    EXPECT_EQ(loadArgb(path), patternOf(kArea));
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(clipboard, nullptr);
    EXPECT_EQ(QImage::fromData(clipboard->data(QStringLiteral("image/png"))).convertToFormat(QImage::Format_ARGB32),
        patternOf(kArea));
}

TEST_F(CCapEngineTest, EveryStageRunsInOrderAndEveryOutputIsWritten)
{
    // A stand-in mail program that records its arguments.
    const QString mailArgs = pathOf(QStringLiteral("mail-args"));
    QFile script(pathOf(QStringLiteral("xdg-email")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(mailArgs).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", m_folder.path().toUtf8() + ':' + oldPath);

    testsupport::ScriptedPrintPrompts prompts;
    prompts.m_printFile = pathOf(QStringLiteral("printed.pdf"));
    m_window->m_printPrompts = &prompts;
    capture::CaptureOptions& options = m_window->m_options;
    options.resizeImage = true;
    options.resizeWidth = 100;
    options.resizeHeight = 80;
    options.keepAspectRatio = false;
    options.grayscale = true;
    options.addShadow = true;
    options.shadow = ShadowParams {0x000000, 127, 100, 0, 4, 45, 5};
    options.previewCapture = true;
    options.sendToPrinter = true;
    options.sendEmail = true;
    const QString path = pathOf(QStringLiteral("every stage.png"));
    ASSERT_TRUE(startCapture(path));

    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_window->m_previews.empty(); }));
    CCaptureSession* session = m_window->m_previews.begin()->first;
    EXPECT_TRUE(session->IsShadowApplied());
    session->GetContinueEvent().set();
    ASSERT_TRUE(waitForSessions(1));
    qputenv("PATH", oldPath);

    EXPECT_EQ(m_window->ids(),
        (std::vector<platform::MessageId> {WM_CAPTURE_STARTED, WM_CAPTURE_GRABBED, WM_CREATE_PREVIEW, WM_BRING_TO_FRONT,
            WM_QUERY_OUTPUT_FILE, WM_CAPTURE_FINISHED, WM_CAPTURE_SESSION_DONE}));
    EXPECT_EQ(m_window->m_log[5].path, path);

    // Resize first (less the shadow's growth, so the result has the asked size), then
    // grey, then the shadow around the grey picture.
    Common::CGDib expected(patternOf(kArea));
    QSize grown;
    QRect offset;
    ASSERT_TRUE(expected.ApplyDropShadow(&grown, &offset, Qt::black, 127, 100, 0, 4, 45, 5, true));
    ASSERT_TRUE(expected.Resize(100 - (grown.width() - kArea.width()), 80 - (grown.height() - kArea.height())));
    ASSERT_TRUE(expected.ConvertToGrayscale());
    ASSERT_TRUE(expected.ApplyDropShadow(nullptr, nullptr, Qt::black, 127, 100, 0, 4, 45, 5));
    const QImage saved = loadArgb(path);
    EXPECT_EQ(saved.size(), QSize(100, 80));
    EXPECT_EQ(saved, expected.GetBitmap().convertToFormat(QImage::Format_ARGB32));

    EXPECT_GT(QFileInfo(pathOf(QStringLiteral("printed.pdf"))).size(), 0);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return QFileInfo::exists(mailArgs); }));
    QFile args(mailArgs);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Emailing: every stage")));
    EXPECT_EQ(lines.indexOf(path), lines.indexOf(QStringLiteral("--attach")) + 1);
}

TEST_F(CCapEngineTest, SeveralSessionsEachSaveTheirOwnFile)
{
    const QRect areas[] = {QRect(0, 0, 64, 48), QRect(300, 200, 80, 40), QRect(640, 480, 32, 32)};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(startCapture(pathOf(QStringLiteral("multi %1.png").arg(i)), areas[i]));
    EXPECT_EQ(m_window->m_engine->GetSessionCount(), 3);
    ASSERT_TRUE(waitForSessions(3));

    EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loadArgb(pathOf(QStringLiteral("multi %1.png").arg(i))), patternOf(areas[i])) << i;
}

TEST_F(CCapEngineTest, ManySessionsAtOnceWithAndWithoutAFailingOutputEachEndOnTheirOwn)
{
    // Every other capture prints, and there is no printer: its print fails while the
    // others grab, copy and save beside it. Each round starts a fresh engine, whose start
    // readies the grab on a thread of its own while the sessions start.
    capture::overridePrinterCatalog(capture::PrinterCatalog {{}, {}, false});
    constexpr int kRounds = 4;
    constexpr int kSessions = 6;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        m_window = std::make_unique<CaptureTestWindow>();
        m_window->m_options.captureCursor = false;
        m_window->m_keepSessionPath = true;
        std::vector<QRect> areas;
        for (int k = 0; k < kSessions; ++k) {
            areas.emplace_back(40 * k + round, 30 * k, 48 + 8 * k, 24 + 4 * k);
            m_window->m_options.sendToPrinter = k % 2 == 1;
            ASSERT_TRUE(startCapture(pathOf(QStringLiteral("round %1 capture %2.png").arg(round).arg(k)), areas.back()));
        }
        ASSERT_TRUE(waitForSessions(kSessions));

        EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED), kSessions / 2);
        EXPECT_EQ(m_window->count(WM_CAPTURE_FAILED), kSessions / 2);
        // A failed print loses nothing else: every capture keeps its own file.
        for (int k = 0; k < kSessions; ++k) {
            const QString path = pathOf(QStringLiteral("round %1 capture %2.png").arg(round).arg(k));
            EXPECT_EQ(loadArgb(path), patternOf(areas[std::size_t(k)])) << k;
        }
    }
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).size(), kRounds * kSessions);
}

TEST_F(CCapEngineTest, NamesResolvedBeforeEitherSessionWritesNeverCollide)
{
    m_window->m_keepSessionPath = false;
    m_window->m_resolveQueryAnswer = true;
    m_window->m_queryAnswer = pathOf(QStringLiteral("same.png"));
    const QRect areas[] = {QRect(0, 0, 64, 48), QRect(300, 200, 80, 40)};
    {
        // Neither session may write until both have their final names.
        std::lock_guard holdWrites(m_window->m_engine->GetSaveLock());
        ASSERT_TRUE(startCapture(pathOf(QStringLiteral("first.png")), areas[0]));
        ASSERT_TRUE(startCapture(pathOf(QStringLiteral("second.png")), areas[1]));
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_window->count(WM_QUERY_OUTPUT_FILE) == 2; }));
    }
    ASSERT_TRUE(waitForSessions(2));

    EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED), 2);
    const QImage same = loadArgb(pathOf(QStringLiteral("same.png")));
    const QImage numbered = loadArgb(pathOf(QStringLiteral("same 001.png")));
    EXPECT_TRUE((same == patternOf(areas[0]) && numbered == patternOf(areas[1])) ||
                (same == patternOf(areas[1]) && numbered == patternOf(areas[0])));
}

TEST_F(CCapEngineTest, CacheNameStaysTakenUntilTheCaptureReplacesIt)
{
    // Without saving to file the capture goes to the cache name reserved at the start. A
    // name free for a moment before the write could be reserved by the next capture, and
    // both would end in one file.
    m_window->m_options.saveToFile = false;
    const QString path = pathOf(QStringLiteral("cache.png"));
    const int notify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(notify, 0);
    ASSERT_GE(inotify_add_watch(notify, QFile::encodeName(m_folder.path()).constData(),
                  IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO),
        0);
    ASSERT_TRUE(startCapture(path));
    ASSERT_TRUE(waitForSessions(1));
    const std::vector<quint32> events = eventsOn(notify, QStringLiteral("cache.png"));
    ::close(notify);

    EXPECT_EQ(m_window->ids(),
        (std::vector<platform::MessageId> {
            WM_CAPTURE_STARTED, WM_CAPTURE_GRABBED, WM_CAPTURE_FINISHED, WM_CAPTURE_SESSION_DONE }));
    EXPECT_EQ(m_window->m_log[2].path, path);
    EXPECT_EQ(loadArgb(path), patternOf(kArea));
    // Held without a file, then the finished file arrives whole: no empty file stands
    // under the name meanwhile, and nothing is deleted or moved away.
    EXPECT_EQ(events, (std::vector<quint32> { IN_MOVED_TO }));
    EXPECT_FALSE(capture::NameReservation::IsHeldByAnyone(path));
}

TEST_F(CCapEngineTest, PrintSetupAndPrintDialogsAreTakenOnTheUiThreadAtStart)
{
    // Printers and the main window belong to the UI thread: the default page settings and
    // the owner's print dialogs are taken when the capture starts, so a printer chosen
    // while it waits for its preview does not reach it.
    const QByteArray devNames = testsupport::pdfDevNames();
    capture::setApplicationPrinter({ devNames, testsupport::pdfDevMode(11, capture::devmode::DMORIENT_PORTRAIT, 300) });
    testsupport::ScriptedPrintPrompts prompts;
    prompts.m_printFile = pathOf(QStringLiteral("printed.pdf"));
    m_window->m_printPrompts = &prompts;
    m_window->m_options.sendToPrinter = true;
    m_window->m_options.previewCapture = true;
    m_window->m_options.copyToClipboard = false;
    ASSERT_TRUE(startCapture(pathOf(QStringLiteral("printed.png"))));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_window->m_previews.empty(); }));
    capture::setApplicationPrinter({ devNames, testsupport::pdfDevMode(8, capture::devmode::DMORIENT_PORTRAIT, 300) });
    m_window->m_previews.begin()->first->GetContinueEvent().set();
    ASSERT_TRUE(waitForSessions(1));

    EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED), 1);
    EXPECT_FALSE(m_window->m_printPromptsAskedOffUiThread);
    // Printed on A5, the paper at the start (148 x 210 mm, 420 x 595 points), not on A3.
    const QImage page = testsupport::renderPdfPage(pathOf(QStringLiteral("printed.pdf")), 1);
    EXPECT_NEAR(page.width(), 420, 2);
    EXPECT_NEAR(page.height(), 595, 2);
}

TEST_F(CCapEngineTest, WatermarkIsMeasuredOnTheScreenWhenNoMonitorIsFlaggedPrimary)
{
    // Xvfb's monitors carry no primary flag. The wrapped text is measured in a rectangle
    // the size of the primary screen (1920 pixels wide), where it takes two lines and fits
    // the 2200 x 300 picture; measured in an empty rectangle it would take a line per word
    // and be left out.
    const QRect screen = GetVirtualScreenRect();
    if (screen.width() >= 2180)
        GTEST_SKIP() << "made for a screen narrower than the picture";
    const QImage white = whiteImage(2200, 300);
    m_window->m_options.addWatermark = true;
    capture::WatermarkOptions watermark = blackWatermark(QStringLiteral("word ").repeated(16).trimmed(), 80, 10);
    watermark.textFormat.wordWrap = true;
    m_window->m_options.watermark = watermark;
    m_window->m_pendingImage = std::make_unique<Common::CGDib>(white);
    const QString path = pathOf(QStringLiteral("watermark.png"));
    ASSERT_TRUE(startCapture(path));
    ASSERT_TRUE(waitForSessions(1));

    const QImage saved = loadArgb(path);
    ASSERT_EQ(saved.size(), white.size());
    int dark = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            dark += qGray(saved.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 0);
}

TEST_F(CCapEngineTest, PendingImageIsTakenOnceAndNeverGrabbed)
{
    QImage red(40, 30, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    m_window->m_pendingImage = std::make_unique<Common::CGDib>(red);
    ASSERT_TRUE(startCapture(pathOf(QStringLiteral("area.png"))));
    ASSERT_TRUE(startCapture(pathOf(QStringLiteral("screen.png"))));
    ASSERT_TRUE(waitForSessions(2));

    EXPECT_EQ(loadArgb(pathOf(QStringLiteral("area.png"))), red);
    EXPECT_EQ(loadArgb(pathOf(QStringLiteral("screen.png"))), patternOf(kArea));
}

TEST_F(CCapEngineTest, WatermarkIsDrawnInsideItsMarginsOrNotAtAll)
{
    const QImage white = whiteImage(200, 100);
    capture::WatermarkOptions watermark = blackWatermark(QStringLiteral("WWW"), 40, 10);
    watermark.textFormat.horizontalAlignment = 2; // centred
    watermark.textFormat.verticalAlignment = 2;
    m_window->m_options.addWatermark = true;

    struct Case { const char* name; int margin; bool drawn; };
    for (const Case c : {Case{"fits", 10, true}, Case{"margins leave no room", 50, false}}) {
        SCOPED_TRACE(c.name);
        watermark.margin = c.margin;
        m_window->m_options.watermark = watermark;
        m_window->m_pendingImage = std::make_unique<Common::CGDib>(white);
        const QString path = pathOf(QStringLiteral("%1.png").arg(c.margin));
        ASSERT_TRUE(startCapture(path));
        ASSERT_TRUE(waitForSessions(1));
        m_window->m_log.clear();

        const QImage saved = loadArgb(path);
        ASSERT_EQ(saved.size(), white.size());
        int darkInside = 0;
        int darkInMargin = 0;
        const QRect inside = QRect(QPoint(0, 0), saved.size()).adjusted(c.margin, c.margin, -c.margin, -c.margin);
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                if (qGray(saved.pixel(x, y)) < 128)
                    ++(inside.contains(x, y) ? darkInside : darkInMargin);
        EXPECT_EQ(darkInside > 0, c.drawn);
        EXPECT_EQ(darkInMargin, 0);
    }
}

TEST_F(CCapEngineTest, UnwritableFolderFailsTheStartWithTheFileError)
{
    const QString path = QStringLiteral("/proc/snapwright-capture.png");
    EXPECT_FALSE(startCapture(path));
    EXPECT_EQ(m_window->m_engine->GetSessionCount(), 0);
    EXPECT_EQ(m_window->m_engine->GetLastErrorCode(), CAPTURE_E_FILE);
    EXPECT_EQ(m_window->m_engine->GetLastErrorText(), QStringLiteral("Failed to create an image file: %1!").arg(path));
    testsupport::processEventsUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(m_window->m_log.empty());
}

// An output that fails costs none of the others: the file is still written, and the
// result names it beside the reason. A cancelled capture leaves no file.
struct OutputFailure
{
    const char* name;
    std::function<void(CaptureTestWindow&, testsupport::ScriptedPrintPrompts&)> setUp;
    platform::MessageId result;
    QString errorText;
    bool fileKept;
};

void PrintTo(const OutputFailure& failure, std::ostream* os)
{
    *os << failure.name;
}

class CCapEngineFailureTest : public CCapEngineTest, public ::testing::WithParamInterface<OutputFailure>
{
};

TEST_P(CCapEngineFailureTest, KeepsTheFileOfEveryCaptureThatWasNotCancelled)
{
    testsupport::ScriptedPrintPrompts prompts;
    GetParam().setUp(*m_window, prompts);
    const QString path = pathOf(QStringLiteral("failing.png"));
    ASSERT_TRUE(startCapture(path));
    EXPECT_TRUE(capture::IsCaptureNameTaken(path)) << "the name is reserved while the session runs";
    ASSERT_TRUE(waitForSessions(1));

    ASSERT_EQ(m_window->count(GetParam().result), 1);
    EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED) + m_window->count(WM_CAPTURE_FAILED)
            + m_window->count(WM_CAPTURE_CANCELLED),
        1);
    const auto result = std::find_if(m_window->m_log.begin(), m_window->m_log.end(),
        [](const testsupport::ReceivedMessage& message) { return message.id == GetParam().result; });
    if (GetParam().fileKept) {
        EXPECT_EQ(result->path, path);
        EXPECT_EQ(loadArgb(path), patternOf(kArea));
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("failing.png") });
    } else {
        EXPECT_TRUE(result->path.isEmpty());
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    if (GetParam().result == WM_CAPTURE_FAILED) {
        EXPECT_EQ(m_window->m_engine->GetLastErrorText(), GetParam().errorText);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, CCapEngineFailureTest,
    ::testing::Values(
        OutputFailure {"NoPrinter",
            [](CaptureTestWindow& window, testsupport::ScriptedPrintPrompts&) {
                capture::overridePrinterCatalog(capture::PrinterCatalog {{}, {}, false});
                window.m_options.sendToPrinter = true;
            },
            WM_CAPTURE_FAILED, QStringLiteral("No printer is available."), true},
        OutputFailure {"PrintToFileWithNobodyToAsk",
            [](CaptureTestWindow& window, testsupport::ScriptedPrintPrompts&) {
                capture::overridePrinterCatalog(capture::PrinterCatalog {{}, {}, true});
                window.m_options.sendToPrinter = true;
            },
            WM_CAPTURE_FAILED, QStringLiteral("No printer is available."), true},
        OutputFailure {"PrintDialogCancelled",
            [](CaptureTestWindow& window, testsupport::ScriptedPrintPrompts& prompts) {
                window.m_printPrompts = &prompts; // answers no file
                window.m_options.sendToPrinter = true;
            },
            WM_CAPTURE_FINISHED, {}, true},
        OutputFailure {"ClipboardRefused",
            [](CaptureTestWindow& window, testsupport::ScriptedPrintPrompts&) {
                window.m_engine->m_refuseClipboard = true;
            },
            WM_CAPTURE_FAILED, QStringLiteral("Failed to copy the image to the clipboard!"), true},
        OutputFailure {"ClipboardAndPrinterBoth",
            [](CaptureTestWindow& window, testsupport::ScriptedPrintPrompts&) {
                window.m_engine->m_refuseClipboard = true;
                capture::overridePrinterCatalog(capture::PrinterCatalog {{}, {}, false});
                window.m_options.sendToPrinter = true;
            },
            WM_CAPTURE_FAILED,
            QStringLiteral("Failed to copy the image to the clipboard!\nNo printer is available."), true},
        OutputFailure {"SaveAsCancelled",
            [](CaptureTestWindow& window, testsupport::ScriptedPrintPrompts&) {
                window.m_keepSessionPath = false;
                window.m_queryAnswer.clear();
            },
            WM_CAPTURE_CANCELLED, {}, false},
        OutputFailure {"PreviewCancelled",
            [](CaptureTestWindow& window, testsupport::ScriptedPrintPrompts&) {
                window.m_options.previewCapture = true;
                window.m_options.copyToClipboard = false;
                window.m_cancelPreview = true;
            },
            WM_CAPTURE_CANCELLED, {}, false}),
    [](const ::testing::TestParamInfo<OutputFailure>& info) { return std::string(info.param.name); });

TEST_F(CCapEngineTest, PreviewThatCannotBeCreatedLetsTheCaptureGoOn)
{
    m_window->m_options.previewCapture = true;
    m_window->m_makePreview = false;
    const QString path = pathOf(QStringLiteral("no preview.png"));
    ASSERT_TRUE(startCapture(path));
    ASSERT_TRUE(waitForSessions(1));
    EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED), 1);
    EXPECT_EQ(m_window->count(WM_BRING_TO_FRONT), 0);
    EXPECT_EQ(loadArgb(path), patternOf(kArea));
}

TEST_F(CCapEngineTest, DestroyingTheEngineEndsASessionWaitingForItsPreview)
{
    m_window->m_options.previewCapture = true;
    const QString path = pathOf(QStringLiteral("stopped.png"));
    ASSERT_TRUE(startCapture(path));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_window->m_previews.empty(); }));

    m_window->m_engine.reset(); // joins the worker; a wait without end would hang here
    EXPECT_EQ(m_window->m_destroyedPreviews, 1);
    EXPECT_FALSE(QFileInfo::exists(path));
    testsupport::processEventsUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED), 0);
}

TEST_F(CCapEngineTest, DestroyingTheEngineEndsASessionWaitingForItsOutputName)
{
    // The program exits while the Save-As question is open.
    class StoppingWindow : public CaptureTestWindow
    {
    public:
        platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override
        {
            if (id == WM_QUERY_OUTPUT_FILE && m_engine) {
                m_engine.reset();
                m_log.push_back({id, {}});
                return 0;
            }
            return CaptureTestWindow::handleMessage(id, wParam, lParam);
        }
    };
    m_window = std::make_unique<StoppingWindow>();
    m_window->m_options.copyToClipboard = false;
    const QString path = pathOf(QStringLiteral("exit.png"));
    ASSERT_TRUE(startCapture(path));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_window->m_engine; }));
    testsupport::processEventsUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(m_window->count(WM_CAPTURE_CANCELLED), 1);
    EXPECT_EQ(m_window->count(WM_CAPTURE_FINISHED), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
