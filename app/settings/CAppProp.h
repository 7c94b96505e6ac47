#pragma once

#include "app/settings/PropValue.h"
#include "platform/kit/KitValues.h"
#include "platform/kit/PropertyItem.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <pugixml.hpp>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <vector>

class CPropsProvider;
class IPropListView;

namespace platform {
class Serializable;
}

// One typed option of a settings store: id, display name, description, value, its
// XML element and its sub-options. Reference-counted (atomic); the creator holds the
// first reference. Values are read from any thread and changed on the UI thread;
// they are guarded by the provider's value lock, and getters return copies. Tree,
// flags and list attachment belong to the UI thread.
class CAppProp : public platform::kit::PropertyItem
{
public:
    using ValueButton = platform::kit::ValueButton;
    using ItemAction = platform::kit::ItemAction;
    using PropertyPaint = platform::kit::PropertyPaint;

    CAppProp(CPropsProvider* provider, const QString& name, quint32 id, const PropValue& value,
        const QString& description = {}, const QString& editMask = {}, const QString& editTemplate = {},
        const QString& validChars = {});
    CAppProp(const CAppProp&) = delete;
    CAppProp& operator=(const CAppProp&) = delete;

    void AddRef();
    void Release();

    [[nodiscard]] quint32 GetID() const { return m_id; }
    [[nodiscard]] const QString& GetName() const override { return m_name; }
    [[nodiscard]] const QString& GetDescription() const override { return m_description; }
    [[nodiscard]] CPropsProvider* GetProvider() const { return m_provider; }

