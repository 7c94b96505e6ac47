#pragma once

#include "platform/kit/RibbonLabel.h"

#include <QWidget>

#include <map>

class QAction;
class QToolButton;

namespace platform::kit {

// One titled panel of the ribbon's category: large buttons over the title, or, when the
// ribbon lacks the room, one button with the panel's image whose menu holds them.
// Owned by the ribbon; UI thread only.
class RibbonPanel : public QWidget
{
    Q_OBJECT
public:
    // `actions` gives the action of each command the panel's buttons name.
    RibbonPanel(
        const RibbonPanelSpec& spec, const QIcon& image, const std::map<int, QAction*>& actions, QWidget* parent);

    [[nodiscard]] const RibbonPanelSpec& spec() const { return m_spec; }
    void setCollapsed(bool collapsed);
    [[nodiscard]] bool isCollapsed() const { return m_collapsed; }
    [[nodiscard]] int expandedWidth() const;
    [[nodiscard]] int collapsedWidth() const;
    // The button of a command while the panel is expanded; null otherwise.
    [[nodiscard]] QToolButton* button(int commandId) const;

    // As narrow as the collapsed face, so the frame may shrink and the ribbon collapse it.
    [[nodiscard]] QSize minimumSizeHint() const override;

    static constexpr int kLargeIconSide = 32;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RibbonPanelSpec m_spec;
    QWidget* m_expanded = nullptr;
    QToolButton* m_collapsedButton = nullptr;
    std::map<int, QToolButton*> m_buttons;
    bool m_collapsed = false;
};

} // namespace platform::kit
