#pragma once

#include "app/settings/CAppProp.h"
#include "app/settings/IPropListView.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppMessageBox.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace editortest {

// Runs `call`; the texts of the message boxes it showed, each closed at once.
inline QStringList boxesShownBy(const std::function<void()>& call)
{
    QStringList texts;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<CAppMessageBox*>(QApplication::activeModalWidget())) {
            texts.append(box->ClipboardText());
            box->reject();
        }
    });
    watch.start(5);
    call();
    return texts;
}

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

// Runs `action` from the event loop on the next modal dialog, which must be a `Dialog`.
template <typename Dialog> void onDialog(std::function<void(Dialog*)> action)
{
    uikittest::onNextModal([action = std::move(action)](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "another dialog opened: " << modal->metaObject()->className();
        action(dialog);
    });
}

} // namespace editortest
