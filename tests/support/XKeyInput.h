#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// Types keys the way a user would, through XTEST (xdotool), e.g. xdotool({"key", "Print"}).
// True when xdotool ran and succeeded.
bool xdotool(const QStringList& arguments);

// The X key code of a keysym name ("Print"), 0 when no key has it.
int keyCodeOf(const QString& keysymName);

// Another X client grabs the key with the X modifier mask, as a desktop's shortcut
// daemon would; it keeps the grab until releaseOtherClientGrabs.
bool grabKeyInOtherClient(const QString& keysymName, unsigned modifiers);
void releaseOtherClientGrabs();

// A window of another X client that holds the keyboard focus and counts the key
// presses and releases it receives. UI thread.
class FocusedClient
{
public:
    FocusedClient();
    ~FocusedClient();
    FocusedClient(const FocusedClient&) = delete;
    FocusedClient& operator=(const FocusedClient&) = delete;

    // False without a display.
    [[nodiscard]] bool isOpen() const;
    // Reads the events that arrived; the counts are of key code `keyCode`.
    void poll(int keyCode);
    [[nodiscard]] int presses() const { return m_presses; }
    [[nodiscard]] int releases() const { return m_releases; }
    // Whether the window has the focus now.
    [[nodiscard]] bool hasFocus() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_presses = 0;
    int m_releases = 0;
};

} // namespace testsupport
