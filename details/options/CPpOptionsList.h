#pragma once

#include "app/settings/IPropListView.h"
#include "details/options/OptionsSources.h"
#include "platform/Message.h"
#include "platform/kit/PropertyList.h"

#include <QPixmap>

#include <vector>

// The option list of one options page: the capture settings' options of the page's
// group, the workspace options in front of them on the first page. The rows are the
// providers' own options, so an edit is live; every change goes to the main window as
// BCGM_PROPERTYCHANGED. Holds one reference per listed option. Owned by its page; UI
// thread only.
class CPpOptionsList : public platform::kit::PropertyList, public IPropListView
{
    Q_OBJECT
public:
    // The control id the pages give their lists.
    static constexpr int kControlId = -1;

    CPpOptionsList(const OptionsSources& sources, quint32 groupId, bool includeWorkspace, QWidget* parent = nullptr);
    ~CPpOptionsList() override;

    // Fonts, search bar and description area from the workspace settings, the group
    // icons, the first fill; the description area is then shown whatever the setting.
    void Init();
    void UpdateFonts();
    // Empties the list and fills it again from the providers.
    void Rebuild();

    // IPropListView
    void AddProperty(CAppProp* option) override;
    void RedrawProperty(CAppProp* option) override;
    void AdjustLayout() override;
    [[nodiscard]] bool HasWindow() const override { return true; }
    void RedrawWindow() override;
    void OnPropertyChanged(CAppProp* option) override;
    [[nodiscard]] bool IsEditing(const CAppProp* option) const override;
    void EndEditItem() override;
    void EditItem(CAppProp* option) override;
    [[nodiscard]] QRect GetButtonScreenRect(const CAppProp* option) const override;
    [[nodiscard]] int GetValueColumnScreenLeft() const override;
    void TakeFocus() override;
    [[nodiscard]] QWidget* GetListWindow() const override { return const_cast<CPpOptionsList*>(this); }

protected:
    void OnGroupExpanded(platform::kit::PropertyItem* item, bool expanding) override;
    bool DrawGroupIcon(QPainter& painter, platform::kit::PropertyItem* item, const QRect& rect) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ReleaseOptions();
    [[nodiscard]] bool WorkspaceBool(quint32 id, bool fallback) const;
    void SendToMainWindow(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) const;

    OptionsSources m_sources;
    quint32 m_groupId;
    bool m_includeWorkspace;
    QPixmap m_groupIcons;
    int m_groupIconSize = 16;
    std::vector<CAppProp*> m_options; // one reference each
};
