#pragma once

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/SmartPtr.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class CDCommand;
class CDComponent;
class CDMacroCommand;
class CDModel;
class ISelPropsController;

// The values the selected components share, as a property panel shows them, and the
// builder of the one undoable change such a panel makes: a macro of property and font
// commands with a caption naming the change. Embedded in the editor's controller, which
// declares it stale whenever the selection, the state or the drawing changes. UI thread only.
class CSelPropsAccessor
{
public:
    using Collection = Common::CCArray_T<CDComponent*>;
    using Commands = std::vector<std::unique_ptr<CDCommand>>;

    // Flag word bits of a collected value.
    static constexpr int kPresent = 0x1;
    static constexpr int kDiffers = 0x2;
    // Every field of a value.
    static constexpr quint32 kAllFields = 0xFFFFFFFF;

    // The first selected component's value (the last one's outside edit mode) and its flags.
    template <class T> struct SharedValue
    {
        T value {};
        int flags = 0;
    };
    struct CollectedValues
    {
        SharedValue<QString> faceName;
        SharedValue<int> fontSize; // points
        SharedValue<int> fontWeight;
        SharedValue<int> italic;
        SharedValue<int> strikeOut;
        SharedValue<int> underline;
        SharedValue<quint32> fontColor;
        SharedValue<int> multiline;
        SharedValue<int> horzAlign;
        SharedValue<int> vertAlign;
        SharedValue<int> lineStyle;
        SharedValue<int> lineWidth; // logical units
        SharedValue<quint32> lineColor;
        SharedValue<int> sourceEndpoint;
        SharedValue<int> targetEndpoint;
        SharedValue<int> fillStyle;
        SharedValue<quint32> fillColor;
        SharedValue<quint32> gradientColor;
        SharedValue<int> shadowStyle;
        SharedValue<int> shadowHorzOffset;
        SharedValue<int> shadowVertOffset;
        SharedValue<quint32> shadowColor;
        SharedValue<int> shadowTransparency;
        SharedValue<int> layer; // the last owner's layer, with the present bit only
    };

    // Interns one default value per group.
    CSelPropsAccessor();
    virtual ~CSelPropsAccessor();
    CSelPropsAccessor(const CSelPropsAccessor&) = delete;
    CSelPropsAccessor& operator=(const CSelPropsAccessor&) = delete;

    virtual void SetController(ISelPropsController* controller);
    // Records the values of the controller's selection afresh.
    virtual void CollectSelection();
    [[nodiscard]] virtual int IsValid() const { return m_valid; }
    virtual void Invalidate() { m_valid = 0; }
    virtual void SetValid() { m_valid = 1; }
    // Builds the change from the pending values and hands it to the controller; 1 when
    // the controller executed it.
    virtual int Apply();
    virtual void Clear() { Reset(); }
    // Forgets the collected values, the pending values and the selection; stale afterwards.
    virtual void Reset();
    virtual void ReleaseProperties();
    virtual void ReleaseSelection();
    // Collects again when stale.
    virtual void Refresh();

    // The new value of a group a panel would apply, with the fields of a font, line, fill
    // or shadow value to take (ignored for the other groups). False for an id of no group.
    bool SetPendingProperty(const CDProperty& value, quint32 mask = kAllFields);

    // One macro of a command per pending group over the selection, or null when there is
    // no selection or nothing pending.
    [[nodiscard]] std::unique_ptr<CDMacroCommand> BuildCommand();
    int BuildGroupCommand(Commands* out, const CDProperty& pending, CDModel* model, quint32 mask);
    void AddPrototype(const CDProperty& value);
    // The masked fields of `property` go into the default value of its id; 1 when there is one.
    int UpdatePrototype(const CDProperty& property, quint32 mask);

    [[nodiscard]] const CollectedValues& GetCollectedValues() const { return m_values; }
    [[nodiscard]] const std::vector<SmartPtr<CDComponent>>& GetSelection() const { return m_selection; }
    // The default value answering `id`, or null.
    [[nodiscard]] const CDProperty* GetPrototype(int id) const;

private:
    // The pending groups in the order their commands go into the macro.
    enum Group {
        Font,
        FontColor,
        HorzAlign,
        VertAlign,
        Multiline,
        Line,
        Fill,
        Shadow,
        SourceEndpoint,
        TargetEndpoint,
        Layer,
        GroupCount
    };
    [[nodiscard]] static int GroupOf(int propertyId);
    [[nodiscard]] QString Caption(int group) const;
    [[nodiscard]] quint32 GroupMask(int group) const;
    void CollectFrom(CDComponent& component, bool editMode);

    std::vector<SmartPtr<CDProperty>> m_prototypes;
    int m_valid = 0;
    ISelPropsController* m_controller = nullptr;
    CollectedValues m_values;
    quint32 m_fontMask = 0;
    quint32 m_lineMask = 0;
    quint32 m_fillMask = 0;
    quint32 m_shadowMask = 0;
    std::vector<SmartPtr<CDComponent>> m_selection;
    std::array<SmartPtr<CDProperty>, GroupCount> m_pending;
};
