#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QPainter;
class QWidget;

namespace platform::kit {

// The button at the right end of a value cell, or the check box at its left.
enum class ValueButton { None, CheckBox, DropDown, Ellipsis };

// What a double click or a key on an item asks the list to do.
enum class ItemAction { None, Handled, ClickButton };

// The list's state that an item draws with; filled by the list for one row. The item
// records in nameCut and valueCut whether its texts were cut, for the tooltip.
struct PropertyPaint
{
    QPainter* painter = nullptr;
    QFont font;
    QFont boldFont;
    QColor textColor;
    QColor groupTextColor;
    QColor disabledTextColor;
    bool listFocused = false;
    bool selected = false;
    bool groupStyle = true; // the list shows groups (not alphabetical)
    bool markModified = false; // modified values in the bold font
    int rowHeight = 0;
    int valueColumnLeft = 0;
    bool buttonHot = false; // the mouse is over the value button or check box
    bool buttonDown = false; // the mouse button is held down there
    bool nameCut = false;
    bool valueCut = false;
};

// One row of a PropertyList: a named value with sub-items. The list does not own its
// items; whoever adds them keeps them alive while they are listed. An item draws its
// own name, value and button; the list lays rows out, edits text values in place and
// calls the item's handlers. UI thread only.
class PropertyItem
{
public:
    virtual ~PropertyItem() = default;

    [[nodiscard]] virtual const QString& GetName() const = 0;
    [[nodiscard]] virtual const QString& GetDescription() const = 0;
    // Whether the list lays the item out and draws it.
    [[nodiscard]] virtual bool IsListed() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsGroup() const = 0;
    [[nodiscard]] virtual bool IsExpanded() const = 0;
    virtual void Expand(bool expanded = true) = 0;
    // A group whose value is the list of its sub-items' values (it has a value cell).
    [[nodiscard]] virtual bool IsValueList() const = 0;
    [[nodiscard]] virtual int GetSubItemsCount() const = 0;
    [[nodiscard]] virtual PropertyItem* GetListedSubItem(int index) const = 0;

    [[nodiscard]] virtual QString FormatValue() const = 0;
    [[nodiscard]] virtual bool IsModified() const = 0;
    [[nodiscard]] virtual ValueButton GetValueButton() const = 0;
    // The button is drawn pressed while its editor is open.
    [[nodiscard]] virtual bool IsButtonPressed() const = 0;
    virtual void SetButtonPressed(bool pressed) = 0;
    // A popup editor that the button opened is still open.
    [[nodiscard]] virtual bool HasOpenEditor() const = 0;

    // In-place editing: whether a text editor or choice list opens in the value cell,
    // the choices, whether text may be typed, and whether the value is a whole number.
    [[nodiscard]] virtual bool HasInPlaceEditor() const = 0;
    [[nodiscard]] virtual QStringList GetChoices() const = 0;
    [[nodiscard]] virtual bool IsTextTyped() const = 0;
    [[nodiscard]] virtual bool IsWholeNumber() const = 0;
    // Makes the drop-down list for a value with choices; null when none can be made.
    [[nodiscard]] virtual QComboBox* CreateCombo(QWidget* parent, const QRect& rect) = 0;
    // Takes the editor's text when editing ends; false when it could not be taken.
    virtual bool ClampValue(const QString& editorText) = 0;

    virtual void DrawName(PropertyPaint& paint, const QRect& rect) = 0;
    virtual void DrawValue(PropertyPaint& paint, const QRect& rect) = 0;
    virtual void DrawButton(PropertyPaint& paint, const QRect& rect) = 0;

    // The value button or check box was clicked (or a double click or key acts so).
    virtual void OnClickButton() = 0;
    virtual ItemAction OnDblClkValue() = 0;
    virtual ItemAction OnKeyPress(int key) = 0;
    virtual void OnClickName() { }
    // The cursor over the value cell.
    [[nodiscard]] virtual Qt::CursorShape GetValueCursor() const = 0;
};

} // namespace platform::kit
