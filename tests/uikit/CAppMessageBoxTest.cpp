#include "uikit/CAppMessageBox.h"

#include "app/HashMessageText.h"
#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/DialogIds.h"
#include "uikit/MessageBoxes.h"
#include "uikit/ModalDialogs.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using uikittest::FakeDoNotAskStore;
using uikittest::FakeMainWindow;
using uikittest::onNextModal;

namespace {

CAppMessageBox* asBox(QWidget* w)
{
    auto* box = qobject_cast<CAppMessageBox*>(w);
    EXPECT_NE(box, nullptr);
    return box;
}

QPushButton* buttonWithId(CAppMessageBox* box, int id)
{
    for (QPushButton* b : box->buttons())
        if (b->property("commandId").toInt() == id)
            return b;
    return nullptr;
}

QStringList captions(const CAppMessageBox* box)
{
    QStringList list;
    for (const QPushButton* b : box->buttons())
        list << b->text();
    return list;
}

struct FunctionCase
{
    const char* name;
    std::function<int()> call;
    QStringList captions;
    int defaultIndex;
    int quietValue;
};

const QString kFormat = QStringLiteral("Something about %s");

std::vector<FunctionCase> functionCases()
{
    const QString arg = QStringLiteral("a file");
    return {
        {"ShowErrorBox", [=] { return ShowErrorBox(kFormat, arg); }, {"OK"}, 0, 1},
        {"ShowWarningBox", [=] { return ShowWarningBox(true, kFormat, arg); }, {"OK"}, 0, 1},
        {"AskYesNoWarning", [=] { return AskYesNoWarning(true, kFormat, arg); }, {"&Yes", "&No"}, 0, IDYES},
        {"AskYesNo default Yes", [=] { return AskYesNo(nullptr, true, IDYES, kFormat, arg); }, {"&Yes", "&No"}, 0, IDYES},
        {"AskYesNo default No", [=] { return AskYesNo(nullptr, true, IDNO, kFormat, arg); }, {"&Yes", "&No"}, 1, IDNO},
        {"AskOkCancel", [=] { return AskOkCancel(true, kFormat, arg); }, {"OK", "Cancel"}, 1, IDOK},
        {"AskYesNoCancel default Yes", [=] { return AskYesNoCancel(nullptr, true, IDYES, kFormat, arg); },
         {"&Yes", "&No", "Cancel"}, 0, IDYES},
        {"AskYesNoCancel default Cancel", [=] { return AskYesNoCancel(nullptr, false, IDCANCEL, kFormat, arg); },
         {"&Yes", "&No", "Cancel"}, 1, IDCANCEL},
        {"ShowOutOfMemoryBox", [] { return ShowOutOfMemoryBox(); }, {"OK"}, 0, 1},
    };
}

class CAppMessageBoxTest : public ::testing::Test
{
protected:
    void TearDown() override { g_quietMode = false; }
    FakeMainWindow m_main;
    FakeDoNotAskStore m_store;
};

TEST_F(CAppMessageBoxTest, EachFunctionShowsItsButtonsWithItsDefaultAndReturnsTheClickedId)
{
    for (const auto& c : functionCases()) {
        SCOPED_TRACE(c.name);
        QStringList seen;
        int defaultIndex = -1;
        int clicked = 0;
        onNextModal([&](QWidget* w) {
            CAppMessageBox* box = asBox(w);
            seen = captions(box);
            for (int i = 0; i < box->buttons().size(); ++i)
                if (box->buttons()[i]->isDefault())
                    defaultIndex = i;
            // Click the last button: its id is what comes back.
            QPushButton* last = box->buttons().last();
            clicked = last->property("commandId").toInt();
            last->click();
        });
        EXPECT_EQ(c.call(), clicked);
        EXPECT_EQ(seen, c.captions);
        EXPECT_EQ(defaultIndex, c.defaultIndex);
    }
    EXPECT_TRUE(m_store.hashes.empty()) << "nothing ticked, nothing remembered";
}

TEST_F(CAppMessageBoxTest, QuietModeAnswersTheDefaultWithoutABox)
{
    g_quietMode = true;
    // Nobody answers here: a box that showed would never return.
    for (const auto& c : functionCases()) {
        SCOPED_TRACE(c.name);
        // What the box would have said goes to standard error, for a script to read.
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.call(), c.quietValue);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.name == std::string("ShowOutOfMemoryBox") ? "An unknown issue" : "Something about a file"),
            std::string::npos)
            << said;
    }
    EXPECT_TRUE(m_store.hashes.empty());
}

