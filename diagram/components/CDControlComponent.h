#pragma once

#include "diagram/components/CDWndComponent.h"

// The dynamic property of a control's window that holds its control id.
inline constexpr char kControlIdProperty[] = "controlId";

// A window component whose window carries a control id (1 when made). UI thread only.
class CDControlComponent : public CDWndComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDControlComponent() = default;

    // The window component's record, the schema, then the control id.
    void Serialize(platform::Archive& archive) override;
    // The id is not copied.
    [[nodiscard]] CDComponent* Clone() const override;

    [[nodiscard]] int GetControlId() const { return m_controlId; }

protected:
    CDControlComponent(const CDControlComponent& source);
    // Gives a window just made for the control its id and takes it.
    void AdoptControlWindow(QWidget* window);

private:
    int m_controlId = 1;
};

// The four kinds of controls. Their records are the window component's record and their
// schema, so a loaded control always has the id 1. Texts are set as plain text.
template <class Kind> class CDControlKind_T : public CDControlComponent
{
public:
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override { return new Kind(static_cast<const Kind&>(*this)); }

protected:
    CDControlKind_T() = default;
    CDControlKind_T(const CDControlKind_T& source) = default;
};

// "EDIT", with "Edit" as its default Text.
class CDEditComponent : public CDControlKind_T<CDEditComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    CDEditComponent();
    bool CreateComponentWindow(QWidget* parent) override;
};

// "BUTTON", with "Button" as its default Text.
class CDButtonComponent : public CDControlKind_T<CDButtonComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    CDButtonComponent();
    bool CreateComponentWindow(QWidget* parent) override;
};

// "RichEdit20W", a rich-text box that shows its text as plain characters.
class CDRichEditComponent : public CDControlKind_T<CDRichEditComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    CDRichEditComponent() = default;
    bool CreateComponentWindow(QWidget* parent) override;
};

// "LISTBOX".
class CDListBoxComponent : public CDControlKind_T<CDListBoxComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    CDListBoxComponent() = default;
    bool CreateComponentWindow(QWidget* parent) override;
};
