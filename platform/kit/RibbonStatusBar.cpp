#include "platform/kit/RibbonStatusBar.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/RibbonSlider.h"
#include "platform/kit/RibbonStatusPane.h"

#include <QAction>
#include <QToolButton>

namespace platform::kit {

RibbonStatusBar::RibbonStatusBar(QWidget* parent)
    : QStatusBar(parent)
{ }

void RibbonStatusBar::addPane(
    int id, const QString& label, const QIcon& icon, const QString& text, const QString& widthTemplate, Area area)
{
    auto* pane = new RibbonStatusPane(icon, text, widthTemplate, this);
    connect(pane, &RibbonStatusPane::clicked, this, [this, id, pane] {
        if (pane->isEnabled())
            emit commandTriggered(id);
    });
    AddElement({ id, label, pane, nullptr }, area);
}

void RibbonStatusBar::addButton(int id, const QString& label, const QIcon& icon, Area area)
{
    auto* action = new QAction(icon, QString(), this);
    action->setToolTip(label);
    connect(action, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(RibbonStatusPane::kIconSide, RibbonStatusPane::kIconSide));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    AddElement({ id, label, button, action }, area);
}

void RibbonStatusBar::addSlider(RibbonSlider* slider, const QString& label, Area area)
{
    slider->setParent(this);
    connect(slider, &RibbonSlider::commandTriggered, this, &RibbonStatusBar::commandTriggered);
    AddElement({ slider->commandId(), label, slider, nullptr }, area);
}

void RibbonStatusBar::AddElement(Element element, Area area)
{
    element.widget->setToolTip(element.label);
    element.widget->setObjectName(QString::number(element.id));
    if (area == Area::Main) {
        addWidget(element.widget);
        m_mainIds.push_back(element.id);
    } else {
        addPermanentWidget(element.widget);
        m_extendedIds.push_back(element.id);
    }
    element.widget->show();
    m_elements[element.id] = element;
}

const RibbonStatusBar::Element* RibbonStatusBar::Find(int id) const
{
    const auto found = m_elements.find(id);
    return found == m_elements.end() ? nullptr : &found->second;
}

void RibbonStatusBar::setPaneText(int id, const QString& text)
{
    if (RibbonStatusPane* target = pane(id))
        target->setText(text);
}

QString RibbonStatusBar::paneText(int id) const
{
    const RibbonStatusPane* target = pane(id);
    return target ? target->text() : QString();
}

RibbonStatusPane* RibbonStatusBar::pane(int id) const
{
    const Element* element = Find(id);
    return element ? qobject_cast<RibbonStatusPane*>(element->widget) : nullptr;
}

QWidget* RibbonStatusBar::element(int id) const
{
    const Element* element = Find(id);
    return element ? element->widget : nullptr;
}

QString RibbonStatusBar::elementLabel(int id) const
{
    const Element* element = Find(id);
    return element ? element->label : QString();
}

std::vector<int> RibbonStatusBar::elementIds(Area area) const
{
    return area == Area::Main ? m_mainIds : m_extendedIds;
}

QAction* RibbonStatusBar::buttonAction(int id) const
{
    const Element* element = Find(id);
    return element ? element->action : nullptr;
}

void RibbonStatusBar::updateCommands(const std::function<void(platform::CommandUpdate&)>& handler)
{
    for (const auto& [id, element] : m_elements) {
        platform::CommandUpdate update(id);
        if (handler)
            handler(update);
        if (!update.isHandled())
            update.enable(false);
        if (element.action)
            update.applyTo(element.action);
        else
            element.widget->setEnabled(update.isEnabled());
    }
}

} // namespace platform::kit
