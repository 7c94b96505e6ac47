#pragma once

#include <QSize>

class CDComponent;
class CDTextCompEdit;
class QWidget;

// What a component asks of the view whose text it edits in place. The drawing view
// implements it; its controller makes the editor. UI thread only.
class TextEditView
{
public:
    virtual ~TextEditView() = default;
    // The controller's new editor for `component`, not yet created, or null when it makes
    // none. The caller owns it.
    [[nodiscard]] virtual CDTextCompEdit* CreateTextEditor(CDComponent* component) = 0;
    // The window the view draws in, the parent of the editor; null when there is none.
    [[nodiscard]] virtual QWidget* GetWnd() const = 0;
    // The zoom in whole percentages, per axis.
    [[nodiscard]] virtual QSize GetZoom() const = 0;
};
