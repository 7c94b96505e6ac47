#pragma once

#include <functional>
#include <utility>

// The dialog that edits an option lives above the settings store, with the options
// window; that layer installs it at start-up and the option's button opens it through
// here. Headless runs install nothing, and IsInstalled() tells the option so.
// UI thread only.
template<typename Signature>
class InstalledEditor;

template<typename Result, typename... Args>
class InstalledEditor<Result(Args...)>
{
public:
    using Function = std::function<Result(Args...)>;

    void Install(Function editor) { m_editor = std::move(editor); }
    [[nodiscard]] bool IsInstalled() const { return bool(m_editor); }
    Result Open(Args... args) const { return m_editor(std::forward<Args>(args)...); }

private:
    Function m_editor;
};
