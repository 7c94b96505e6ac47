#pragma once

#include <QString>

#include <optional>

class QAction;

namespace platform {

// Asked of a window's update handler for one command id: the handler enables,
// checks or renames the command through it. Menus apply it to their action before
// they show; hot keys, tray clicks and the widget ask it whether the command may run.
// UI thread only.
class CommandUpdate
{
public:
    explicit CommandUpdate(int commandId)
        : m_commandId(commandId)
    {
    }

    [[nodiscard]] int commandId() const { return m_commandId; }

    void enable(bool on = true) { m_enabled = on; m_handled = true; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void setCheck(int check = 1) { m_check = check; m_handled = true; }
    void setRadio(bool on = true) { m_check = on ? 1 : 0; m_radio = true; m_handled = true; }
    void setText(const QString& text) { m_text = text; m_handled = true; }

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] int check() const { return m_check; }
    [[nodiscard]] bool isRadio() const { return m_radio; }
    [[nodiscard]] const std::optional<QString>& text() const { return m_text; }
    // False when no handler touched the command: the caller then keeps its default.
    [[nodiscard]] bool isHandled() const { return m_handled; }

    void applyTo(QAction* action) const;

private:
    int m_commandId;
    bool m_enabled = true;
    int m_check = 0;
    bool m_radio = false;
    bool m_handled = false;
    std::optional<QString> m_text;
};

} // namespace platform
