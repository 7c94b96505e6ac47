#include "preview/widgets/CDFullscreenPreview.h"

#include "app/RegisteredMessages.h"
#include "capture/image/CGDib.h"
#include "tests/diagram/view/ViewFixtures.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/support/TestEnvironment.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::processEventsUntil;

// A preview frame as far as the full-screen view sees it: a top-level window that
// answers messages, with the view inside, over a drawing of one rectangle.
class Frame : public QMainWindow, public platform::MessageTarget
{
public:
    explicit Frame(QSize drawing)
    {
        CDViewport::SetControllerFactory([](CDViewport&) { return new viewtest::FakeViewController; });
        model->NewDrawing(false, 0, 0, drawing.width(), drawing.height());
        SmartPtr<CDComponent> rect(new CDRectComponent);
        rect->Create({ 0, 0, drawing.width(), drawing.height() });
        model->AppendChild(rect.Get());
        setCentralWidget(new QWidget(this));
        view = new CDViewport(centralWidget());
        view->SetModel(model.Get());
        EXPECT_TRUE(view->Create(view, nullptr));
        view->resize(300, 200);
        view->SetViewportRect({ 0, 0, 300, 200 });
        view->OnInitialUpdate();
        // Only its rendering is needed here; a bare view does not paint on a screen.
        view->hide();
        CDViewport::SetControllerFactory({});
        setGeometry(100, 100, 400, 300);
    }
    // The view goes before the drawing it observes.
    ~Frame() override { delete view; }
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override
    {
        if (id == WM_FULLSCREEN_PREVIEW_CLOSED) {
            closedWindows.push_back(platform::WindowHandle(wParam));
            EXPECT_EQ(lParam, 0);
        }
        return 0;
    }

    SmartPtr<CDModel> model { new CDModel };
    CDViewport* view = nullptr;
    std::vector<platform::WindowHandle> closedWindows;
};

class CDFullscreenPreviewX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        // White everywhere, so the darkened grab has a known value; the cursor out of the way.
        m_screen = QGuiApplication::primaryScreen()->geometry();
        m_white.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        m_white.setPalette(QPalette(Qt::white));
        m_white.setAutoFillBackground(true);
        m_white.setGeometry(m_screen);
        m_white.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_white));
        QCursor::setPos(m_screen.right() - 2, m_screen.bottom() - 2);
        QTest::qWait(50);
    }

    // Opens the full-screen view over the frame; null when it could not be made.
    CDFullscreenPreview* Open(Frame& frame)
    {
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        auto* preview = new CDFullscreenPreview;
        if (preview->Create(frame.view) != 1) {
            delete preview;
            return nullptr;
        }
        preview->Layout();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
        return preview;
    }

    QRect m_screen;
    QWidget m_white;
};

// White under black at alpha 0xA4: 255 x (255 - 164) / 255.
constexpr QRgb kDarkenedWhite = 0xFF5B5B5B;

TEST_F(CDFullscreenPreviewX11Test, SmallDrawingShowsAtItsOwnSizeCentredOverTheDarkenedMonitor)
{
    Frame frame(QSize(200, 100));
    CDFullscreenPreview* preview = Open(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->geometry(), m_screen);
    EXPECT_EQ(preview->GetFrame(), &frame);

    const QImage drawing = preview->GetDrawingImage()->GetBitmap();
    const QRect placed = preview->GetDrawingRect();
    EXPECT_EQ(placed.size(), drawing.size()) << "never enlarged";
    EXPECT_LE(std::abs((placed.left() - m_screen.left()) - (m_screen.right() - placed.right())), 1);
    EXPECT_LE(std::abs((placed.top() - m_screen.top()) - (m_screen.bottom() - placed.bottom())), 1);

    const QImage shown = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), m_screen.size());
    for (const QPoint at : { QPoint(10, 10), QPoint(placed.left() - 5, placed.center().y()),
             QPoint(placed.center().x(), placed.bottom() + 5) }) {
        SCOPED_TRACE(at.x());
        EXPECT_EQ(shown.pixel(at), kDarkenedWhite);
    }
    // Inside, the drawing pixel for pixel (opaque over its checkerboard).
    for (const QPoint at : { QPoint(0, 0), QPoint(drawing.width() / 2, drawing.height() / 2),
             QPoint(drawing.width() - 1, drawing.height() - 1) }) {
        SCOPED_TRACE(at.x());
        EXPECT_EQ(shown.pixel(placed.topLeft() + at), drawing.pixel(at) | 0xFF000000u);
    }
    preview->close();
}

TEST_F(CDFullscreenPreviewX11Test, LargerDrawingIsScaledDownToFitKeepingItsAspect)
{
    Frame frame(QSize(m_screen.width() * 2, m_screen.height()));
    CDFullscreenPreview* preview = Open(frame);
    ASSERT_NE(preview, nullptr);
    const QSize image = preview->GetDrawingImage()->GetBitmap().size();
    ASSERT_GT(image.width(), m_screen.width());
    const QRect placed = preview->GetDrawingRect();
    EXPECT_LE(std::abs(placed.width() - m_screen.width()), 1) << "the wider side fills the monitor";
    EXPECT_LT(placed.height(), m_screen.height());
    EXPECT_NEAR(double(placed.width()) / placed.height(), double(image.width()) / image.height(), 0.01);
    EXPECT_LE(std::abs((placed.top() - m_screen.top()) - (m_screen.bottom() - placed.bottom())), 1);
    const QImage shown = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(10, placed.top() / 2), kDarkenedWhite);
    preview->close();
}

TEST_F(CDFullscreenPreviewX11Test, AnyKeyOrClickClosesItAndTellsTheFrame)
{
    struct Case
    {
        const char* name;
        std::function<void(QWidget*)> act;
    };
    const Case cases[] = {
        { "space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); } },
        { "F11", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F11); } },
        { "left click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(50, 50)); } },
        { "right click", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, QPoint(50, 50)); } },
        { "double click", [](QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(50, 50)); } },
    };
    Frame frame(QSize(200, 100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.closedWindows.clear();
        QPointer<CDFullscreenPreview> preview = Open(frame);
        ASSERT_TRUE(preview);
        const platform::WindowHandle handle = preview->handle();
        c.act(preview);
        ASSERT_TRUE(processEventsUntil([&] { return preview.isNull(); })) << "it deletes itself";
        EXPECT_EQ(frame.closedWindows, std::vector<platform::WindowHandle> { handle });
        EXPECT_FALSE(platform::isWindow(handle));
    }
}

TEST_F(CDFullscreenPreviewX11Test, ClosedByTheFramesCloseMessageAndByLosingTheFocus)
{
    Frame frame(QSize(200, 100));
    QPointer<CDFullscreenPreview> preview = Open(frame);
    ASSERT_TRUE(preview);
    const platform::WindowHandle handle = preview->handle();
    EXPECT_EQ(platform::sendMessage(handle, WM_CLOSE).outcome, platform::SendOutcome::Answered);
    ASSERT_TRUE(processEventsUntil([&] { return preview.isNull(); }));
    EXPECT_EQ(frame.closedWindows.size(), 1u);

    preview = Open(frame);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(processEventsUntil([&] { return preview->hasFocus(); }));
    // As a user's click would: the window manager may refuse a program's own request.
    (void)xdotest::xdotool({ QStringLiteral("windowactivate"), QString::number(frame.winId()) });
    ASSERT_TRUE(processEventsUntil([&] { return preview.isNull(); })) << "another window took the focus";
    EXPECT_EQ(frame.closedWindows.size(), 2u);
}

} // namespace
