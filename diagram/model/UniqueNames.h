#pragma once

#include <QHash>
#include <QString>

class CDComponent;
class CDModel;

// The names of a drawing's top-level children, kept while a batch of components is
// named, so that each new name costs a few lookups instead of a walk of the drawing per
// candidate. Answers what asking the drawing after each rename would answer.
class UniqueNames
{
public:
    explicit UniqueNames(const CDModel& drawing);

    // "<base><n>" with the smallest n from 1 that no top-level child is named.
    [[nodiscard]] QString Next(const QString& base);
    // Names the component; only a top-level child's old name stops being taken.
    void Give(CDComponent& component, const QString& name);

private:
    void Release(const QString& name);

    const CDModel& m_drawing;
    QHash<QString, int> m_taken; // name -> how many children carry it
    QHash<QString, unsigned> m_firstFree; // base -> every smaller counter is taken
};
