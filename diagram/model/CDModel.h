#pragma once

#include "diagram/model/IMvcUndoRedo.h"
#include "diagram/model/IMvcVirtualPart.h"
#include "diagram/model/IODGraph.h"

#include "diagram/components/CDBspTree.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/IPropertyNotifySink.h"
#include "diagram/components/IdRegistry.h"

#include "diagram/core/CMvcModel.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/ThemeColors.h"

#include "capture/printing/CDPageSettings.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class CDFillPattern;
class CDLayer;
class CDPortComponent;
class CDStyle;
class CDSymbolComponent;
class CDProperty;
class CDWndComponent;
class QWidget;

namespace Common {
class MvcVisualPart;
class Variant;
} // namespace Common

// The drawing: the root component whose children are the top-level components and whose
// bounds are the canvas, the subject its views observe, the façade of its undo and redo
// histories and the registry of its component ids. It keeps the background, the styles,
// the layers, the page settings and two spatial indexes (component bounds and ports).
// Editing operations change components without broadcasting; the commands that call them
// broadcast. Reference-counted through its component face. UI thread only.
class CDModel : public CDComponent,
                public Common::CMvcModel,
                public IdRegistry,
                public IODGraph,
                public Common::IThemeIndexSource,
                public Common::IMvcVirtualPart,
                public Common::IMvcUndoRedo
{
public:
    using Collection = Common::CCArray_T<CDComponent*>;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Edit mode 1 and page colour 0xFFFFFF; no canvas, background, style or layer until
    // NewDrawing or a record is read.
    CDModel();
    ~CDModel() override;

    int AddRef() override { return CDComponent::AddRef(); }
    int Release() override { return CDComponent::Release(); }
    // The component's facets, then the observer subject's, then the graph.
    bool QueryGuid(const Common::Guid& id, void** facet) override;

    // The graph of the drawing's symbols and connectors.
    [[nodiscard]] int GetId() const override { return CDComponent::GetId(); }
    [[nodiscard]] IODNode* FindNode(int id) override;
    [[nodiscard]] IODEdge* FindEdge(int id) override;

    // Ids.
    int NewId() override;
    bool RegisterId(int id, CDComponent* component) override;
    bool UnregisterComponent(CDComponent* component) override;
    bool UnregisterId(int id);
    [[nodiscard]] CDComponent* FindComponent(int id) const override;

    // Empties the drawing and its histories and starts it over on the canvas (x, y, cx,
    // cy) with the basic style and layer; broadcasts a new drawing when `notify`. False,
    // with nothing rebuilt or broadcast, when CreateBackground fails.
    bool NewDrawing(bool notify, int x, int y, int cx, int cy);
    // Replaces the background by an invisible rectangle over the canvas; 1 on success.
    virtual int CreateBackground();
    // "<base><n>" with the smallest n from 1 that no top-level child is named.
    void MakeUniqueName(const QString& base, QString* name) const;

    [[nodiscard]] int IsEditMode() const;
    void SetEditMode(int on);
    [[nodiscard]] int IsReadOnly() const;
    void SetReadOnly(int on);
    // A drag started from this drawing is under way; its drop landed in this drawing.
    [[nodiscard]] bool IsDragActive() const { return m_dragActive; }
    void SetDragActive(bool active) { m_dragActive = active; }
    [[nodiscard]] bool IsDroppedHere() const { return m_droppedHere; }
    void SetDroppedHere(bool dropped) { m_droppedHere = dropped; }
    [[nodiscard]] int GetCanSelect() const;
    void SetCanSelect(int on);
    [[nodiscard]] int GetCanEditProps() const;
    void SetCanEditProps(int on);
    virtual void SetModified(int modified);
    [[nodiscard]] int IsModified() const { return m_modified; }

    [[nodiscard]] CDBspTree* GetPortIndex() { return &m_portIndex; }
    [[nodiscard]] ComponentIndex* GetPortIndex() const override { return const_cast<CDBspTree*>(&m_portIndex); }
    [[nodiscard]] const CDBspTree& GetIndex() const { return m_componentIndex; }

    // Canvas tests and clamping (CDModel_Canvas.cpp).
    [[nodiscard]] int IsPositionInCanvas(QPoint position, const CDComponent* component) const;
    [[nodiscard]] int CanMoveComponentsBy(const Collection* components, int dx, int dy) const;
    int ClampPositionToCanvas(const Collection* components, int* x, int* y, const Common::Rect* rect) const;
    int ClampMoveOffset(const Collection* components, int* dx, int* dy, const Common::Rect* rect) const;
    int ClampPointsToCanvas(void* ignored, QPoint* points, int count) const;
    // Both return the previous size or origin; neither moves the children.
    QSize ResizeCanvas(QSize size, bool scaleBackground = false);
    QPoint MoveCanvas(QPoint origin);

    // Editing operations (CDModel_Arrange.cpp, CDModel_Group.cpp, CDModel_Edit.cpp).
    void MoveComponents(const Collection* components, int dx, int dy);
    void RotateComponents(const Collection* components, int angle, int a, int b);
    void ScaleComponents(const Collection* components, float sx, float sy, int handle);
    void AlignComponents(const Collection* components, int mode);
    void ChangeOrder(const Collection* components, int mode);
    void DistributeVertically(const Collection* components);
    void SpaceVertically(const Collection* components, int gap);
    void DistributeHorizontally(const Collection* components);
    void SpaceHorizontally(const Collection* components, int gap);
    void MakeSameWidth(const Collection* components, int width, int handle);
    void MakeSameHeight(const Collection* components, int height, int handle);
    void MakeSameSize(const Collection* components, QSize size, int handle);
    void GroupComponents(const Collection* components, CDComponent* group, int index);
    // 0 for a component that is neither a group nor a container with children, its
    // parent for a group below the top level, else the group. `indexMap` gives the
    // children their former places in the drawing.
    CDComponent* UngroupComponent(CDComponent* group, const std::unordered_map<CDComponent*, int>* indexMap);
    // Copies of the components, and of the ports found in them as ports, go into the
    // target symbol; answers the target.
    CDSymbolComponent* CopyComponentsInto(const Collection* components, CDSymbolComponent* target);
    void InsertVertex(const Collection* components, int index, QPoint point);
    void DeleteVertex(const Collection* components, int index);
    void MoveVertex(const Collection* components, int index, int dx, int dy);
    void MoveCtrlHandles(const Collection* components, int index, int dx, int dy);
    // Moves each port of the collection on the drawing; other components are skipped.
    void MovePorts(const Collection* ports, int dx, int dy);
    void SetPropertyValue(const Collection* components, int id, const Common::Variant& value);
    void ApplyProperty(const Collection* components, const CDProperty& property, quint32 mask);
    void SetComponentName(CDComponent* component, const QString& name);
    void SetText(const Collection* components, const QString& text);
    void SetLineColor(const Collection* components, quint32 color);
    void SetLineWidth(const Collection* components, int width);
    void SetLineStyle(const Collection* components, int style);
    void SetFillColor(const Collection* components, quint32 color);
    void SetFillStyle(const Collection* components, int style);
    void SetFillPattern(const Collection* components, CDFillPattern* pattern);
    void SetFontFace(const Collection* components, const QString* face);
    void SetFontSize(const Collection* components, int points);
    void SetFontColor(const Collection* components, quint32 color);
    void SetFontWeight(const Collection* components, int weight);
    void SetFontItalic(const Collection* components, int on);
    void SetFontUnderline(const Collection* components, int on);
    void SetFontStrikeOut(const Collection* components, int on);

    // Observers and undo.
    [[nodiscard]] Common::MvcTransactionModel* GetTransactionModel() const { return m_transactions; }
    void SetTransactionModel(Common::MvcTransactionModel* transactions) { m_transactions = transactions; }
    bool Do(Common::CMvcCommand* command) override;
    Common::CMvcCommand* Undo() override;
    Common::CMvcCommand* Redo() override;
    [[nodiscard]] Common::CMvcCommand* GetUndoCommand() const override;
    [[nodiscard]] Common::CMvcCommand* GetRedoCommand() const override;

    // Views that registered as visual parts; none is referenced.
    void AddVisualPart(Common::MvcVisualPart* part) override;
    void RemoveVisualPart(Common::MvcVisualPart* part) override;
    // Passes the values on unchanged to every registered part, in order.
    void NotifyVisualParts(int a, int b, int c);
    // Broadcasts an update that lists the components, hint 1.
    void UpdateComponents(const Collection* components);

    // The root component's face.
    [[nodiscard]] IdRegistry* GetIdGenerator() const override { return const_cast<CDModel*>(this); }
    [[nodiscard]] CDComponent* GetModel() const override { return const_cast<CDModel*>(this); }
    [[nodiscard]] ComponentIndex* GetComponentIndex() const override { return const_cast<CDBspTree*>(&m_componentIndex); }
    bool AppendChild(CDComponent* child) override;
    // Labels that their owners brought in stay where they are; every other element is
    // appended.
    bool AppendChildren(const Collection* components) override;
    bool InsertChild(CDComponent* child, int index) override;
    // Raises std::invalid_argument outside the children.
    bool RemoveChild(int index) override;
    // 0 when the component is not a top-level child.
    int RemoveComponent(CDComponent* component);
    // Top-level components stay selectable.
    void RestrictChildEdit(CDComponent* child) override;
    // Ids of the subtree; a child that listens for the drawing's value changes is kept
    // as a sink, and one with a tab index gets the next one.
    void RegisterIds(CDComponent* child) override;
    void UnregisterIds(CDComponent* child) override;
    // Tells every sink the id of the drawing's value that changed.
    void OnPropertyChanged(CDProperty* property) override;
    void BuildRegion(CDRgn* region) override;
    const CDRgn& RebuildRegion() override;
    void PushTransform() override { }
    void PopTransform() override { }
    void OnChildRegionChanged(CDComponent*) override { }
    // The canvas alone moves; the children stay where they are.
    QPoint SetOrigin(int x, int y) override;
    QPoint OffsetBy(int dx, int dy) override;

    // Background, styles and layers.
    [[nodiscard]] CDComponent* GetBackground() const { return m_background.Get(); }
    // The caller keeps its own reference to a replaced background; broadcasts hint 0.
    void SetBackground(CDComponent* background);
    [[nodiscard]] bool IsBackgroundShared() const { return m_backgroundShared; }
    void SetBackgroundShared(bool shared) { m_backgroundShared = shared; }
    [[nodiscard]] int GetStyleCount() const { return int(m_styles.size()); }
    [[nodiscard]] CDStyle* GetStyle(int index) const { return m_styles.at(size_t(index)).Get(); }
    [[nodiscard]] int GetLayerCount() const { return int(m_layers.size()); }
    [[nodiscard]] CDLayer* GetLayer(int index) const { return m_layers.at(size_t(index)).Get(); }
    // The style named by the current style name, else the first; raises
    // std::invalid_argument without styles.
    [[nodiscard]] CDStyle* GetCurrentStyle() const;
    [[nodiscard]] const QString& GetCurrentStyleName() const { return m_currentStyleName; }
    void SetCurrentStyleName(const QString& name) { m_currentStyleName = name; }
    [[nodiscard]] CDPageSettings& GetPageSettings() { return m_pageSettings; }
    [[nodiscard]] quint32 GetDeskColor() const { return m_deskColor; }
    void SetDeskColor(quint32 color) { m_deskColor = color; }
    [[nodiscard]] int GetConnectionPoints() const { return m_connectionPoints; }
    void SetConnectionPoints(int on) { m_connectionPoints = on; }
    // Symbols show their ports while the connection-points option is on.
    [[nodiscard]] int GetPortDisplay() const override { return m_connectionPoints; }
    [[nodiscard]] int GetThemeIndex() const override { return m_themeIndex; }
    void SetThemeIndex(int index) { m_themeIndex = index; }

    // Queries.
    int HitTest(Collection* hits, QPoint point, int tolerance) const;
    int ComponentsInRect(Collection* components, const Common::Rect& rect) const;
    // Every component with CanEditProps 1 and ReadOnly 0, depth first, from the given
    // ones or the top-level children.
    void CollectEditable(Collection* editable, const Collection* from) const;
    // The top-level window component whose window, or a child window of it, is `window`.
    [[nodiscard]] CDWndComponent* FindWndComponent(const QWidget* window) const;

    // The drawing record (CDModel_Archive.cpp): schema 7. A record is read into a fresh
    // model that replaces this drawing only once all of it was read; bad input raises
    // platform::ArchiveException and leaves the drawing as it was.
    void Serialize(platform::Archive& archive) override;
    // Turns symbols of records before symbol schema 2 into what they became: a symbol
    // with one child hands it its name and lets it be selected, one with more becomes a
    // container named Group instead of Symbol. The component and its subtree.
    static void ConvertLegacyDrawing(CDComponent* component);

private:
    struct ReadFields;

    void Broadcast(int hint);
    // Placement, indexing, shared values and style of a component that joined.
    void AdmitChild(CDComponent* child);
    void ApplyDockFlags(CDComponent* child);
    void EnsureStyle(CDComponent* child);
    void AddToIndexes(CDComponent* component);
    void RemoveFromIndexes(CDComponent* component);
    void RebuildIndexes();
    [[nodiscard]] int EditFlag(int subId, int fallback) const;
    void SetEditFlag(int subId, int on, quint32 mask);
    // Drawing record.
    ReadFields ReadRecord(platform::Archive& archive);
    // The conversions older records need and the regions, on the drawing just read.
    void MakeReadDrawingReady(const ReadFields& fields);
    void WriteRecord(platform::Archive& archive);
    // Moves what `read` holds into this drawing; nothing in it can fail.
    void TakeDrawingFrom(CDModel& read, const ReadFields& fields);
    void Distribute(const Collection* components, bool vertical, const int* gap);
    // A default value of the block with one field changed, applied with the mask.
    template <class Block, class Change> void ApplyDefaultWith(const Collection* components, quint32 mask, Change change);

    Common::MvcTransactionModel* m_transactions;
    int m_modified = 0;
    bool m_dragActive = false;
    bool m_droppedHere = false;
    int m_connectionPoints = 1;
    SmartPtr<CDComponent> m_background;
    quint32 m_deskColor = 0x00AE9991;
    bool m_backgroundShared = false;
    std::unordered_map<int, CDComponent*> m_ids;
    CDPageSettings m_pageSettings;
    Common::MvcTransactionModel m_embeddedTransactions;
    CDBspTree m_componentIndex;
    CDBspTree m_portIndex;
    std::vector<SmartPtr<CDStyle>> m_styles;
    QString m_currentStyleName;
    std::vector<SmartPtr<CDLayer>> m_layers;
    int m_themeIndex = 0;
    std::vector<Common::MvcVisualPart*> m_visualParts;
    std::vector<SmartPtr<IPropertyNotifySink>> m_propertySinks;
};