TEST_F(CAppMessageBoxTest, EscClosesOnlyBoxesThatCanBeClosed)
{
    struct EscCase
    {
        const char* name;
        unsigned style;
        int result;
    };
    const EscCase cases[] = {
        {"OK box gives OK", MB_OK | MB_ICONERROR, IDOK},
        {"OK/Cancel gives Cancel", MB_OKCANCEL, IDCANCEL},
        {"Yes/No ignores Esc", MB_YESNO, IDYES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool stillOpen = false;
        onNextModal([&](QWidget* w) {
            CAppMessageBox* box = asBox(w);
            QTest::keyClick(box, Qt::Key_Escape);
            stillOpen = box->isVisible();
            if (stillOpen) {
                box->close(); // the close button is ignored too
                EXPECT_TRUE(box->isVisible());
                buttonWithId(box, IDYES)->click();
            }
        });
        EXPECT_EQ(ShowAppMessageBox(c.style, nullptr, QStringLiteral("Text"), nullptr), c.result);
        EXPECT_EQ(stillOpen, c.result == IDYES);
    }
}

TEST_F(CAppMessageBoxTest, TickedWarningIsRememberedByItsFormatTextAndThenSuppressed)
{
    onNextModal([&](QWidget* w) {
        CAppMessageBox* box = asBox(w);
        ASSERT_NE(box->checkBox(), nullptr);
        EXPECT_EQ(box->checkBox()->text(), QStringLiteral("Don't show this message again"));
        box->checkBox()->setChecked(true);
        box->buttons().first()->click();
    });
    EXPECT_EQ(ShowWarningBox(true, QStringLiteral("Folder %s is gone"), QStringLiteral("/a")), IDOK);
    EXPECT_EQ(m_store.hashes, std::set<quint32>{HashMessageText(QStringLiteral("Folder %s is gone"))});

    // Other arguments, same format: suppressed without a box.
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            shown = true, box->reject();
    });
    watch.start(5);
    EXPECT_EQ(ShowWarningBox(true, QStringLiteral("Folder %s is gone"), QStringLiteral("/b")), 0);
    watch.stop();
    EXPECT_FALSE(shown);
    // Without askKey the remembered hash is not consulted.
    onNextModal([](QWidget* w) { asBox(w)->buttons().first()->click(); });
    EXPECT_EQ(ShowWarningBox(false, QStringLiteral("Folder %s is gone"), QStringLiteral("/c")), IDOK);
}

TEST_F(CAppMessageBoxTest, TickedQuestionIsRememberedOnlyWithTheDefaultAnswer)
{
    const QString format = QStringLiteral("Overwrite %s?");
    const auto answer = [&](int id) {
        onNextModal([id](QWidget* w) {
            CAppMessageBox* box = asBox(w);
            box->checkBox()->setChecked(true);
            buttonWithId(box, id)->click();
        });
        return AskYesNo(nullptr, true, IDYES, format, QStringLiteral("x.png"));
    };
    // "No, and don't ask again" must not turn into a silent Yes next time.
    EXPECT_EQ(answer(IDNO), IDNO);
    EXPECT_TRUE(m_store.hashes.empty());
    EXPECT_EQ(answer(IDYES), IDYES);
    EXPECT_EQ(m_store.hashes, std::set<quint32>{HashMessageText(format)});
    EXPECT_EQ(AskYesNo(nullptr, true, IDYES, format, QStringLiteral("y.png")), IDYES);
}

