#pragma once

#include <QWidget>

#include <vector>

class CBaseOptionsPP;
class QListWidget;
class QStackedWidget;

// The options window's pages, chosen from a list with icons on the left. Owns its
// pages; UI thread only.
class COptionsPSheet : public QWidget
{
    Q_OBJECT
public:
    // `listWidth` is the page list's width, `iconStrip` the page icons' strip id.
    COptionsPSheet(int listWidth, int iconStrip, QWidget* parent = nullptr);

    void AddPage(CBaseOptionsPP* page);
    [[nodiscard]] int GetPageCount() const { return int(m_pages.size()); }
    [[nodiscard]] CBaseOptionsPP* GetPage(int index) const { return m_pages.at(size_t(index)); }
    void SetActivePage(int index);
    [[nodiscard]] int GetActiveIndex() const;
    [[nodiscard]] QListWidget* GetPageList() const { return m_list; }

private:
    QListWidget* m_list;
    QStackedWidget* m_stack;
    int m_iconStrip;
    std::vector<CBaseOptionsPP*> m_pages;
};
