#pragma once

#include "details/options/OptionsSources.h"

#include <QString>
#include <QWidget>

class CPpOptionsList;

// One page of the options window: its option list fills the page. The list is made
// when the page is first shown, so a page never shown has no list to refill. Owned
// by its sheet; UI thread only.
class CBaseOptionsPP : public QWidget
{
    Q_OBJECT
public:
    CBaseOptionsPP(const QString& title, const OptionsSources& sources, quint32 groupId, bool includeWorkspace,
        QWidget* parent = nullptr);

    [[nodiscard]] const QString& GetTitle() const { return m_title; }
    [[nodiscard]] quint32 GetGroupId() const { return m_groupId; }
    [[nodiscard]] bool IncludesWorkspace() const { return m_includeWorkspace; }
    // Null until the page was first shown.
    [[nodiscard]] CPpOptionsList* GetList() const { return m_list; }
    // Makes the list and fills it; does nothing the second time.
    void OnInitDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_title;
    OptionsSources m_sources;
    quint32 m_groupId;
    bool m_includeWorkspace;
    CPpOptionsList* m_list = nullptr;
};
