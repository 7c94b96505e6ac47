#pragma once

#include "platform/kit/PropertyListLayout.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QLineEdit;
class QScrollBar;

namespace platform::kit {

// The kit's property list: rows of PropertyItem under groups that expand and collapse,
// a name and a value column with a draggable split, values drawn by their items, text
// and choice values edited in place, an optional search box above the rows and an
// optional description area below them. It does not own its items. UI thread only.
class PropertyList : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyList(QWidget* parent = nullptr);
    ~PropertyList() override;

    // Adds a top-level item at the end; nothing is laid out until AdjustLayout.
    void AddItem(PropertyItem* item);
    // Forgets every item (ending editing first) and hands them back.
    std::vector<PropertyItem*> TakeAllItems();
    [[nodiscard]] const std::vector<PropertyItem*>& GetTopLevelItems() const { return m_items; }
    [[nodiscard]] const std::vector<PropertyRow>& GetRows() const { return m_rows; }
    [[nodiscard]] const PropertyListLayout& GetLayout() const { return m_layout; }

    // Lays the rows out again after items changed their flags.
    virtual void AdjustLayout();
    void RedrawItem(PropertyItem* item);

    [[nodiscard]] PropertyItem* GetCurSel() const { return m_selected; }
    void SetCurSel(PropertyItem* item, bool ensureVisible = true);
    void EnsureVisible(PropertyItem* item);
    [[nodiscard]] int RowOf(const PropertyItem* item) const;

    void EnableSearchBar(bool show);
    [[nodiscard]] bool IsSearchBarShown() const;
    [[nodiscard]] QLineEdit* GetSearchBox() const { return m_search; }
    void EnableDescriptionArea(bool show);
    [[nodiscard]] bool IsDescriptionAreaShown() const { return m_showDescription; }
    void SetMinDescriptionHeight(int height) { m_minDescriptionHeight = height; }
    [[nodiscard]] int GetMinDescriptionHeight() const { return m_minDescriptionHeight; }
    // The width of a small icon, which sets the least row height.
    void SetSmallIconWidth(int width) { m_smallIconWidth = width; }
    void SetMarkModified(bool mark) { m_markModified = mark; }
    void SetListFont(const QFont& regular, const QFont& bold);

    // In-place editing of the selected item's value.
    bool EditItem(PropertyItem* item);
    // Ends editing; `commit` hands the editor's text to the item.
    void EndEditItem(bool commit = true);
    [[nodiscard]] bool IsEditing(const PropertyItem* item) const;
    [[nodiscard]] QWidget* GetInPlaceEditor() const { return m_editor; }

    // Acts on the item's value button: a push button is drawn pressed while the item's
    // handler runs (it may open a modal dialog) and while its popup editor stays open;
    // then the list takes the focus back.
    void PressButton(PropertyItem* item);

protected:
    // Called before a group is expanded by the user.
    virtual void OnGroupExpanded(PropertyItem* item, bool expanding);
    virtual void FillNameBackground(QPainter& painter, PropertyItem* item, const QRect& rect);
    // Draws the icon of a top-level group into the rectangle; false when it has none.
    virtual bool DrawGroupIcon(QPainter& painter, PropertyItem* item, const QRect& rect);
    [[nodiscard]] virtual QColor GroupBackground() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Handles a key for the selected item; false when the list did not use it.
    bool HandleKey(QKeyEvent* event);
    [[nodiscard]] PropertyHit HitTest(QPoint point) const { return m_layout.HitTest(m_rows, point); }
    [[nodiscard]] int TextHeight() const;

private:
    void UpdateGeometry();
    void UpdateScrollBar();
    void PlaceEditor();
    void ToggleExpand(PropertyItem* item);
    void MoveSelection(int row);
    void UpdateCursor(QPoint point);
    void PaintRow(QPainter& painter, PropertyPaint& paint, int index);
    void PaintDescription(QPainter& painter);
    void OnEditorCommitted();

    std::vector<PropertyItem*> m_items;
    std::vector<PropertyRow> m_rows;
    PropertyListLayout m_layout;
    PropertyItem* m_selected = nullptr;
    QLineEdit* m_search;
    QScrollBar* m_scrollBar;
    QPointer<QWidget> m_editor;
    PropertyItem* m_editedItem = nullptr;
    QFont m_font;
    QFont m_boldFont;
    bool m_showDescription = false;
    bool m_markModified = false;
    int m_minDescriptionHeight = 0;
    int m_descriptionHeight = 0; // as the user dragged it
    int m_smallIconWidth = 16;
    int m_nameWidth = -1; // -1: half the width
    enum class Drag { None, ColumnSplit, DescriptionSplit, CheckBox } m_drag = Drag::None;
    PropertyHit m_hot;
    PropertyHit m_down;
};

} // namespace platform::kit
