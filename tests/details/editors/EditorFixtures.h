#pragma once

#include "app/settings/CAppProp.h"
#include "app/settings/IPropListView.h"
#include "platform/kit/InputBlocker.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <vector>

namespace editortest {

// Stands in for the options window's list: records redraws and reported changes.
class FakeList : public IPropListView
{
public:
    void AddProperty(CAppProp*) override { }
    void RedrawProperty(CAppProp* option) override { redrawn.push_back(option->GetID()); }
    void AdjustLayout() override { }
    [[nodiscard]] bool HasWindow() const override { return true; }
    void RedrawWindow() override { }
    void OnPropertyChanged(CAppProp* option) override { changed.push_back(option->GetID()); }
    [[nodiscard]] bool IsEditing(const CAppProp*) const override { return false; }
    void EndEditItem() override { }
    void EditItem(CAppProp*) override { }

    std::vector<quint32> redrawn;
    std::vector<quint32> changed;
};

// The newest visible dialog of the given type that runs a modal loop.
template <typename Dialog> Dialog* openDialog()
{
    if (auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget()); modal && modal->isVisible())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<Dialog*>(window);
        if (dialog && dialog->isVisible() && !platform::kit::InputBlocker::isBlocked(dialog))
            return dialog;
    }
    return nullptr;
}

// Runs `action` from the event loop once a dialog of the given type is open: the way a
// test answers a dialog that runs its own modal loop.
template <typename Dialog> void onDialog(std::function<void(Dialog*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        Dialog* dialog = openDialog<Dialog>();
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

} // namespace editortest
