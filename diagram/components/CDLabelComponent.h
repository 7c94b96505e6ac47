#pragma once

#include "diagram/components/CDTextComponent.h"

#include <memory>

class CDSymbolComponent;

// A framed text placed around an owner symbol, which lists it and holds its reference;
// the label is a sibling of the symbol in the symbol's parent, and moves to the place the
// owner gives it whenever its region or a placement value changes. The owner is a weak
// link: it reads null once the symbol died, also in clones that carry it. UI thread only.
class CDLabelComponent : public CDTextComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // A free label: EnableOrientation 0, ControlPoint 8 (the centre), no spacings,
    // Wordbreak and Multiline 0; Text "Text" in a frame of four vertices at (0, 0).
    CDLabelComponent();
    // A label placed at one of its owner's nine anchors: EnableOrientation 1 and that
    // ControlPoint; the text defaults stay.
    explicit CDLabelComponent(int controlPoint);

    // Schema 1, then the text component's record; the owner is the symbol that reads it.
    void Serialize(platform::Archive& archive) override;
    // The copy keeps the owner link.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] int GetTypeId() const override { return 15; }
    [[nodiscard]] bool CanGroup() const override { return false; }

    // A change of Orientation, Line Orientation, EnableOrientation or ControlPoint places
    // the label again.
    void SetProperty(const CDProperty& value) override;
    bool SetPropertyValues(const CDProperty& value, quint32 mask) override;

    // Each rebuild first moves the label to its owner's place for it; the owner then takes
    // the label's region into its own.
    CDRgn* RecalcRegion(CDRgn* region, bool notify) override;
    const CDRgn& RebuildRegion() override;
    void UpdateRegion() override;
    // Joining a parent lists the label with its owner again; leaving takes it off the list
    // but keeps the owner, so the label comes back to it.
    void OnAttach(CDComponent* parent) override;
    void OnDetach(CDComponent* parent) override;

    [[nodiscard]] CDSymbolComponent* GetOwner() const { return m_owner ? *m_owner : nullptr; }
    // Symbols call it when they list or drop the label.
    void SetOwner(CDSymbolComponent* owner);

    // Fits the frame to the text with its top-left at (0, 0), measured on `context` (the
    // screen when null), and takes the type "Label"; false when it cannot.
    virtual bool AutoSize(Common::CGraphicsContext* context);
    // Moves the label so that its bounds start at the owner's place for it; only a label
    // on the drawing itself (not in a group) with an owner and EnableOrientation 1 moves.
    virtual void UpdatePosition();
    // Shifts the spacings from the owner's anchor by (dx, dy) and places the label again.
    virtual void OffsetOrientation(int dx, int dy);

    // The descriptors of the text component and the placement values.
    static bool RegisterProperties(Common::CPropertyRegistration& run);

protected:
    CDLabelComponent(const CDLabelComponent& source) = default;
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;

private:
    void AddPlacementValues(int enableOrientation, int controlPoint);
    void PlaceAfterChange(int id);

    std::shared_ptr<CDSymbolComponent* const> m_owner;
};
