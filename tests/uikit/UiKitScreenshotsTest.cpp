// Pictures of the dialog bases, the message box, a popup, a tooltip, the wizard, the
// progress dialog, the splash and the small controls in both themes,
// for the documentation. PNGs go to $SNAPWRIGHT_SCREENSHOT_DIR, else a temporary folder.
#include "app/options/CZelFolderProp.h"
#include "app/settings/CPropsProvider.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CAppDialog.h"
#include "uikit/CAppMessageBox.h"
#include "uikit/CAppPropertyPage.h"
#include "uikit/CAppProgressDlg.h"
#include "uikit/CAppPropertySheet.h"
#include "uikit/CAppToolTipCtrl.h"
#include "uikit/CAppWizardPage.h"
#include "uikit/CAppWizardSheet.h"
#include "uikit/CHstContextMenuButton.h"
#include "uikit/CHstSearchEdit.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CPopupDlg.h"
#include "uikit/CRecentFoldersListBox.h"
#include "uikit/CSplashWnd.h"
#include "uikit/CThemedFontComboBox.h"
#include "uikit/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class UiKitScreenshotsTest : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        const QByteArray env = qgetenv("SNAPWRIGHT_SCREENSHOT_DIR");
        m_folder = env.isEmpty() ? m_temp.path() : QString::fromLocal8Bit(env);
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    void save(QWidget& widget, const QString& name)
    {
        widget.show();
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return widget.isVisible(); }));
        QApplication::processEvents();
        const QImage image = widget.grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(m_folder).filePath(name + QStringLiteral(".png"))));
    }

    QTemporaryDir m_temp;
    QString m_folder;
};

void fillOptions(QWidget* page)
{
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("File name:"), new QLineEdit(QStringLiteral("ScreenShot %m-%d-%y"), page));
    auto* format = new QComboBox(page);
    format->addItems({QStringLiteral("PNG Image"), QStringLiteral("JPEG Bitmap")});
    form->addRow(QStringLiteral("Format:"), format);
    auto* delay = new QSpinBox(page);
    delay->setValue(3);
    form->addRow(QStringLiteral("Delay:"), delay);
    auto* cursor = new QCheckBox(QStringLiteral("Include the mouse pointer"), page);
    cursor->setChecked(true);
    form->addRow(QString(), cursor);
}

const struct
{
    const char* name;
    platform::kit::ColorScheme scheme;
    int accent;
} kThemes[] = {{"light", platform::kit::ColorScheme::Light, 0}, {"dark", platform::kit::ColorScheme::Dark, 9}};

TEST_F(UiKitScreenshotsTest, DialogsInBothThemes)
{
    for (const auto& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        ApplyTheme(theme.scheme, theme.accent);
        const QString suffix = QStringLiteral("-") + QString::fromLatin1(theme.name);

        CAppDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Capture Settings"));
        auto* layout = new QVBoxLayout(&dialog);
        auto* group = new QGroupBox(QStringLiteral("Output"), &dialog);
        fillOptions(group);
        layout->addWidget(group);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        layout->addWidget(buttons);
        save(dialog, QStringLiteral("dialog") + suffix);

        CAppPropertySheet sheet(QStringLiteral("Options"));
        auto* general = new CAppPropertyPage(QStringLiteral("General"));
        fillOptions(general);
        sheet.AddPage(general);
        sheet.AddPage(new CAppPropertyPage(QStringLiteral("Hot Keys")));
        save(sheet, QStringLiteral("property-sheet") + suffix);

        AppMsgBoxParams params;
        params.caption = QStringLiteral("Veltor Snapwright");
        params.text = QStringLiteral("The file \"ScreenShot 001.png\" already exists.\nDo you want to replace it?");
        params.style = MB_YESNO | MB_ICONWARNING;
        params.showCheckBox = true;
        params.checkBoxText = QStringLiteral("Don't show this message again");
        CAppMessageBox box(nullptr, params);
        save(box, QStringLiteral("message-box") + suffix);

        auto* popup = new CPopupDlg;
        auto* popupLayout = new QFormLayout(popup);
        auto* key = new QComboBox(popup);
        key->addItems({QStringLiteral("Prt scr"), QStringLiteral("F12")});
        popupLayout->addRow(QStringLiteral("Key:"), key);
        popupLayout->addRow(QString(), new QCheckBox(QStringLiteral("Ctrl"), popup));
        popupLayout->addRow(QString(), new QCheckBox(QStringLiteral("Shift"), popup));
        ASSERT_TRUE(popup->CreateAt(nullptr, 100, 100, 260, 120));
        QPointer<CPopupDlg> guard(popup);
        save(*popup, QStringLiteral("popup") + suffix);
        popup->reject();
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return guard.isNull();
        }));

        CAppToolTipCtrl tip;
        tip.setLabel(QStringLiteral("Rectangular Area"));
        tip.setDescription(QStringLiteral("Select an area of the screen to capture"));
        tip.showAt(QPoint(300, 300));
        save(tip, QStringLiteral("tooltip") + suffix);
    }
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
}

