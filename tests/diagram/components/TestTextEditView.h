#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/TextEditView.h"

#include <QWidget>

#include <functional>

namespace componenttest {

// A view for in-place editing: its window (painted by `paint` when set), a zoom of the
// test's choice, and a controller that makes a plain editor unless told to make none.
class TestTextEditView : public QWidget, public TextEditView
{
public:
    TestTextEditView() { resize(200, 120); }

    CDTextCompEdit* CreateTextEditor(CDComponent* component) override
    {
        return makesEditors ? new CDTextCompEdit(component) : nullptr;
    }
    [[nodiscard]] QWidget* GetWnd() const override { return hasWindow ? const_cast<TestTextEditView*>(this) : nullptr; }
    [[nodiscard]] QSize GetZoom() const override { return zoom; }

    QSize zoom { 100, 100 };
    bool makesEditors = true;
    bool hasWindow = true;
    std::function<void(QWidget*)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (paint)
            paint(this);
    }
};

} // namespace componenttest
