#include "details/editors/DialogLayout.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace dialoglayout {

QString controlName(int id)
{
    return QStringLiteral("control%1").arg(id);
}

void addButtonRow(QBoxLayout& layout, QPushButton* defaultButton, QPushButton* other)
{
    auto* line = new QFrame(layout.parentWidget());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout.addWidget(line);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(defaultButton);
    row->addWidget(other);
    layout.addLayout(row);
    defaultButton->setDefault(true);
}

void resizeInDialogUnits(QWidget& dialog, int width, int height)
{
    // A dialog unit is a quarter of the average character width across and an eighth
    // of the text height down.
    const QFontMetrics metrics(dialog.font());
    dialog.resize(metrics.averageCharWidth() * width / 4, metrics.height() * height / 8);
}

} // namespace dialoglayout