// Empty search boxes: the grid has nothing to clear.
class IdleGrid : public SearchGrid
{
public:
    bool IsSearchActive() const override { return false; }
    void ClearAllFilters() override {}
    void ClearFilterColumn() override {}
    void TakeFocus() override {}
};

TEST_F(UiKitScreenshotsTest, WizardProgressSplashAndSmallControlsInBothThemes)
{
    QTemporaryDir folders;
    ASSERT_TRUE(QDir(folders.path()).mkpath(QStringLiteral("Projects/Release Notes")));
    for (const auto& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        ApplyTheme(theme.scheme, theme.accent);
        const QString suffix = QStringLiteral("-") + QString::fromLatin1(theme.name);

        CAppWizardSheet wizard(QStringLiteral("Check for Updates"));
        auto* page = new CAppWizardPage(316, QStringLiteral("Check for Updates Wizard"),
                                        QStringLiteral("Check For Updates"));
        auto* pageLayout = new QVBoxLayout(page);
        auto* text = new QLabel(QStringLiteral("The Veltor Snapwright will check Veltor update server for a new "
                                               "version and download an automatic patch if necessary."),
                                page);
        text->setWordWrap(true);
        pageLayout->addWidget(text);
        pageLayout->addStretch();
        wizard.AddPage(page);
        wizard.InitLook();
        QImage strip(48, 48, QImage::Format_ARGB32);
        strip.fill(platform::kit::visualManager().accent());
        wizard.SetHeaderImages(strip, 48);
        wizard.resize(480, 320);
        wizard.show();
        wizard.ShowFinishButton(true);
        wizard.SetWizardButtons(PSWIZB_NEXT | PSWIZB_FINISH);
        wizard.SetButtonText(ID_WIZFINISH, QStringLiteral("Cancel"));
        save(wizard, QStringLiteral("wizard") + suffix);

        {
            CAppProgressDlg progress(nullptr, QStringLiteral("Downloading..."), 100);
            progress.SetPos(42);
            save(progress, QStringLiteral("progress") + suffix);
        }

        SplashSetup splash = DefaultSplashSetup();
        splash.picture = [] { return DrawSplashPicture(QStringLiteral("Veltor Snapwright"), QStringLiteral("6.6.0")); };
        ASSERT_TRUE(ShowSplash(splash));
        save(*g_splashWindow, QStringLiteral("splash") + suffix);
        CloseSplash();

        CPropsProvider settings;
        auto* folder = new CZelFolderProp(&settings, QStringLiteral("Capture Folder"));
        ASSERT_TRUE(settings.AddProp(folder));
        folder->AddRecentFolder(folders.path() + QStringLiteral("/Projects/Release Notes"), true);
        folder->AddRecentFolder(folders.path() + QStringLiteral("/Projects"), false);
        QWidget controls;
        controls.setAutoFillBackground(true);
        auto* grid = new QGridLayout(&controls);
        auto* menuButton = new CHstContextMenuButton(&controls);
        menuButton->setFixedSize(24, 22);
        IdleGrid searchGrid;
        auto* search = new CHstSearchEdit(searchGrid, &controls);
        search->setPlaceholderText(QStringLiteral("Search"));
        grid->addWidget(search, 0, 0);
        grid->addWidget(menuButton, 0, 1);
        auto* recent = new CRecentFoldersListBox(&settings, &controls);
        recent->FillList(folders.path() + QStringLiteral("/Projects"));
        recent->setMinimumSize(360, 4 * recent->ItemHeight() + 4);
        grid->addWidget(recent, 1, 0, 1, 2);
        auto* fonts = new CThemedFontComboBox(&controls);
        fonts->SelectFont(QStringLiteral("Liberation Sans"));
        grid->addWidget(fonts, 2, 0, 1, 2);
        save(controls, QStringLiteral("small-controls") + suffix);
    }
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
}

} // namespace
