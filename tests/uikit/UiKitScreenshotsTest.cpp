// Pictures of the dialog bases, the message box, a popup and a tooltip in both themes,
// for the documentation. PNGs go to $SNAPWRIGHT_SCREENSHOT_DIR, else a temporary folder.
#include "tests/support/TestEnvironment.h"
#include "uikit/CAppDialog.h"
#include "uikit/CAppMessageBox.h"
#include "uikit/CAppPropertyPage.h"
#include "uikit/CAppPropertySheet.h"
#include "uikit/CAppToolTipCtrl.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CPopupDlg.h"
#include "uikit/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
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

TEST_F(UiKitScreenshotsTest, DialogsInBothThemes)
{
    const struct
    {
        const char* name;
        platform::kit::ColorScheme scheme;
        int accent;
    } themes[] = {{"light", platform::kit::ColorScheme::Light, 0}, {"dark", platform::kit::ColorScheme::Dark, 9}};
    for (const auto& theme : themes) {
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

} // namespace
