#pragma once

#include "app/settings/OwnValueProp.h"
#include "mainwnd/CAppHotKey.h"
#include "mainwnd/CHotkeyDlg.h"
#include "platform/MessageTarget.h"

#include <QPointer>
#include <QRect>

class QWidget;

// A hot key of the capture settings ("Hotkey" element, attributes vkey and mod). The
// main window registers it for its own window with the option id as hot-key id:
// in the table of the program's key hook, or as a system hot key where no hook can be
// set. Its editor records the next key pressed. Value any thread, the rest UI thread.
class CHotKeyProp : public OwnValueProp<CAppHotKey>
{
public:
    enum RegistrationMode { NotRegistered = 0, InHookTable = 1, SystemHotKey = 2 };

    CHotKeyProp(CPropsProvider* provider, const QString& name, quint32 id, const CAppHotKey& key,
        const QString& description = {});

    [[nodiscard]] CAppHotKey GetHotKey() const { return Current(); }
    // Both the current and the committed key, as when declared.
    void InitHotKey(const CAppHotKey& key);

    [[nodiscard]] QString FormatValue() const override;
    // "%d|%d": the key code, then the modifier flags.
    bool ParseValue(const QString& text) override;
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    // A missing attribute keeps its field.
    bool ReadValueAttrs(const pugi::xml_node& element) override;

    // Registers the current key for the window (unregistering it first). The empty key
    // registers nothing and succeeds. False when the system refused it; GetLastError
    // then says why (ERROR_HOTKEY_ALREADY_REGISTERED when another program holds it).
    bool Register(platform::WindowHandle window);
    // False when nothing was removed.
    bool Unregister();
    [[nodiscard]] int GetLastError() const { return m_lastError; }
    [[nodiscard]] RegistrationMode GetRegistrationMode() const { return m_mode; }
    [[nodiscard]] platform::WindowHandle GetRegisteredWindow() const { return m_window; }

    // Opens the editor under the value's cell of the list window; while it is open the
    // key is not registered, so pressing it records it.
    void OnClickButton() override;
    bool OpenEditor(QWidget* listWindow, const QRect& valueCell);
    // The editor closed: an assigned key becomes the value; otherwise the key is
    // registered again for the window it had.
    void EndPopupEdit(CHotkeyDlg& dialog);
    [[nodiscard]] CHotkeyDlg* GetOpenEditor() const { return m_editor; }

private:
    int m_lastError = 0;
    platform::WindowHandle m_window = platform::WindowHandle::Null;
    RegistrationMode m_mode = NotRegistered;
    QPointer<CHotkeyDlg> m_editor;
};

// The hot-key option as the capture settings declare it.
[[nodiscard]] CAppProp* CreateHotKeyProp(CPropsProvider* provider, const QString& name, quint32 id, quint32 modifiers,
    quint32 virtualKey, const QString& description);
