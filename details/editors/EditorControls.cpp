#include "details/editors/EditorControls.h"

#include "uikit/DialogIds.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QString EditorControlName(int id)
{
    return QStringLiteral("control%1").arg(id);
}

QPushButton* AddOkCancelRow(QDialog& dialog, QVBoxLayout& layout)
{
    auto* separator = new QFrame(&dialog);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(EditorControlName(IDOK));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(EditorControlName(IDCANCEL));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout.addWidget(separator);
    layout.addLayout(buttons);
    return ok;
}
