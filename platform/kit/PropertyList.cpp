#include "platform/kit/PropertyList.h"

#include "platform/kit/VisualManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace platform::kit {

PropertyList::PropertyList(QWidget* parent)
    : QWidget(parent)
    , m_search(new QLineEdit(this))
    , m_scrollBar(new QScrollBar(Qt::Vertical, this))
    , m_font(QApplication::font())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_boldFont = m_font;
    m_boldFont.setBold(true);
    m_search->hide();
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, [this] { AdjustLayout(); });
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_layout.SetScrollOffset(value * m_layout.GetRowHeight());
        PlaceEditor();
        update();
    });
}

PropertyList::~PropertyList() = default;

void PropertyList::AddItem(PropertyItem* item)
{
    m_items.push_back(item);
}

std::vector<PropertyItem*> PropertyList::TakeAllItems()
{
    EndEditItem(false);
    m_selected = nullptr;
    m_hot = m_down = {};
    m_rows.clear();
    return std::exchange(m_items, {});
}

void PropertyList::SetListFont(const QFont& regular, const QFont& bold)
{
    m_font = regular;
    m_boldFont = bold;
    setFont(regular);
    if (m_editor)
        m_editor->setFont(regular);
    AdjustLayout();
}

int PropertyList::TextHeight() const
{
    return QFontMetrics(m_font).height();
}

void PropertyList::EnableSearchBar(bool show)
{
    m_search->setVisible(show);
    if (!show)
        m_search->clear();
    AdjustLayout();
}

bool PropertyList::IsSearchBarShown() const
{
    return !m_search->isHidden();
}

void PropertyList::EnableDescriptionArea(bool show)
{
    m_showDescription = show;
    AdjustLayout();
}

void PropertyList::AdjustLayout()
{
    m_rows = PropertyListLayout::Flatten(m_items, IsSearchBarShown() ? m_search->text() : QString());
    if (m_selected && RowOf(m_selected) < 0)
        m_selected = nullptr;
    if (m_editedItem && RowOf(m_editedItem) < 0)
        EndEditItem(false);
    UpdateGeometry();
    update();
}

void PropertyList::UpdateGeometry()
{
    const int rowHeight = PropertyListLayout::RowHeight(TextHeight(), m_smallIconWidth);
    m_layout.SetRowHeight(rowHeight);
    const int searchHeight = IsSearchBarShown() ? m_search->sizeHint().height() : 0;
    m_layout.SetSearchHeight(searchHeight);
    int description = 0;
    if (m_showDescription) {
        const int stored = m_descriptionHeight > 0 ? m_descriptionHeight : m_minDescriptionHeight;
        description = PropertyListLayout::DescriptionHeight(stored, m_minDescriptionHeight, height() - searchHeight);
    }
    m_layout.SetDescriptionHeight(std::max(description, 0));
    m_layout.SetClientSize(size());
    UpdateScrollBar();
    const int rowsWidth = std::max(m_scrollBar->isVisible() ? width() - m_scrollBar->width() : width(), 0);
    m_layout.SetClientSize({ rowsWidth, height() });
    m_layout.SetNameWidth(m_nameWidth < 0 ? rowsWidth / 2 : m_nameWidth);
    m_search->setGeometry(m_layout.SearchRect());
    PlaceEditor();
}

void PropertyList::UpdateScrollBar()
{
    const int pageRows = m_layout.VisibleRowCount();
    const int maximum = std::max(0, int(m_rows.size()) - pageRows);
    m_scrollBar->setRange(0, maximum);
    m_scrollBar->setPageStep(pageRows);
    m_scrollBar->setVisible(maximum > 0);
    const QRect rows = m_layout.RowsRect();
    const int barWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - barWidth, rows.top(), barWidth, rows.height());
    m_layout.SetScrollOffset(m_scrollBar->value() * m_layout.GetRowHeight());
}

void PropertyList::resizeEvent(QResizeEvent*)
{
    UpdateGeometry();
}

int PropertyList::RowOf(const PropertyItem* item) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].item == item)
            return int(i);
    return -1;
}

void PropertyList::RedrawItem(PropertyItem* item)
{
    const int row = RowOf(item);
    if (row >= 0)
        update(m_layout.RowRect(row));
    if (item == m_selected && m_showDescription)
        update(m_layout.DescriptionRect());
}

void PropertyList::SetCurSel(PropertyItem* item, bool ensureVisible)
{
    if (item != m_selected) {
        if (m_editedItem && m_editedItem != item)
            EndEditItem(true);
        m_selected = item;
        update();
    }
    if (item && ensureVisible)
        EnsureVisible(item);
}

void PropertyList::EnsureVisible(PropertyItem* item)
{
    const int row = RowOf(item);
    if (row < 0)
        return;
    const int first = m_scrollBar->value();
    const int count = m_layout.VisibleRowCount();
    if (row < first)
        m_scrollBar->setValue(row);
    else if (row >= first + count)
        m_scrollBar->setValue(row - count + 1);
}

void PropertyList::OnGroupExpanded(PropertyItem*, bool) { }

QColor PropertyList::GroupBackground() const
{
    return visualManager().colors().face;
}

void PropertyList::FillNameBackground(QPainter& painter, PropertyItem*, const QRect& rect)
{
    painter.fillRect(rect, GroupBackground());
}

