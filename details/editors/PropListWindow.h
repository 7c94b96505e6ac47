#pragma once

class CAppProp;
class QWidget;

// The window that holds the option's property list, which owns the option's editors;
// null when no list window shows the option. UI thread only.
[[nodiscard]] QWidget* PropListWindow(const CAppProp& option);
