#include "mainwnd/CHotkeyDlg.h"

#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CHotkeyEdit.h"
#include "uikit/DialogIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CHotkeyDlg::CHotkeyDlg(QWidget* parent)
    : CPopupDlg(parent)
    , m_edit(new CHotkeyEdit(this))
    , m_assign(new QPushButton(this))
    , m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setResult(IDCANCEL);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Press New Shortcut Key:"), this));
    layout->addWidget(m_edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_assign);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    m_assign->setDefault(true);
    m_assign->setAutoDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_assign, &QPushButton::clicked, this, [this] { done(IDOK); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
    connect(m_edit, &CHotkeyEdit::textShown, this, [this](const QString& text) {
        m_assign->setText(text.isEmpty() ? QStringLiteral("Clear") : QStringLiteral("Assign"));
    });
}

CHotkeyDlg::~CHotkeyDlg()
{
    if (m_option) {
        m_option->EndPopupEdit(*this);
        m_option->Release();
    }
}

bool CHotkeyDlg::CreateFor(CHotKeyProp* option, QWidget* parent, const QRect& valueCell)
{
    option->AddRef();
    m_option = option;
    if (CreateAt(parent, valueCell.left(), valueCell.top(), valueCell.right() + 1, valueCell.bottom() + 1))
        return true;
    m_option = nullptr;
    option->Release();
    return false;
}

CAppHotKey CHotkeyDlg::GetRecordedKey() const
{
    return m_edit->GetRecordedKey();
}

bool CHotkeyDlg::OnInitDialog()
{
    CPopupDlg::OnInitDialog();
    m_edit->Reset();
    m_edit->setFocus(Qt::OtherFocusReason);
    return true;
}
