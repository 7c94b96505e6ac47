#pragma once

#include "platform/kit/RibbonLabel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QHBoxLayout;
class QToolButton;

namespace platform {
class CommandUpdate;
}

namespace platform::kit {

class RibbonPanel;
class KeyTipOverlay;

// The kit's ribbon: one category of titled panels under a tab row that holds the
// quick-access bar at its left, the category's tab, the tab-row buttons and the
// minimize toggle. It lies under the window manager's caption; it never replaces it.
// Built from data the frame gives; every element of one command shares one action, so
// one update pass enables and checks them all. Alt with a tab-row button's key tip runs
// it; Alt with the category's mnemonic shows the panels' key tips, and the next letter
// runs that button. Owned by its frame; UI thread only.
class RibbonBar : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBar(QWidget* parent = nullptr);
    ~RibbonBar() override;

    // "&Home": the letter after "&" is the category's key tip. The images are the
    // category's small and large image lists, which buttons point into.
    void setCategory(const QString& title, const QList<QIcon>& smallImages, const QList<QIcon>& largeImages);
    [[nodiscard]] QString categoryTitle() const { return m_categoryTitle; }
    void setPanelImages(const QList<QIcon>& images);
    void addPanel(const RibbonPanelSpec& panel);
    [[nodiscard]] std::vector<RibbonPanelSpec> panels() const;
    [[nodiscard]] RibbonPanel* panel(int index) const;

    void addTabButton(const RibbonButtonSpec& button, const QIcon& icon);
    [[nodiscard]] const std::vector<RibbonButtonSpec>& tabButtons() const { return m_tabButtons; }

    // Commands of the quick-access bar, each taking the text and small image of the
    // panel button of that command; the hidden ones are offered in the bar's menu.
    void setQuickAccessCommands(const std::vector<QuickAccessItem>& items);
    [[nodiscard]] const std::vector<QuickAccessItem>& quickAccessCommands() const { return m_quickAccess; }
    void setQuickAccessShown(int commandId, bool shown);

    void setMinimizeButtonShown(bool shown);
    [[nodiscard]] bool isMinimizeButtonShown() const;
    [[nodiscard]] bool isMinimized() const { return m_minimized; }
    void setMinimized(bool minimized);
    void toggleMinimized() { setMinimized(!m_minimized); }

    // The action that stands for the command on every element; null for a command the
    // ribbon does not hold.
    [[nodiscard]] QAction* commandAction(int commandId) const;
    [[nodiscard]] std::vector<int> commandIds() const;
    // The update pass: `handler` answers for each command; one nobody answers for is
    // disabled.
    void updateCommands(const std::function<void(platform::CommandUpdate&)>& handler);

    // Shows the key tips of the category's buttons and waits for a letter.
    void showKeyTips();
    void hideKeyTips();
    [[nodiscard]] bool isShowingKeyTips() const { return m_keyTips != nullptr; }
    // The panel button of a command while its panel shows its buttons.
    [[nodiscard]] QToolButton* panelButton(int commandId) const;
    [[nodiscard]] QToolButton* tabButton(int commandId) const;
    [[nodiscard]] QToolButton* quickAccessButton(int commandId) const;
    [[nodiscard]] bool arePanelsVisible() const;

signals:
    void commandTriggered(int commandId);
    void minimizedChanged(bool minimized);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* ActionFor(int commandId, const QString& text, const QIcon& icon);
    void RebuildQuickAccess();
    void FitPanels();
    void ShowPanels();
    void OnCategoryClicked();
    void OnCommand(int commandId);

    QString m_categoryTitle;
    QList<QIcon> m_smallImages;
    QList<QIcon> m_largeImages;
    QList<QIcon> m_panelImages;
    std::vector<RibbonPanel*> m_panels;
    std::vector<RibbonButtonSpec> m_tabButtons;
    std::map<int, QToolButton*> m_tabButtonWidgets;
    std::vector<QuickAccessItem> m_quickAccess;
    std::map<int, QToolButton*> m_quickAccessWidgets;
    std::map<int, QAction*> m_actions;

    QWidget* m_tabRow = nullptr;
    QHBoxLayout* m_quickAccessLayout = nullptr;
    QToolButton* m_quickAccessMenuButton = nullptr;
    QToolButton* m_categoryTab = nullptr;
    QHBoxLayout* m_tabButtonLayout = nullptr;
    QToolButton* m_minimizeButton = nullptr;
    QWidget* m_panelRow = nullptr;
    QHBoxLayout* m_panelLayout = nullptr;
    KeyTipOverlay* m_keyTips = nullptr;
    QPointer<QWidget> m_focusBeforeKeyTips;
    bool m_minimized = false;
    // A minimized ribbon shows its panels until a command runs or its tab is clicked again.
    bool m_panelsDropped = false;
};

} // namespace platform::kit
