#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// Types keys the way a user would, through XTEST (xdotool), e.g. xdotool({"key", "Print"}).
// True when xdotool ran and succeeded.
bool xdotool(const QStringList& arguments);

// How many files the process has open; an X connection is one of them.
int openFileCount();

// The X key code of a keysym name ("Print"), 0 when no key has it.
int keyCodeOf(const QString& keysymName);

// Presses and releases keys through XTEST on a connection of its own, without a
// process in between (for timing). UI thread.
class XTestKeyboard
{
public:
    XTestKeyboard();
    ~XTestKeyboard();
    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;

    [[nodiscard]] bool isOpen() const { return m_display != nullptr; }
    // Sends the key's press or release to the server at once.
    void send(int keyCode, bool down);

private:
    void* m_display = nullptr;
};

// Whether no X client grabs the key with the X modifier mask (a window manager may
// hold Print, for one), so that the focused client gets it.
bool keyIsFree(const QString& keysymName, unsigned modifiers);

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