bool PropertyList::DrawGroupIcon(QPainter&, PropertyItem*, const QRect&)
{
    return false;
}

void PropertyList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const KitColors& colors = visualManager().colors();
    painter.fillRect(rect(), colors.window);
    PropertyPaint paint;
    paint.painter = &painter;
    paint.font = m_font;
    paint.boldFont = m_boldFont;
    paint.textColor = colors.text;
    paint.groupTextColor = colors.text;
    paint.disabledTextColor = colors.disabledText;
    paint.listFocused = hasFocus() || (m_editor && m_editor->hasFocus());
    paint.markModified = m_markModified;
    paint.rowHeight = m_layout.GetRowHeight();
    paint.valueColumnLeft = m_layout.ValueColumnLeft();
    const QRect rowsArea = m_layout.RowsRect();
    painter.save();
    painter.setClipRect(rowsArea);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const QRect row = m_layout.RowRect(i);
        if (row.bottom() < rowsArea.top() || row.top() > rowsArea.bottom())
            continue;
        PaintRow(painter, paint, i);
    }
    painter.restore();
    if (m_showDescription)
        PaintDescription(painter);
}

void PropertyList::PaintRow(QPainter& painter, PropertyPaint& paint, int index)
{
    const KitColors& colors = visualManager().colors();
    const PropertyRow& row = m_rows[size_t(index)];
    PropertyItem* item = row.item;
    const QRect rowRect = m_layout.RowRect(index);
    const bool plainGroup = item->IsGroup() && !item->IsValueList();
    painter.save();
    painter.setFont(plainGroup ? m_boldFont : m_font);
    paint.font = painter.font();
    paint.selected = item == m_selected;
    paint.buttonHot = m_hot.row == index && (m_hot.area == HitArea::Button || m_hot.area == HitArea::CheckBox);
    paint.buttonDown = paint.buttonHot && m_drag == Drag::CheckBox && m_down.row == index;

    const QRect gutter(rowRect.left(), rowRect.top(), (row.depth + 1) * paint.rowHeight, rowRect.height());
    painter.fillRect(gutter, GroupBackground());
    QRect name = m_layout.NameRect(row, index);
    if (plainGroup)
        FillNameBackground(painter, item, name);
    if (PropertyListLayout::HasListedSubItems(item)) {
        const QRect box = m_layout.ExpandBoxRect(row, index);
        const int side = std::max(7, paint.rowHeight / 3) | 1;
        const QRect glyph(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        painter.setPen(colors.text);
        painter.drawRect(glyph);
        painter.drawLine(glyph.left() + 2, glyph.center().y(), glyph.right() - 2, glyph.center().y());
        if (!item->IsExpanded())
            painter.drawLine(glyph.center().x(), glyph.top() + 2, glyph.center().x(), glyph.bottom() - 2);
    }
    if (plainGroup && row.depth == 0) {
        const QRect icon(name.left(), name.top(), paint.rowHeight, paint.rowHeight);
        if (DrawGroupIcon(painter, item, icon))
            name.setLeft(icon.right() + 1);
    }
    if (paint.selected) {
        painter.fillRect(name, paint.listFocused ? colors.highlight : colors.hot);
        paint.textColor = paint.listFocused ? colors.highlightedText : colors.text;
    } else {
        paint.textColor = colors.text;
    }
    item->DrawName(paint, name);
    paint.textColor = colors.text;
    if (!plainGroup) {
        const QRect value = m_layout.ValueRect(index);
        const ValueButton button = item->GetValueButton();
        QRect text = value;
        if (button == ValueButton::DropDown || button == ValueButton::Ellipsis)
            text.setRight(m_layout.ButtonRect(index).left() - 1);
        if (!IsEditing(item))
            item->DrawValue(paint, text);
        if (button == ValueButton::CheckBox)
            item->DrawButton(paint, m_layout.CheckBoxRect(index));
        else if (button != ValueButton::None && !(IsEditing(item) && m_editor->geometry().intersects(value)))
            item->DrawButton(paint, m_layout.ButtonRect(index));
        painter.setPen(colors.lightShadow);
        painter.drawLine(value.left() - 1, rowRect.top(), value.left() - 1, rowRect.bottom());
    }
    painter.setPen(colors.lightShadow);
    painter.drawLine(gutter.right() + 1, rowRect.bottom(), rowRect.right(), rowRect.bottom());
    painter.restore();
}

void PropertyList::PaintDescription(QPainter& painter)
{
    const KitColors& colors = visualManager().colors();
    const QRect area = m_layout.DescriptionRect();
    if (area.isEmpty())
        return;
    painter.fillRect(area, colors.face);
    painter.setPen(colors.lightShadow);
    painter.drawLine(area.topLeft(), area.topRight());
    if (!m_selected)
        return;
    const QRect inner = area.adjusted(4, 4, -4, -4);
    painter.setPen(colors.text);
    painter.setFont(m_boldFont);
    const int nameHeight = QFontMetrics(m_boldFont).height();
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), nameHeight),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_selected->GetName());
    painter.setFont(m_font);
    painter.drawText(inner.adjusted(0, nameHeight + 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        m_selected->GetDescription());
}

} // namespace platform::kit
