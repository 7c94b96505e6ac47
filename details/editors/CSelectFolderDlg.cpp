#include "details/editors/CSelectFolderDlg.h"

#include "app/options/CZelFolderProp.h"
#include "details/editors/DialogLayout.h"
#include "uikit/CAppFileDialog.h"
#include "uikit/CRecentFoldersListBox.h"
#include "uikit/DialogIds.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSelectFolderDlg::CSelectFolderDlg(CZelFolderProp& option, FolderPicker picker)
    : CPropEditDialog(option)
    , m_folderOption(option)
    , m_picker(picker ? std::move(picker) : [](QString& folder, QWidget* parent) {
        return BrowseForFolderSpec(folder, parent);
    })
    , m_list(new CRecentFoldersListBox(option.GetProvider(), this))
    , m_browse(new QPushButton(QStringLiteral("&Browse"), this))
{
    setWindowTitle(QStringLiteral("Select folder"));
    m_list->setObjectName(dialoglayout::controlName(kListId));
    m_browse->setObjectName(dialoglayout::controlName(kBrowseId));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(dialoglayout::controlName(IDCANCEL));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Recent Folders:"), this));
    layout->addWidget(m_list, 1);
    dialoglayout::addButtonRow(*layout, m_browse, cancel);
    dialoglayout::resizeInDialogUnits(*this, 383, 184);

    connect(m_list, &CRecentFoldersListBox::FolderChosen, this, &CSelectFolderDlg::OnRecentFolderChosen);
    connect(m_browse, &QPushButton::clicked, this, &CSelectFolderDlg::OnBrowse);
    connect(cancel, &QPushButton::clicked, this, &CAppDialog::reject);
}

bool CSelectFolderDlg::OnInitDialog()
{
    CPropEditDialog::OnInitDialog();
    m_chosenFolder = m_folderOption.GetPath();
    m_list->FillList(m_chosenFolder);
    return true;
}

void CSelectFolderDlg::OnBrowse()
{
    QString folder = m_chosenFolder;
    if (!m_picker(folder, this))
        return;
    m_chosenFolder = folder;
    // A folder listed already keeps its pin; paths compare with case.
    bool pinned = false;
    for (const CZelFolderHistoryItem& item : m_folderOption.GetHistory()) {
        if (item.GetFolder() == folder) {
            pinned = item.IsPinned();
            break;
        }
    }
    m_folderOption.AddRecentFolder(folder, pinned);
    accept();
}

void CSelectFolderDlg::OnRecentFolderChosen(const QString& folder)
{
    if (folder.isEmpty())
        return;
    m_chosenFolder = folder;
    accept();
}
