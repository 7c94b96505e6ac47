#include "details/options/CBaseOptionsPP.h"

#include "details/options/CPpOptionsList.h"

#include <QVBoxLayout>

CBaseOptionsPP::CBaseOptionsPP(
    const QString& title, const OptionsSources& sources, quint32 groupId, bool includeWorkspace, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_sources(sources)
    , m_groupId(groupId)
    , m_includeWorkspace(includeWorkspace)
{ }

void CBaseOptionsPP::OnInitDialog()
{
    if (m_list)
        return;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new CPpOptionsList(m_sources, m_groupId, m_includeWorkspace, this);
    layout->addWidget(m_list);
    m_list->Init();
}

void CBaseOptionsPP::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QWidget::showEvent(event);
}
