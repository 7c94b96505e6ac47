#include "details/editors/EditorControls.h"

#include "details/editors/DialogLayout.h"
#include "uikit/DialogIds.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* AddOkCancelRow(QDialog& dialog, QVBoxLayout& layout)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(dialoglayout::controlName(IDOK));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(dialoglayout::controlName(IDCANCEL));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialoglayout::addButtonRow(layout, ok, cancel);
    return ok;
}
