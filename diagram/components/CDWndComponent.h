#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/IPropertyNotifySink.h"

#include "diagram/core/Rect.h"

#include <QPointer>
#include <QWidget>

class WindowPlacementRequest;

// A component that owns a child window of the view (an edit box, a button, a rich-text
// box, a list box) placed on the drawing like any other component. The view asks it to
// make and to destroy the window; each normal pass moves the window over the component,
// applied once the paint event has returned. The window is disabled while the drawing is
// in edit mode. Owns its window; the view's window may delete it first. UI thread only.
class CDWndComponent : public CDPropertyNotifySink<CDComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Line, Tabstop 1, Tabindex -1 and Hidden 0 where the component has none.
    CDWndComponent();
    ~CDWndComponent() override;

    // The component record first, then the schema and the window rectangle's 16 bytes.
    void Serialize(platform::Archive& archive) override;
    // The component part and the window rectangle; no window.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool IsClosed() const override { return true; }

    // Stores the rectangle, rebuilds the region and names the component "Window".
    virtual bool SetWindowRect(const Common::Rect& rect);
    [[nodiscard]] const Common::Rect& GetWindowRect() const { return m_windowRect; }
    // Makes the window, hidden and disabled, as a child of `parent`; false for the base,
    // without a parent, and when there already is one.
    virtual bool CreateComponentWindow(QWidget* parent);
    // True when there is none left.
    virtual bool DestroyComponentWindow();
    [[nodiscard]] virtual bool IsChildWindow(const QWidget* window) const;
    // Gives the window the keyboard focus.
    bool SetFocus();
    [[nodiscard]] QWidget* GetWindow() const { return m_window; }

    // Edit mode (390) of the drawing: the window is usable only while it is 0.
    void OnPropertyIdChanged(int id) override;
    CDRgn* GetRegionCopy(CDRgn* region) const override;
    void BuildRegion(CDRgn* region) override;
    // The bounds as a rectangle while tracked, plain or without a window; otherwise the
    // window goes over the bounds, shown unless Hidden is 1.
    void OnDraw(Common::CGraphicsContext* context) override;

protected:
    CDWndComponent(const CDWndComponent& source);
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    // Takes a window just made for the component: hidden, disabled, over the bounds.
    void AdoptWindow(QWidget* window);
    // The Text value, empty without one.
    [[nodiscard]] QString GetWindowText() const;
    // The window component's own record, which the kinds write in place of the control's.
    void SerializeWindowRecord(platform::Archive& archive);

private:
    [[nodiscard]] std::vector<QPoint> Corners(const CDTransform& transform) const;

    QPointer<QWidget> m_window;
    QPointer<WindowPlacementRequest> m_placement;
    Common::Rect m_windowRect;
};
