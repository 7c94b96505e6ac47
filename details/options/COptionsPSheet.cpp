#include "details/options/COptionsPSheet.h"

#include "details/options/CBaseOptionsPP.h"
#include "details/options/OptionsIcons.h"
#include "details/options/OptionsViewMetrics.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

COptionsPSheet::COptionsPSheet(int listWidth, int iconStrip, QWidget* parent)
    : QWidget(parent)
    , m_list(new QListWidget(this))
    , m_stack(new QStackedWidget(this))
    , m_iconStrip(iconStrip)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    layout->addWidget(m_stack, 1);
    m_list->setFixedWidth(listWidth);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    const QPixmap first = OptionsIcon(iconStrip, 0);
    m_list->setIconSize(first.size());
    connect(m_list, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);
}

void COptionsPSheet::AddPage(CBaseOptionsPP* page)
{
    (void)new QListWidgetItem(QIcon(OptionsIcon(m_iconStrip, int(m_pages.size()))), page->GetTitle(), m_list);
    // The list grows to the widest title with its icon, as the style lays them out, so
    // no title is cut; the items then span the list.
    const int natural = m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth();
    m_list->setFixedWidth(std::max(m_list->width(), natural));
    const int height = std::max(m_list->iconSize().height(), m_list->fontMetrics().height()) + 4;
    const QSize hint(m_list->width() - 2 * m_list->frameWidth(), optionsmetrics::PageItemHeight(height));
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSizeHint(hint);
    m_pages.push_back(page);
    m_stack->addWidget(page);
    if (m_list->currentRow() < 0)
        m_list->setCurrentRow(0);
}

void COptionsPSheet::SetActivePage(int index)
{
    m_list->setCurrentRow(index);
}

int COptionsPSheet::GetActiveIndex() const
{
    return m_list->currentRow();
}
