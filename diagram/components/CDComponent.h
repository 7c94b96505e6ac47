#pragma once

#include "diagram/components/CDTransform.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CMvcVisualComponent.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/PropertyTable.h"
#include "diagram/core/SmartPtr.h"

#include <QString>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class CDPropertySetContainer;
class IdRegistry;

// The base of every drawable object of a drawing, the drawing model included: a node of
// the component tree with its z-order and id, an optional transform into its parent, and
// an ordered list of shared property values that its property-container facet reads and
// changes by id. Reference-counted through all of its facets (the count starts at 0; a
// parent holds one reference per child). UI thread only.
class CDComponent : public Common::CMvcVisualComponent, public Common::CPropertyContainer<CDComponent>
{
public:
    using Children = Common::CCArray_T<SmartPtr<CDComponent>>;

    // The descriptor table of this class. Kinds with descriptors of their own keep a table
    // of their own, made once by MergePropertyDescriptors and their registrations, and
    // answer it from GetClassDescriptors.
    static Common::CPropertyClassMap<CDComponent>& PropertyMap();
    // Copies every descriptor of `base` into `table`; a null entry empties `table` and
    // gives false, so the kind's registration fails and is tried again.
    static bool MergePropertyDescriptors(
        const Common::CPropertyDescriptorMap& base, Common::CPropertyDescriptorMap& table);
    // The descriptors of the kinds that carry text, and of closed shapes.
    static bool RegisterTextProperties(Common::CPropertyRegistration& run);
    static bool RegisterShapeProperties(Common::CPropertyRegistration& run);

    // The default values: Edit, empty Type, Name and Hyperlink, Style "Basic Style",
    // Visible 1, both constraints 0, Layer 0, Layer flags 3, Flags 0.
    CDComponent();
    ~CDComponent() override;
    CDComponent& operator=(const CDComponent&) = delete;

    // One count for every facet; the release that reaches 0 deletes the component.
    int AddRef() override;
    int Release() override;
    bool QueryGuid(const Common::Guid& id, void** facet) override;

    // A copy made by the copy constructor of the component's own class.
    [[nodiscard]] virtual CDComponent* Clone() const;
    // Takes the source's id, bounds, transform, shared values and clones of its children,
    // and leaves its parent. Kinds copy their own fields and call this.
    virtual void CopyFrom(const CDComponent& source);
    [[nodiscard]] virtual int GetTypeId() const { return 1; }
    [[nodiscard]] virtual bool IsClosed() const { return false; }
    [[nodiscard]] virtual bool IsGroup() const { return false; }
    [[nodiscard]] virtual bool CanGroup() const { return true; }

    // Identity.
    [[nodiscard]] int GetId() const { return m_id; }
    // Only the id registry calls it, for the id it binds.
    void SetId(int id) { m_id = id; }
    [[nodiscard]] int GetZIndex() const { return m_zIndex; }
    [[nodiscard]] virtual IdRegistry* GetIdGenerator() const;
    [[nodiscard]] virtual CDComponent* GetModel() const;
    // Gives the subtree ids from `registry`, children first, keeping ids that do not
    // collide; the own id, or 0 without a registry.
    virtual int AssignIds(IdRegistry* registry);
    // Unregisters the subtree, children first; the registry's answer for this component.
    virtual int ReleaseIds(IdRegistry* registry);
    virtual void RegisterIds(CDComponent* child);
    virtual void UnregisterIds(CDComponent* child);

    // Tree.
    [[nodiscard]] const Children& GetChildren() const { return m_children; }
    [[nodiscard]] int GetChildCount() const { return m_children.GetSize(); }
    // Raises std::invalid_argument outside 0 to count - 1.
    [[nodiscard]] CDComponent* GetChild(int index) const;
    [[nodiscard]] int IndexOfChild(const CDComponent* child) const;
    [[nodiscard]] CDComponent* GetParent() const { return m_parent; }
    // Unless `keepLayer`, the subtree then takes the new parent's layer.
    virtual void SetParent(CDComponent* parent, bool keepLayer);
    // False for null.
    virtual bool AppendChild(CDComponent* child);
    // Appends each element in order; true when every one was appended (a null collection
    // gives true).
    virtual bool AppendChildren(const Common::CCArray_T<CDComponent*>* components);
    // False for null or an index outside 0 to count.
    virtual bool InsertChild(CDComponent* child, int index);
    // False for a negative index; raises std::invalid_argument at or past the count.
    virtual bool RemoveChild(int index);
    bool RemoveChildComponent(CDComponent* child);
    void RemoveAllChildren();
    // True for a child or any descendant.
    [[nodiscard]] bool Contains(const CDComponent* component) const;
    void RenumberChildren(int first);
    // Children of a component cannot be selected on their own: the child's Edit value
    // gets CanSelect 0. The drawing model lets its top-level components be selected.
    virtual void RestrictChildEdit(CDComponent* child);
    // Layer and Layer flags from the parent (0 and 3 without one), down the subtree.
    void InheritLayer();
    virtual void OnAttach(CDComponent*) { }
    virtual void OnDetach(CDComponent*) { }

