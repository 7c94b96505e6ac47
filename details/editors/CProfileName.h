#pragma once

#include "uikit/CAppDialog.h"

class QLineEdit;
class QPushButton;

// Asks for the name of a new profile, or a new name for one: OK only while the name
// holds more than blanks. The caller sets the name, runs the dialog and after OK reads
// the name as typed (trimming it is the caller's). UI thread only.
class CProfileName : public CAppDialog
{
    Q_OBJECT
public:
    static constexpr int kNameId = 1114;

    explicit CProfileName(QWidget* parent = nullptr);

    void SetName(const QString& name);
    [[nodiscard]] QString GetName() const;

    [[nodiscard]] QLineEdit* NameEdit() const { return m_edit; }
    [[nodiscard]] QPushButton* OkButton() const { return m_ok; }

private:
    void OnNameChanged(const QString& text);

    QLineEdit* m_edit;
    QPushButton* m_ok;
};
