#pragma once

#include <QIcon>
#include <QStatusBar>

#include <functional>
#include <map>
#include <vector>

class QAction;

namespace platform {
class CommandUpdate;
}

namespace platform::kit {

class RibbonSlider;
class RibbonStatusPane;

// The kit's status bar at the foot of a frame: a main area of elements at its left and
// an extended area at its right. Elements are panes, command buttons and sliders, each
// named by its command id, which a click sends (commandTriggered). The frame's update
// pass enables and checks them (updateCommands). A frame sets it as its status bar.
// Owned by its frame; UI thread only.
class RibbonStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    enum class Area { Main, Extended };

    explicit RibbonStatusBar(QWidget* parent = nullptr);

    void addPane(
        int id, const QString& label, const QIcon& icon, const QString& text, const QString& widthTemplate, Area area);
    void addButton(int id, const QString& label, const QIcon& icon, Area area);
    // Takes the slider over; its own command id names it.
    void addSlider(RibbonSlider* slider, const QString& label, Area area);

    // Redraws the pane; an id that is no pane changes nothing.
    void setPaneText(int id, const QString& text);
    [[nodiscard]] QString paneText(int id) const;
    [[nodiscard]] RibbonStatusPane* pane(int id) const;
    // Any element by its id; null when there is none.
    [[nodiscard]] QWidget* element(int id) const;
    [[nodiscard]] QString elementLabel(int id) const;
    // Element ids of an area, left to right.
    [[nodiscard]] std::vector<int> elementIds(Area area) const;
    [[nodiscard]] QAction* buttonAction(int id) const;

    // The update pass: `handler` answers for each element; one nobody answers for is
    // disabled.
    void updateCommands(const std::function<void(platform::CommandUpdate&)>& handler);

signals:
    void commandTriggered(int commandId);

private:
    struct Element
    {
        int id = 0;
        QString label;
        QWidget* widget = nullptr;
        QAction* action = nullptr; // buttons only
    };
    void AddElement(Element element, Area area);
    [[nodiscard]] const Element* Find(int id) const;

    std::map<int, Element> m_elements;
    std::vector<int> m_mainIds;
    std::vector<int> m_extendedIds;
};

} // namespace platform::kit