    // Transform into the parent; null is the identity.
    [[nodiscard]] CDTransform* GetTransform() const { return m_transform.get(); }
    void SetTransform(std::unique_ptr<CDTransform> transform) { m_transform = std::move(transform); }

    // Property values (the value lists are shared through the property cache, so a change
    // always replaces the stored value with another one).
    // The first value answering `id` (its own id or a sub-id), else with `inherit` the
    // nearest ancestor's; null when none.
    [[nodiscard]] virtual CDProperty* FindProperty(int id, bool inherit) const;
    // Assigns the found value to `destination`; false when there is none.
    virtual bool GetProperty(CDProperty* destination, int id) const;
    virtual bool GetPropertyInherited(CDProperty* destination, int id, bool inherit) const;
    // Appends a shared copy; false when a value already answers the id.
    virtual bool AddProperty(const CDProperty& value);
    // Replaces the value of exactly that id by a shared copy that took the masked members
    // of `value`, and reports it; false when there is no such value.
    virtual bool SetPropertyValues(const CDProperty& value, quint32 mask);
    virtual bool ReplaceProperty(const CDProperty& value);
    // Replaces the value of that id, or appends a shared copy (unreported) when there is none.
    virtual void SetProperty(const CDProperty& value);
    // Removes the value of exactly that id, sub-ids not matching; unreported.
    virtual bool RemoveProperty(int id);
    // Takes every value of the set (a style) whose id the component has; the rest are skipped.
    virtual void SetDefaultProperties(const CDPropertySetContainer& values);
    [[nodiscard]] virtual Common::IPropertyContainer* GetParentPropertyContainer() const;
    virtual void OnPropertyChanged(CDProperty*) { }
    virtual void OnPropertyIdChanged(int) { }
    // Replaces every value of the subtree by the cache's shared equal one.
    void InternProperties();
    [[nodiscard]] const std::vector<SmartPtr<CDProperty>>& GetProperties() const { return m_properties; }

    [[nodiscard]] virtual bool CanContain() const;
    virtual bool SetCanContain(bool canContain);
    // A hyperlink of blanks only is none.
    [[nodiscard]] virtual bool HasHyperlink() const;
    virtual void SetName(const QString& name);
    void SetType(const QString& type);
    // Type and Name from the component kind's name in the string table; false, and
    // nothing changed, for an id the table does not hold.
    bool SetTypeName(int stringId);
    [[nodiscard]] QString GetName() const;
    [[nodiscard]] QString GetTypeName() const;
    // Adds the text values a kind lacks: CanEditCaption 1, empty Text, the default Font,
    // FontColor 0, AutoSize, Wordbreak and Multiline 1, HorzAlign 1, VertAlign 4.
    void InitTextDefaults();
    // Sets the default Fill, Line and Shadow and Attach At Perimeter 0, added or replaced.
    void AddShapeProperties();

    // The property-container facet, by id and by a composite's sub-id; the descriptors are
    // those of the object's own class.
    [[nodiscard]] int GetDescriptorCount() const override;
    [[nodiscard]] Common::IProperty* GetDescriptorAt(int position) const override;
    [[nodiscard]] Common::IProperty* GetDescriptor(int id) const override;
    [[nodiscard]] Common::IProperty* FindDescriptorByName(const QString& name) const override;
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetDescriptorMap() const override;
    [[nodiscard]] bool HasValue(int id) const override { return FindProperty(id, false) != nullptr; }
    bool GetValue(int id, Common::Variant* value) const override;
    bool SetValue(int id, const Common::Variant& value) override;
    [[nodiscard]] Common::IPropertyContainer* GetNestedContainer(int id) override;
    bool GetValueText(int id, QString* text) const override;
    bool SetValueText(int id, const QString& text) override;
    bool GetDWordValue(int id, quint32* value) const override;
    bool GetLongValue(int id, qint32* value) const override;
    bool GetIntValue(int id, int* value) const override;
    bool GetStringValue(int id, QString* value) const override;
    bool SetDWordValue(int id, quint32 value) override;
    bool SetLongValue(int id, qint32 value) override;
    bool SetIntValue(int id, int value) override;
    bool SetStringValue(int id, const QString& value) override;

protected:
    // Fields as in a new component without default values, then CopyFrom.
    CDComponent(const CDComponent& source);
    [[nodiscard]] virtual const Common::CPropertyDescriptorMap& GetClassDescriptors() const;

private:
    template <class Value, class Own>
    bool GetTyped(int id, Value* out, bool (IPropertyContainer::*nested)(int, Value*) const, Own own) const;
    template <class Arg, class Own>
    bool SetTyped(int id, std::type_identity_t<Arg> in, bool (IPropertyContainer::*nested)(int, Arg), Own own);
    void AttachChild(CDComponent* child);
    [[nodiscard]] int FindOwnIndex(int id) const;

    int m_refCount = 0;
    int m_id = 0;
    int m_zIndex = 0;
    std::unique_ptr<CDTransform> m_transform;
    CDComponent* m_parent = nullptr; // not a reference: the parent holds the child
    Children m_children;
    std::vector<SmartPtr<CDProperty>> m_properties;
};
