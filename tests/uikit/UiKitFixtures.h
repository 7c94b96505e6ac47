#pragma once

#include "platform/kit/InputBlocker.h"
#include "uikit/DoNotAskStore.h"
#include "uikit/MainWindowLink.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace uikittest {

// The dialog whose modal loop runs now, other than `previous`: Qt's modal window, or a
// dialog over another program window, which keeps only its parent from the user.
inline QWidget* currentModal(QWidget* previous)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != previous && modal->isVisible())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != previous && window->isVisible() && qobject_cast<QDialog*>(window)
            && !platform::kit::InputBlocker::isBlocked(window)
            && platform::kit::InputBlocker::isBlocked(window->parentWidget()))
            return window;
    }
    return nullptr;
}

// Runs `action` from the event loop on the next modal window that is not `previous`:
// the way a test answers a dialog running its own modal loop.
inline void onNextModal(std::function<void(QWidget*)> action, QWidget* previous = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action), previous] {
        QWidget* modal = currentModal(previous);
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Stands in for the main window: records what the dialog layer tells it.
class FakeMainWindow : public MainWindowLink
{
public:
    FakeMainWindow() { SetMainWindowLink(this); }
    ~FakeMainWindow() override { SetMainWindowLink(nullptr); }
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    QWidget* mainWindow() const override { return m_widget.get(); }
    void OnModalStateChanged(bool opened) override;
    void runIdleUpdate() override { ++idleRuns; }
    void trayMenuClosed() override { ++trayMenuClosings; }

    // (opened, count of g_openDialogs seen at that moment)
    std::vector<std::pair<bool, int>> modalChanges;
    int idleRuns = 0;
    int trayMenuClosings = 0;

private:
    std::unique_ptr<QWidget> m_widget = std::make_unique<QWidget>();
};

class FakeDoNotAskStore : public DoNotAskStore
{
public:
    FakeDoNotAskStore() { SetDoNotAskStore(this); }
    ~FakeDoNotAskStore() override { SetDoNotAskStore(nullptr); }
    FakeDoNotAskStore(const FakeDoNotAskStore&) = delete;
    FakeDoNotAskStore& operator=(const FakeDoNotAskStore&) = delete;

    bool containsHash(quint32 hash) const override { return hashes.count(hash) != 0; }
    void rememberHash(quint32 hash) override { hashes.insert(hash); }

    std::set<quint32> hashes;
};

} // namespace uikittest
