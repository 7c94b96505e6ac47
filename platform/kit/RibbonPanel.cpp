#include "platform/kit/RibbonPanel.h"

#include "platform/kit/VisualManager.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::kit {

RibbonPanel::RibbonPanel(
    const RibbonPanelSpec& spec, const QIcon& image, const std::map<int, QAction*>& actions, QWidget* parent)
    : QWidget(parent)
    , m_spec(spec)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 3, 2);

    m_expanded = new QWidget(this);
    auto* column = new QVBoxLayout(m_expanded);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    auto* row = new QHBoxLayout();
    row->setSpacing(1);
    auto* menu = new QMenu(this);
    for (const RibbonButtonSpec& buttonSpec : m_spec.buttons) {
        const auto found = actions.find(buttonSpec.commandId);
        if (found == actions.end())
            continue;
        auto* button = new QToolButton(m_expanded);
        button->setDefaultAction(found->second);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kLargeIconSide, kLargeIconSide));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(QString::number(buttonSpec.commandId));
        row->addWidget(button, 0, Qt::AlignTop);
        m_buttons.emplace(buttonSpec.commandId, button);
        menu->addAction(found->second);
    }
    column->addLayout(row, 1);
    auto* title = new QLabel(m_spec.title, m_expanded);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    column->addWidget(title);
    layout->addWidget(m_expanded);

    m_collapsedButton = new QToolButton(this);
    m_collapsedButton->setIcon(image);
    m_collapsedButton->setText(m_spec.title);
    m_collapsedButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_collapsedButton->setIconSize(QSize(kLargeIconSide, kLargeIconSide));
    m_collapsedButton->setAutoRaise(true);
    m_collapsedButton->setFocusPolicy(Qt::NoFocus);
    m_collapsedButton->setPopupMode(QToolButton::InstantPopup);
    m_collapsedButton->setMenu(menu);
    m_collapsedButton->hide();
    layout->addWidget(m_collapsedButton);
}

void RibbonPanel::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    m_expanded->setVisible(!collapsed);
    m_collapsedButton->setVisible(collapsed);
}

int RibbonPanel::expandedWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    return m_expanded->sizeHint().width() + margins.left() + margins.right();
}

int RibbonPanel::collapsedWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    return m_collapsedButton->sizeHint().width() + margins.left() + margins.right();
}

QSize RibbonPanel::minimumSizeHint() const
{
    return { collapsedWidth(), QWidget::minimumSizeHint().height() };
}

QToolButton* RibbonPanel::button(int commandId) const
{
    if (m_collapsed)
        return nullptr;
    const auto found = m_buttons.find(commandId);
    return found == m_buttons.end() ? nullptr : found->second;
}

void RibbonPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The separator on the right edge tells neighbouring panels apart.
    QPainter painter(this);
    painter.setPen(visualManager().colors().shadow);
    painter.drawLine(width() - 1, 3, width() - 1, height() - 4);
}

} // namespace platform::kit
