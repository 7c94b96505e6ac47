#pragma once

#include "diagram/components/CDRgn.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CGDIObject.h"
#include "diagram/core/CMvcVisualComponent.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/PropertyTable.h"
#include "diagram/core/SmartPtr.h"

#include "platform/Archive.h"

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class CDComponentPosition;
class CDLineBreakSet;
class CDPropertySetContainer;
class CDTextCompEdit;
class ComponentIndex;
class IdRegistry;
class TextEditView;

// The base of every drawable object of a drawing, the drawing model included: a node of
// the component tree with its z-order and id, an optional transform into its parent, and
// an ordered list of shared property values that its property-container facet reads and
// changes by id. Reference-counted through all of its facets (the count starts at 0; a
// parent holds one reference per child). UI thread only.
class CDComponent : public Common::CMvcVisualComponent,
                    public Common::CPropertyContainer<CDComponent>,
                    public platform::Serializable
{
public:
    using Children = Common::CCArray_T<SmartPtr<CDComponent>>;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // The descriptor table of this class. Kinds with descriptors of their own keep a table
    // of their own, made once by MergePropertyDescriptors and their registrations, and
    // answer it from GetClassDescriptors.
    static Common::CPropertyClassMap<CDComponent>& PropertyMap();
    // Copies every descriptor of `base` into `table`; a null entry empties `table` and
    // gives false, so the kind's registration fails and is tried again.
    static bool MergePropertyDescriptors(
        const Common::CPropertyDescriptorMap& base, Common::CPropertyDescriptorMap& table);
    // A kind's own table in `map`, made once: the base's descriptors, then those that
    // `registerOwn` adds; an empty table while a registration fails.
    static const Common::CPropertyDescriptorMap& KindDescriptors(
        Common::CPropertyClassMap<CDComponent>& map, bool (*registerOwn)(Common::CPropertyRegistration&));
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
    void HoldWhileRead() override { ++m_refCount; }
    int EndReadHold() override { return --m_refCount; }

    // The record every component kind contains (CDComponent_Archive.cpp): schema 2, id,
    // bounds, transform, values, children and the attached object. Records read must form
    // a tree; older schemas drop their ports and carry old settings over to the values
    // that hold them now. Bad input raises platform::ArchiveException.
    void Serialize(platform::Archive& archive) override;
    // The bounds of the body region and a copy of the transform, for the caller to keep.
    [[nodiscard]] virtual std::unique_ptr<CDComponentPosition> SavePosition() const;
    // The transform of the memento (none when it has none), then the region without
    // telling the parent; false for null.
    virtual bool RestorePosition(const CDComponentPosition* position);
    // The components that must follow this one, appended to `dependents`; each answers
    // how many it added. Moving takes GetDependents (none for the base), rotating and
    // scaling take none.
    virtual int GetDependents(Common::CCArray_T<CDComponent*>*) const { return 0; }
    virtual int GetMoveDependents(Common::CCArray_T<CDComponent*>* dependents) const
    {
        return GetDependents(dependents);
    }
    virtual int GetRotateDependents(Common::CCArray_T<CDComponent*>*) const { return 0; }
    virtual int GetScaleDependents(Common::CCArray_T<CDComponent*>*) const { return 0; }

    // A copy made by the copy constructor of the component's own class.
    [[nodiscard]] virtual CDComponent* Clone() const;
    // Takes the source's id, bounds, transform, shared values and clones of its children,
    // and leaves its parent. Kinds copy their own fields and call this.
    virtual void CopyFrom(const CDComponent& source);
    // Lays the kind out in `rect`; 0 for kinds that are not made from a rectangle.
    virtual int Create(const Common::Rect& /*rect*/) { return 0; }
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
    // The spatial index of the components below this one (the drawing model's), and the
    // one that holds this component (the parent's); null for the base.
    [[nodiscard]] virtual ComponentIndex* GetComponentIndex() const { return nullptr; }
    [[nodiscard]] ComponentIndex* GetOwnerIndex() const;
    // The index of the drawing's ports: the parent's answer, the drawing model's own.
    [[nodiscard]] virtual ComponentIndex* GetPortIndex() const;
    // The drawing model's port display: symbols draw their ports only while the model
    // they belong to answers non-zero. 0 for every other component.
    [[nodiscard]] virtual int GetPortDisplay() const { return 0; }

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
    // Puts the children in the order given, which must hold each child once (else
    // nothing changes and the answer is false). Nothing is detached or attached, and the
    // z-indices wait for RenumberChildren.
    bool RearrangeChildren(const std::vector<CDComponent*>& order);
    // Children of a component cannot be selected on their own: the child's Edit value
    // gets CanSelect 0. The drawing model lets its top-level components be selected.
    virtual void RestrictChildEdit(CDComponent* child);
    // Layer and Layer flags from the parent (0 and 3 without one), down the subtree.
    void InheritLayer();
    virtual void OnAttach(CDComponent*) { }
    virtual void OnDetach(CDComponent*) { }
    // Told that the component arrives from another drawing, whose root it is given.
    virtual void OnTransfer(CDComponent*) { }
    // Told when the component is put into a group with others, and taken out again.
    virtual void OnGroup(CDComponent*) { }
    virtual void OnUngroup(CDComponent*) { }

    // Transform into the parent; null is the identity.
    [[nodiscard]] CDTransform* GetTransform() const { return m_transform.get(); }
    void SetTransform(std::unique_ptr<CDTransform> transform) { m_transform = std::move(transform); }

    // Geometry (CDComponent_Geometry.cpp). Each change starts from the identity when there
    // is no transform and ends in UpdateRegion, which also recomputes the bounds.
    // Copies the six numbers without updating the region.
    void CopyTransform(const CDTransform& transform);
    virtual void Translate(int dx, int dy);
    // Adjusts a proposed move so that the moved body keeps to ConstrainPosition.
    virtual bool ConstrainMove(int* dx, int* dy);
    // A rotation about (cx, cy) in a box of that width and height (CDTransform::RotateAbout).
    virtual void Rotate(int angle, float cx, float cy, int width, int height);
    virtual bool ConstrainRotate(int* /*angle*/) { return true; }
    // Scales about the anchor; factors of exactly 1 change no element but still update.
    virtual void Scale(float sx, float sy, float ax, float ay);
    // The same change to `transform` alone.
    virtual bool ScaleTransform(CDTransform* transform, float sx, float sy, float ax, float ay) const;
    // Scales the outline to that size, anchored at the handle of the outline's bounds.
    virtual void ScaleToSize(QSize size, int handle);
    // Adjusts the factors so that the scaled body keeps to ConstrainSize; true when the
    // result also keeps to ConstrainPosition.
    virtual bool ConstrainScale(float* sx, float* sy, float* ax, float* ay);
    // Fits the outline into `rect`; an empty rectangle changes nothing.
    virtual bool SetBounds(const Common::Rect& rect);
    // Move the outline's top-left, or its centre, to (x, y).
    void MoveTo(int x, int y);
    void CenterAt(int x, int y);
    // The allowed top-left and size of a proposed body rectangle; the base allows any.
    [[nodiscard]] virtual QPoint ConstrainPosition(const Common::Rect& proposed) const;
    [[nodiscard]] virtual QSize ConstrainSize(const Common::Rect& proposed) const;

    // This thread's transform stack: the own transform (nothing, as a repeat of the top,
    // without one), or those of all ancestors from the outermost to the parent, so that
    // the top then maps as a drawing pass does on reaching this component.
    virtual void PushTransform();
    virtual void PopTransform();
    virtual void PushParentTransforms();
    virtual void PopParentTransforms();
    // Composes the ancestors' transforms into `world` (parent first, root last).
    virtual void GetWorldTransform(CDTransform* world) const;
    // The same with the own transform applied first; answers the own transform or null.
    const CDTransform* GetOwnWorldTransform(CDTransform* world) const;
    // The rotation on the drawing, in tenths of a degree.
    [[nodiscard]] int GetWorldAngle() const;

    // Handles: kinds of GetHandles and GetHandle.
    static constexpr quint16 HANDLE_KIND_SELECTION = 0;
    static constexpr quint16 HANDLE_KIND_VERTEX = 1;
    static constexpr quint16 HANDLE_KIND_CONTROL_POINT = 2;
    static constexpr quint16 HANDLE_KIND_CONTROL_RECT = 3;
    // The anchor of a handle index (GetHandleAnchor) in the body's bounds, or the extent.
    [[nodiscard]] virtual QPointF GetHandlePointF(int index) const;
    [[nodiscard]] virtual QPoint GetHandlePoint(int index) const;
    [[nodiscard]] virtual QPointF GetExtentHandlePointF(int index) const;
    [[nodiscard]] virtual QPoint GetExtentHandlePoint(int index) const;
    // Empties `points`, then fills it with the handles of that kind: the bounds' 8 anchors
    // for selection and vertex handles (none in control-handle mode), the control
    // rectangle's 8 anchors for the control rectangle in control-handle mode.
    virtual void GetHandles(std::vector<QPoint>* points, quint16 kind) const;
    // One of GetHandles' points; raises std::invalid_argument outside them.
    [[nodiscard]] virtual QPoint GetHandle(int index, quint16 kind) const;
    [[nodiscard]] virtual bool HasVertexHandles() const { return false; }
    // Whether the editor may add or remove vertices; neither for the base.
    [[nodiscard]] virtual bool CanInsertVertex() const { return false; }
    [[nodiscard]] virtual bool CanDeleteVertex() const { return false; }
    // Appends the children's points, mapped through the own transform into the parent.
    virtual void GetPoints(std::vector<QPoint>* points) const;
    // Edges included.
    [[nodiscard]] bool IsPointInBounds(QPoint point) const;

    // Control-handle mode: a second rectangle with its own handles while the controller
    // edits it. Begin starts it from the bounds when the rectangle is empty; the rectangle
    // is kept normalised and stays for the next time.
    bool BeginControlHandleMode();
    void EndControlHandleMode();
    // While the mode is on the children draw as tracking outlines.
    void SetControlHandleMode(bool on);
    void SetControlRect(int left, int top, int right, int bottom);
    [[nodiscard]] bool IsControlHandleMode() const { return m_controlHandleMode; }
    [[nodiscard]] const Common::Rect& GetControlRect() const { return m_controlRect; }
    // What a tracker drags inside the control rectangle; none for the base.
    [[nodiscard]] virtual CDComponent* CreateTracker() { return nullptr; }

    // Text (CDComponent_Text.cpp): laid out in the kind's text rectangle from the Text
    // value, or from the editor's text while one exists.
    // DT_ flags from Wordbreak, HorzAlign, VertAlign and Multiline.
    [[nodiscard]] virtual unsigned GetTextFormat() const;
    // Fills `lines` and answers their number; a single-line text is one line.
    virtual int LayoutText(Common::CGraphicsContext* context, CDLineBreakSet* lines);
    // The widest line by the sum of the line heights, in the Font value's font; one average
    // character by one line for no lines at all.
    virtual QSize GetTextExtent(QSize* size, Common::CGraphicsContext* context);
    // The blank space around the text: two average characters left and right, the
    // external leading split over top and bottom.
    virtual Common::Rect GetTextPadding(Common::Rect* padding, Common::CGraphicsContext* context);
    // Grows the text rectangle about its centre until the text fits, never shrinking it,
    // unless AutoSize is 0; null measures on the screen.
    virtual void AutoSizeToText(Common::CGraphicsContext* context);
    // The rectangle the text is laid out in, and fitting the kind to a new one; the base
    // has none.
    [[nodiscard]] virtual Common::Rect GetTextRect() const { return {}; }
    virtual void SetTextRect(const Common::Rect&) { }

    // In-place editing (CDComponent_EditWindow.cpp). The editor is made hidden and placed
    // and shown by the next normal pass on the screen.
    [[nodiscard]] virtual bool IsEditingText() const;
    [[nodiscard]] CDTextCompEdit* GetEditWindow() const;
    // False, and no editor, when the view makes none or cannot take one.
    virtual bool CreateEditWindow(TextEditView* view);
    // Restyles the editor after a zoom or a property change, keeping its text and selection.
    virtual void UpdateEditWindow(TextEditView* view);
    // Ends the editing; the editor's text is not stored.
    virtual void DestroyEditWindow();
    virtual void PlaceEditWindow(Common::CGraphicsContext* context);
    // The editor's text; empty without one.
    [[nodiscard]] QString GetEditText() const;
    // The world angle when the editing began.
    [[nodiscard]] int GetEditAngle() const { return m_editAngle; }

    // The bounds facet moves the children with the component, keeping their offsets.
    QPoint SetOrigin(int x, int y) override;
    QPoint OffsetBy(int dx, int dy) override;

    // Drawing passes (CDComponent_Drawing.cpp). Each pass brackets its drawing with the
    // own transform on the stack and a saved context state, so both are unchanged after
    // it. A component that is not visible or whose layer is hidden draws in no pass.
    // The normal pass: the kind's shape, then its text, which sets the text bounds.
    void Draw(Common::CGraphicsContext* context) override;
    // Pen, brush, font and modes of the pass in progress: a dotted not-xor outline while
    // tracking, a dotted light grey one while plain, else the Line, Fill and Font values.
    void PrepareDC(Common::CGraphicsContext* context) override;
    void CleanupDC(Common::CGraphicsContext* context) override;
    // The shape; the base draws its children with the normal pass.
    virtual void OnDraw(Common::CGraphicsContext* context);
    // Draws the text and answers its rectangle; the base draws none and answers the bounds.
    virtual Common::Rect DrawText(Common::CGraphicsContext* context);
    // The shape and text once more in the Shadow value's colour, under the normal pass.
    virtual void DrawShadow(Common::CGraphicsContext* context);
    virtual void PrepareShadowDC(Common::CGraphicsContext* context);
    virtual void DrawShadowShape(Common::CGraphicsContext* context) { OnDraw(context); }
    virtual void CleanupShadowDC(Common::CGraphicsContext* context);
    [[nodiscard]] virtual bool HasVisibleShadow() const;
    // The normal pass as a dotted not-xor outline of the subtree: drawn twice it leaves
    // the pixels as they were.
    virtual void DrawTracking(Common::CGraphicsContext* context);
    // The normal pass as a light grey dotted outline of the subtree.
    virtual void DrawPlain(Common::CGraphicsContext* context);
    // On the component and its whole subtree; SetPlainFlag answers this one's previous flag.
    void SetTrackingFlag(bool tracking);
    bool SetPlainFlag(bool plain);
    [[nodiscard]] bool IsTracking() const { return m_tracking; }
    [[nodiscard]] bool IsPlain() const { return m_plain; }
    [[nodiscard]] bool IsShadowPass() const { return m_shadowPass; }
    // Clips both device contexts to the own outline; answers its bounds.
    virtual Common::Rect SelectClipRegion(Common::CGraphicsContext* context);
    // Logical font heights and line widths for the context, down the subtree.
    virtual void RecalcFonts(Common::CGraphicsContext* context);
    // The Line value's logical width; 0 without one.
    [[nodiscard]] int GetLineWidth() const;

    // Hit regions (CDComponent_Region.cpp): the own polygons in drawing coordinates
    // followed by the children's; bounds, extent and text bounds follow every rebuild.
    // Appends the hit components to `hits`, parents before children; only this component
    // is tested with `tolerance`, its descendants with 0. Answers how many were added.
    virtual int CollectHits(QPoint point, Common::CCArray_T<CDComponent*>* hits, int tolerance);
    [[nodiscard]] virtual CDComponent* GetHitTarget() { return this; }
    [[nodiscard]] const CDRgn& GetRegion() const { return m_region; }
    // The kind's outline in the parent's coordinates, made fresh; empty for the base.
    virtual CDRgn* GetRegionCopy(CDRgn* region) const;
    // Rebuilds with the ancestors' transforms on the stack, tells the parent when
    // `notify`, and copies the result into `region`.
    virtual CDRgn* RecalcRegion(CDRgn* region, bool notify);
    // The own polygons, mapped through the stack's top; none for the base.
    virtual void BuildRegion(CDRgn* region);
    // Gathers the children's stored regions again (the own polygons are not rebuilt) and
    // passes the news up.
    virtual void OnChildRegionChanged(CDComponent* child);
    // Expects the ancestors' transforms on the stack.
    virtual const CDRgn& RebuildRegion();
    [[nodiscard]] virtual const CDRgn& GetBodyRegion() const { return m_region; }
    [[nodiscard]] Common::Rect GetRegionBounds() const { return GetBodyRegion().GetBounds(); }
    [[nodiscard]] const Common::Rect& GetExtent() const { return m_extent; }
    // The text bounds, or the bounds while they are empty; and the same before the last
    // rebuild.
    [[nodiscard]] virtual Common::Rect GetTextBounds() const;
    [[nodiscard]] virtual Common::Rect GetPreviousBounds() const;
    // The bounds alone as they were then, however little of them the drawn text covered.
    [[nodiscard]] const Common::Rect& GetBoundsBeforeRebuild() const { return m_previousBounds; }
    // What GetPreviousBounds answers from now on: an operation that rebuilt the region
    // several times keeps the place the component had before it began.
    void SetPreviousBounds(const Common::Rect& bounds, const Common::Rect& drawn);
    [[nodiscard]] virtual Common::Rect GetOwnRegionBounds() const { return {}; }
    virtual void UpdateRegion();
    // The deepest component under `point` whose caption may be edited, or null; `context`
    // is handed down unchanged.
    virtual CDComponent* HitTestChild(void* context, QPoint point);
    // True when the component handled a double-click itself; `controller` is handed down
    // unchanged. The base handles none.
    virtual bool OnDoubleClick(void* /*controller*/, QPoint /*point*/) { return false; }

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
    // Takes over the source's attached object; the source keeps none.
    void TakeAttachedObject(CDComponent& source);
    // The editor's text while one exists, else the Text value.
    [[nodiscard]] QString GetTextSource() const;
    // Fields as in a new component without default values, then CopyFrom.
    CDComponent(const CDComponent& source);
    [[nodiscard]] virtual const Common::CPropertyDescriptorMap& GetClassDescriptors() const;
    // The text extent with the paddings and the line width added on both axes: the size
    // the text rectangle needs.
    [[nodiscard]] QSize GetTextSizeNeeded(Common::CGraphicsContext* context);
    // The own font heights for `fontContext` and line widths for `lineContext` (null: the
    // screen), each changed value stored again.
    void RecalcOwnValues(const Common::CGraphicsContext* fontContext, const Common::CGraphicsContext* lineContext);
    // For kinds that rebuild their region themselves: the bounds become the previous
    // bounds; the stored region, the bounds it spans, and the extent.
    void StorePreviousBounds();
    void SetRegionAndBounds(const CDRgn& region);
    void SetExtent(const Common::Rect& extent) { m_extent = extent; }

private:
    // Owns the attached object: releases a reference-counted one, deletes any other.
    struct AttachedObjectDeleter
    {
        void operator()(platform::Serializable* object) const;
    };

    void WriteRecord(platform::Archive& archive) const;
    // The edit window's text as the Text value, so that a record saved while editing keeps it.
    void StoreEditText();
    void ReadValues(platform::Archive& archive, int schema);
    void ReadChildren(platform::Archive& archive, int schema);
    // Older records kept some settings inside other values; they go to their own values.
    void CarryOverOldSettings(const CDProperty& value);

    template <class Value, class Own>
    bool GetTyped(int id, Value* out, bool (IPropertyContainer::*nested)(int, Value*) const, Own own) const;
    template <class Arg, class Own>
    bool SetTyped(int id, std::type_identity_t<Arg> in, bool (IPropertyContainer::*nested)(int, Arg), Own own);
    void AttachChild(CDComponent* child);
    // Gives the context back the line pen and fill brush it held before this pass.
    void RestoreOuterPenAndBrush(Common::CGraphicsContext* context);
    // The Text value grows the text bounds to what it needs, on both sides.
    void GrowTextBoundsToText();
    [[nodiscard]] int FindOwnIndex(int id) const;

    int m_refCount = 0;
    int m_id = 0;
    int m_zIndex = 0;
    std::unique_ptr<CDTransform> m_transform;
    CDRgn m_region;
    Common::Rect m_extent;
    Common::Rect m_previousBounds;
    Common::Rect m_textBounds;
    Common::Rect m_previousTextBounds;
    bool m_controlHandleMode = false;
    bool m_tracking = false;
    bool m_plain = false;
    bool m_shadowPass = false;
    Common::CGDIPen m_passPen;
    Common::CGDIPen m_savedPen; // not owned: the pen the pass pen replaced
    Common::CGDIFont m_passFont;
    // The pass's own copies of the Line value's anti-aliased pen (in the shadow's colour
    // during the shadow pass) and of the Fill value's brush: values are shared, and
    // another component may recolour or rebuild theirs while this pass is drawing.
    std::optional<QPen> m_passLinePen;
    std::optional<QBrush> m_passFillBrush;
    // What the context held before this pass; the pass gives it back, so a parent's pen
    // and brush outlast its children's passes.
    const QPen* m_outerLinePen = nullptr;
    const QBrush* m_outerFillBrush = nullptr;
    Common::Rect m_controlRect;
    // Owned; its parent window may delete it first.
    QPointer<CDTextCompEdit> m_editWindow;
    Common::CGDIFont m_editFont;
    int m_editAngle = 0;
    CDComponent* m_parent = nullptr; // not a reference: the parent holds the child
    Children m_children;
    std::vector<SmartPtr<CDProperty>> m_properties;
    // Kept, saved and loaded, never made or copied by the framework.
    std::unique_ptr<platform::Serializable, AttachedObjectDeleter> m_attached;
};
