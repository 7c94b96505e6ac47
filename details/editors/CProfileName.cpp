#include "details/editors/CProfileName.h"

#include "details/editors/DialogLayout.h"
#include "uikit/DialogIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CProfileName::CProfileName(QWidget* parent)
    : CAppDialog(parent)
    , m_edit(new QLineEdit(this))
    , m_ok(new QPushButton(QStringLiteral("Ok"), this))
{
    setWindowTitle(QStringLiteral("Profile Name"));
    m_edit->setObjectName(dialoglayout::controlName(kNameId));
    m_ok->setObjectName(dialoglayout::controlName(IDOK));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(dialoglayout::controlName(IDCANCEL));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter a new profile name:"), this));
    layout->addWidget(m_edit);
    layout->addStretch();
    dialoglayout::addButtonRow(*layout, m_ok, cancel);
    dialoglayout::resizeInDialogUnits(*this, 200, 78);

    connect(m_edit, &QLineEdit::textChanged, this, &CProfileName::OnNameChanged);
    connect(m_ok, &QPushButton::clicked, this, &CAppDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CAppDialog::reject);
    OnNameChanged(m_edit->text());
}

void CProfileName::SetName(const QString& name)
{
    m_edit->setText(name);
}

QString CProfileName::GetName() const
{
    return m_edit->text();
}

void CProfileName::OnNameChanged(const QString& text)
{
    m_ok->setEnabled(!text.trimmed().isEmpty());
}