    // Whether the option is read from and written to the file.
    [[nodiscard]] bool IsPersisted() const { return m_persisted; }
    void SetPersisted(bool persisted) { m_persisted = persisted; }
    // Whether the options window offers the option.
    [[nodiscard]] bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    // Whether the property list lays the item out and draws it.
    [[nodiscard]] bool IsVisible() const { return m_visible; }
    void Show(bool visible, bool adjustLayout = true);
    [[nodiscard]] bool IsEnabled() const override { return m_enabled; }
    void Enable(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool IsGroup() const override { return m_group; }
    [[nodiscard]] bool IsExpanded() const override { return m_expanded; }
    void Expand(bool expanded = true) override;
    // A group whose value is the list of its sub-options' values.
    [[nodiscard]] bool IsValueList() const override { return m_valueList; }

    [[nodiscard]] CAppProp* GetParent() const { return m_parent; }
    [[nodiscard]] int GetSubItemsCount() const override { return int(m_subItems.size()); }
    [[nodiscard]] CAppProp* GetSubItem(int index) const { return m_subItems.at(size_t(index)); }
    // Appends a sub-option, which keeps a reference of its own.
    void AddSubItem(CAppProp* option);
    [[nodiscard]] bool HasShownSubItems() const;
    [[nodiscard]] bool HasVisibleSubItems() const;

    // Choice texts of a list-valued option.
    void AddOption(const QString& choice) { m_choices.append(choice); }
    // Replaces every choice at once, as kinds whose choices are a history do.
    void SetOptions(const QStringList& choices);
    [[nodiscard]] const QStringList& GetOptions() const { return m_choices; }
    // Whether the value may be typed in place, or only chosen from the list.
    void AllowEdit(bool allow) { m_allowEdit = allow; }
    [[nodiscard]] bool IsAllowEdit() const { return m_allowEdit; }
    void EnableSpinControl(bool enable, int minimum, int maximum);
    [[nodiscard]] const QString& GetEditMask() const { return m_editMask; }
    [[nodiscard]] const QString& GetEditTemplate() const { return m_editTemplate; }
    [[nodiscard]] const QString& GetValidChars() const { return m_validChars; }

    // The list that shows the option and its sub-options; null when none does.
    [[nodiscard]] IPropListView* GetPropList() const { return m_list; }
    void SetPropList(IPropListView* list);
    void Redraw();

    [[nodiscard]] PropValue GetValue() const;
    [[nodiscard]] PropValue GetOriginalValue() const;
    // The change protocol: a value of another kind is ignored, an equal one changes
    // nothing, the provider may refuse the new one.
    virtual void SetValue(const PropValue& value);
    virtual void ResetOriginalValue();
    virtual void CommitModifiedValue();
    [[nodiscard]] bool IsModified() const override;
    [[nodiscard]] QString FormatValue() const override;
    // Parses straight into the current value, without the change protocol.
    virtual bool ParseValue(const QString& text);
    // Takes the in-place editor's text when editing ends.
    bool ClampValue(const QString& editorText) override;
    // The value button, a click on a check box, the space bar.
    void OnClickButton() override { }

    [[nodiscard]] virtual bool IsIndexed() const { return true; }
    virtual bool WriteXml(CPropsProvider* provider, pugi::xml_node& parent);
    virtual bool ReadXml(CPropsProvider* provider, const pugi::xml_node& parent);
    [[nodiscard]] virtual QString GetXmlTag() const;
    virtual bool WriteValueAttrs(pugi::xml_node& element);
    virtual bool ReadValueAttrs(const pugi::xml_node& element);
    // Tells the provider and the list that the value changed.
    virtual void OnValueChanged();

    virtual void SetColor(const platform::kit::Color& color);
    virtual void StoreObject(platform::Serializable& object);
    virtual void SetSize(const SizeValue& size);
    virtual void SetRect(const RectValue& rect);
    void SetText(const QString& text);
    void SetBool(int flag);
    void SetLong(qint32 value);
    void SetInt(qint32 value);

    [[nodiscard]] virtual int GetInt() const;
    [[nodiscard]] virtual bool IsOptionSelected(const QString& text) const;
    [[nodiscard]] virtual bool GetBool() const;
    virtual bool LoadObject(platform::Serializable& object) const;
    [[nodiscard]] virtual RectValue GetRect() const { return {}; }
    [[nodiscard]] virtual SizeValue GetSize() const { return {}; }
    [[nodiscard]] virtual platform::kit::Brush GetBrush() const { return {}; }
    [[nodiscard]] virtual platform::kit::Color GetColor() const { return { 0.0, 0.0, 0.0, 0.0 }; }
    [[nodiscard]] virtual quint32 GetColorRef() const { return 0; }

    // The row in the options window's list (CAppProp_Drawing.cpp).
    [[nodiscard]] bool IsListed() const override { return m_shown && m_visible; }
    [[nodiscard]] PropertyItem* GetListedSubItem(int index) const override { return GetSubItem(index); }
    // The button of the value cell. An option that can be neither typed nor chosen from
    // choices is edited by its button; the kinds say which button they draw.
    [[nodiscard]] ValueButton GetValueButton() const override;
    [[nodiscard]] bool IsButtonPressed() const override { return m_buttonPressed; }
    void SetButtonPressed(bool pressed) override { m_buttonPressed = pressed; }
    [[nodiscard]] bool HasOpenEditor() const override { return !m_popupEditor.isNull(); }
    // The popup editor open for this option, kept while it is open.
    [[nodiscard]] QWidget* GetPopupEditor() const { return m_popupEditor; }
    void SetPopupEditor(QWidget* editor) { m_popupEditor = editor; }
    [[nodiscard]] bool HasInPlaceEditor() const override;
    [[nodiscard]] QStringList GetChoices() const override;
    [[nodiscard]] bool IsTextTyped() const override;
    [[nodiscard]] bool IsWholeNumber() const override;
    // A CPropComboBox holding the choices, child of the list, 400 pixels deep.
    [[nodiscard]] QComboBox* CreateCombo(QWidget* parent, const QRect& rect) override;
    void DrawName(PropertyPaint& paint, const QRect& rect) override;
    void DrawValue(PropertyPaint& paint, const QRect& rect) override;
    // The check box, drop-down or "..." button, as GetValueButton says.
    void DrawButton(PropertyPaint& paint, const QRect& rect) override;
    virtual void DrawEditButton(PropertyPaint& paint, const QRect& rect);
    virtual void DrawEllipsisButton(PropertyPaint& paint, const QRect& rect);
    // State 2 is the indeterminate box.
    virtual void DrawCheckBox(PropertyPaint& paint, const QRect& rect, int state);
    // The button is pressed, a value with choices steps to the next one.
    ItemAction OnDblClkValue() override;
    ItemAction OnKeyPress(int key) override;
    [[nodiscard]] Qt::CursorShape GetValueCursor() const override;
    // Presses the button and gives, in screen coordinates, the edges under which a
    // popup editor opens, as CPopupDlg::CreateAt takes them (left(), top(), right(),
    // bottom(); left beyond right for right alignment); (-1, -1) is a point given by
    // the keyboard.
    QRect GetPopupAnchor(QPoint point);
    // The popup editor closed: the button comes up and the list takes the focus.
    virtual void EndPopupEdit(QWidget* editor);

protected:
    virtual ~CAppProp();

    // The lock that guards this option's value fields: its provider's, or a shared
    // one for options without a provider. Never held across a call out of the option.
    [[nodiscard]] std::shared_mutex& ValueLock() const;
    // Asks the provider about a value that was just stored; true when it is kept.
    bool AskProvider();
    // Ends in-place editing before a change; true when it has to be reopened.
    bool EndEditing();
    void ReopenEditing(bool wasEditing);

    // The change protocol for kinds that keep their value in a field of their own.
    template <typename T> void ChangeOwnValue(T& field, const T& value)
    {
        {
            std::shared_lock lock(ValueLock());
            if (field == value)
                return;
        }
        const bool wasEditing = EndEditing();
        T saved;
        {
            std::unique_lock lock(ValueLock());
            saved = field;
            field = value;
        }
        // The provider may read the new value while it decides: no lock is held here.
        if (AskProvider()) {
            Redraw();
        } else {
            std::unique_lock lock(ValueLock());
            field = saved;
        }
        ReopenEditing(wasEditing);
    }
    template <typename T> T ReadOwnValue(const T& field) const
    {
        std::shared_lock lock(ValueLock());
        return field;
    }

    void SetGroup(bool group) { m_group = group; }
    void SetValueList(bool valueList) { m_valueList = valueList; }
    void SetExpandedFlag(bool expanded) { m_expanded = expanded; }

    PropValue m_value; // guarded by ValueLock()
    PropValue m_originalValue; // guarded by ValueLock()

private:
    std::atomic<int> m_refCount { 1 };
    CPropsProvider* m_provider;
    quint32 m_id;
    QString m_name;
    QString m_description;
    QString m_editMask;
    QString m_editTemplate;
    QString m_validChars;
    QStringList m_choices;
    bool m_persisted = true;
    bool m_shown = true;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_group = false;
    bool m_expanded = true;
    bool m_valueList = false;
    bool m_allowEdit = true;
    bool m_spin = false;
    int m_spinMin = 0;
    int m_spinMax = 0;
    CAppProp* m_parent = nullptr;
    std::vector<CAppProp*> m_subItems; // one reference each
    IPropListView* m_list = nullptr;
    bool m_buttonPressed = false;
    QPointer<QWidget> m_popupEditor;
};

// Holds one reference of an option, such as the one FindProp adds, and releases it.
class PropRef
{
public:
    explicit PropRef(CAppProp* option = nullptr)
        : m_option(option)
    { }
    ~PropRef()
    {
        if (m_option)
            m_option->Release();
    }
    PropRef(const PropRef&) = delete;
    PropRef& operator=(const PropRef&) = delete;

    [[nodiscard]] CAppProp* get() const { return m_option; }
    CAppProp* operator->() const { return m_option; }
    explicit operator bool() const { return m_option != nullptr; }

private:
    CAppProp* m_option;
};
