#pragma once

#include "uikit/CAppDialog.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>

#include <array>

class QCheckBox;
class QPushButton;

// The parameter block of CAppMessageBox.
struct AppMsgBoxParams
{
    QWidget* owner = nullptr;
    QString text;
    // Under the text, in a fixed-pitch font and never wrapped: a list whose columns are
    // lined up with blanks.
    QString list;
    QString caption;
    unsigned style = 0;
    bool useNativeControls = false;
    bool useNativeCaption = false;
    bool buttonBanner = false;
    bool showCheckBox = false;
    bool isChecked = false;
    bool showSeparator = false;
    QString checkBoxText;
    int* checkResult = nullptr;
    bool ignoreStandardButtons = false;
    std::array<QString, 4> extraButtonText;
    std::array<int, 4> extraButtonId{};
};

// The program's message box: icon, wrapped text, an optional list, an optional check box
// and a centred row of buttons, laid out like the system's; Ctrl+C copies it as text.
// Lives on the stack of ShowAppMessageBox for one modal run. UI thread only.
class CAppMessageBox : public CAppDialog
{
    Q_OBJECT
public:
    CAppMessageBox(QWidget* parent, const AppMsgBoxParams& params);

    // The caption a button gets when none is given (mnemonic ampersands included).
    [[nodiscard]] static QString ButtonCaption(int id);
    // The text that Ctrl+C puts on the clipboard.
    [[nodiscard]] QString ClipboardText() const;

    [[nodiscard]] const QList<QPushButton*>& buttons() const { return m_buttons; }
    [[nodiscard]] QCheckBox* checkBox() const { return m_checkBox; }
    [[nodiscard]] bool isClosable() const { return m_closable; }
    [[nodiscard]] QRect textRect() const { return m_textRect; }

    void reject() override;

signals:
    void helpRequested();

protected:
    void PreInitDialog();
    void AddButton(int id, const QString& caption = QString());
    bool OnInitDialog() override;
    virtual void DrawMessageText(QPainter& painter);
    void OnButton(int id);
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppMsgBoxParams m_params;
    QString m_caption;
    QString m_text;
    QString m_checkBoxText;
    QIcon m_icon;
    QFont m_messageFont;
    QFont m_listFont;
    QList<QPushButton*> m_buttons;
    QCheckBox* m_checkBox = nullptr;
    int m_defaultButton = -1;
    bool m_closable = false;
    int m_rowWidth = 0;
    int m_textFlags = 0;
    QRect m_textRect;
    QRect m_listRect; // empty without a list
    QRect m_iconRect;
    // Layout distances in dialog units, converted to pixels in PreInitDialog.
    int m_marginLeft = 15, m_marginTop = 15, m_marginRight = 15, m_marginBottom = 7;
    int m_iconGap = 12, m_spacing = 28, m_buttonGap = 4, m_checkHeight = 10;
    int m_buttonWidth = 52, m_buttonHeight = 14;
};
