#include "diagram/model/UniqueNames.h"

#include "diagram/model/CDModel.h"

UniqueNames::UniqueNames(const CDModel& drawing)
    : m_drawing(drawing)
{
    for (int i = 0; i < drawing.GetChildCount(); ++i)
        ++m_taken[drawing.GetChild(i)->GetName()];
}

QString UniqueNames::Next(const QString& base)
{
    unsigned counter = m_firstFree.value(base, 1);
    QString name = base + QString::number(counter);
    while (m_taken.value(name) > 0)
        name = base + QString::number(++counter);
    m_firstFree.insert(base, counter);
    return name;
}

void UniqueNames::Give(CDComponent& component, const QString& name)
{
    if (component.GetParent() == &m_drawing) {
        Release(component.GetName());
        ++m_taken[name];
    }
    component.SetName(name);
}

void UniqueNames::Release(const QString& name)
{
    auto taken = m_taken.find(name);
    if (taken == m_taken.end() || --taken.value() > 0)
        return;
    m_taken.erase(taken);
    // A freed "<base><n>" may lower the first free counter of every base it can be read
    // as: the base itself may end in digits.
    for (qsizetype split = name.size() - 1; split >= 0 && name.at(split).isDigit(); --split) {
        if (name.at(split) == u'0')
            continue;
        bool ok = false;
        const unsigned counter = QStringView(name).mid(split).toUInt(&ok);
        auto firstFree = m_firstFree.find(name.left(split));
        if (ok && firstFree != m_firstFree.end() && counter < firstFree.value())
            firstFree.value() = counter;
    }
}