TEST_F(CAppMessageBoxTest, CtrlCCopiesCaptionTextCheckBoxAndButtons)
{
    QString copied;
    onNextModal([&](QWidget* w) {
        CAppMessageBox* box = asBox(w);
        box->checkBox()->setChecked(true);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
        buttonWithId(box, IDNO)->click();
    });
    EXPECT_EQ(AskYesNo(nullptr, true, IDNO, QStringLiteral("Keep %d files?"), 3), IDNO);
    const QString line = QStringLiteral("---------------------------\r\n");
    const QString expected = line + QStringLiteral("Veltor Snapwright\r\n") + line + QStringLiteral("Keep 3 files?\r\n") +
                             line + QStringLiteral("[X] Don't show this message again\r\n") + line +
                             QStringLiteral("[ Yes ] [ No ] \r\n") + line;
    EXPECT_EQ(copied, expected);
}

TEST_F(CAppMessageBoxTest, TextWithoutArgumentsIsShownAsItStands)
{
    // A finished text, such as an error that names a path, is never read as a format.
    for (const QString& text : { QStringLiteral("Failed to save an image file: /tmp/50%off %d.png!"),
             QStringLiteral("100%% sure"), QStringLiteral("%1 %x %.3f") }) {
        SCOPED_TRACE(text.toStdString());
        QString copied;
        onNextModal([&](QWidget* w) {
            CAppMessageBox* box = asBox(w);
            copied = box->ClipboardText();
            box->buttons().first()->click();
        });
        EXPECT_EQ(ShowErrorBox(text), IDOK);
        EXPECT_TRUE(copied.contains(QStringLiteral("\r\n") + text + QStringLiteral("\r\n"))) << copied.toStdString();
    }
}

TEST_F(CAppMessageBoxTest, BoxWithoutParentGoesOverTheNewestOpenDialog)
{
    CAppDialog dialog;
    QWidget* boxParent = nullptr;
    int openInside = -1;
    onNextModal([&](QWidget* first) {
        onNextModal([&](QWidget* w) {
            boxParent = w->parentWidget();
            openInside = int(g_openDialogs.size());
            asBox(w)->buttons().first()->click();
        }, first);
        ShowErrorBox(QStringLiteral("Inner"));
        dialog.reject();
    });
    dialog.DoModal();
    EXPECT_EQ(boxParent, &dialog);
    EXPECT_EQ(openInside, 1) << "a box over a program dialog does not register";
}

TEST_F(CAppMessageBoxTest, LongLineWidensUpToTheWorkAreaThenWrapsAndShortTextKeepsTwiceTheCaption)
{
    const int workWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    AppMsgBoxParams params;
    params.caption = QStringLiteral("Veltor Snapwright");
    params.style = MB_OK | MB_ICONERROR;
    params.text = QStringLiteral("word ").repeated(400);
    const CAppMessageBox longBox(nullptr, params);
    EXPECT_LE(longBox.width(), workWidth);
    EXPECT_GT(longBox.textRect().width(), workWidth / 2);
    EXPECT_GT(longBox.textRect().height(), 3 * QFontMetrics(QApplication::font()).height()) << "it wraps";

    params.text = QStringLiteral("Hi");
    const CAppMessageBox shortBox(nullptr, params);
    const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(params.caption);
    EXPECT_GE(shortBox.width(), 2 * captionWidth);

    // A moderate line grows past the caption's width instead of wrapping at once.
    params.text = QStringLiteral("This sentence is rather longer than the caption of the box.");
    const CAppMessageBox mediumBox(nullptr, params);
    EXPECT_LE(mediumBox.textRect().height(), 2 * QFontMetrics(QApplication::font()).height());
}

TEST_F(CAppMessageBoxTest, ButtonTableFallbacksAndMissingCaption)
{
    const std::pair<int, const char*> rows[] = {
        {IDOK, "OK"},       {IDCANCEL, "Cancel"}, {IDABORT, "&Abort"}, {IDRETRY, "&Retry"},         {IDIGNORE, "&Ignore"},
        {IDYES, "&Yes"},    {IDNO, "&No"},        {IDHELP, "&Help"},   {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    for (const auto& [id, text] : rows)
        EXPECT_EQ(CAppMessageBox::ButtonCaption(id), QString::fromLatin1(text)) << id;

    AppMsgBoxParams params;
    params.style = MB_CANCELTRYCONTINUE | MB_HELP;
    const CAppMessageBox box(nullptr, params);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(captions(&box), (QStringList{"Cancel", "&Try Again", "&Continue", "&Help"}));
    EXPECT_TRUE(box.isClosable());
}

} // namespace
