#pragma once

#include <QRect>

class CAppProp;
class QWidget;

// What an option asks of the property list that shows it. The options window's list
// implements it; the settings store never depends on a widget, so options run headless
// with no list at all. Every call comes from the UI thread.
class IPropListView
{
public:
    virtual ~IPropListView() = default;

    // Adds the option as a top-level item. The list takes over one reference, which
    // the caller added, and releases it when it drops the item.
    virtual void AddProperty(CAppProp* option) = 0;
    // Draws the option's row again.
    virtual void RedrawProperty(CAppProp* option) = 0;
    // Lays the items out again after flags changed (visible, expanded).
    virtual void AdjustLayout() = 0;
    // Whether the list has a window to draw in.
    [[nodiscard]] virtual bool HasWindow() const = 0;
    // Redraws the whole window at once, background erased.
    virtual void RedrawWindow() = 0;
    // The user changed the option's value; the options window's list tells the main window.
    virtual void OnPropertyChanged(CAppProp* option) = 0;
    // In-place editing of one option's value.
    [[nodiscard]] virtual bool IsEditing(const CAppProp* option) const = 0;
    virtual void EndEditItem() = 0;
    virtual void EditItem(CAppProp* option) = 0;

    // Where a popup editor of the option opens: its value button and the left edge of
    // the value column, in screen coordinates; empty without a window.
    [[nodiscard]] virtual QRect GetButtonScreenRect(const CAppProp* /*option*/) const { return {}; }
    [[nodiscard]] virtual int GetValueColumnScreenLeft() const { return 0; }
    // The list's window, parent of the option's popup editors; null without one.
    [[nodiscard]] virtual QWidget* GetListWindow() const { return nullptr; }
    // Takes the keyboard focus back when an option's editor closed.
    virtual void TakeFocus() { }
};
