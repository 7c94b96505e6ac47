#include "uikit/CRecentFoldersListBox.h"

#include "app/config/CaptureOptionIds.h"
#include "app/options/CZelFolderProp.h"
#include "app/settings/CPropsProvider.h"
#include "platform/kit/VisualManager.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kIconLeft = 3;
constexpr int kTextInset = 10;

class FolderItemDelegate : public QStyledItemDelegate
{
public:
    explicit FolderItemDelegate(CRecentFoldersListBox* list)
        : QStyledItemDelegate(list)
        , m_list(list)
    { }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        m_list->DrawItemContent(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return { m_list->viewport()->width(), m_list->ItemHeight() };
    }

private:
    CRecentFoldersListBox* m_list;
};

void drawPin(QPainter& painter, const QRect& item, const QColor& color)
{
    const QPoint head(item.right() - 12, item.center().y() - 3);
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    painter.drawEllipse(head, 3, 3);
    painter.drawLine(head, head + QPoint(0, 9));
}

} // namespace

QString FolderDisplayName(const CZelFolderHistoryItem& item)
{
    if (!item.GetDisplayName().isEmpty())
        return item.GetDisplayName();
    const QString folder = item.GetFolder();
    const QString own = QFileInfo(folder).fileName();
    if (!own.isEmpty())
        return own;
    const QString parentPart = QFileInfo(folder).path();
    return parentPart.isEmpty() || parentPart == QStringLiteral(".") ? folder : parentPart;
}

CRecentFoldersListBox::CRecentFoldersListBox(const CPropsProvider* settings, QWidget* parent)
    : QListWidget(parent)
    , m_settings(settings)
{
    setItemDelegate(new FolderItemDelegate(this));
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OnChooseItem(row(item)); });
}

int CRecentFoldersListBox::ItemHeight() const
{
    return std::max(fontMetrics().height() * 5 / 2, kIconSize + 4);
}

void CRecentFoldersListBox::FillList(const QString& select)
{
    clear();
    std::vector<CZelFolderHistoryItem> history;
    if (m_settings) {
        const PropRef option(m_settings->FindProp(OPT_CAPTURE_FOLDER));
        if (const auto* folder = dynamic_cast<const CZelFolderProp*>(option.get()))
            history = folder->GetHistory();
    }
    for (const CZelFolderHistoryItem& item : history)
        AddItem(item);
    if (select.isEmpty())
        return;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(FolderRole).toString() == select) {
            setCurrentRow(i);
            return;
        }
    }
}

int CRecentFoldersListBox::AddItem(const CZelFolderHistoryItem& entry)
{
    const QString text = QStringLiteral("%1\n%2").arg(FolderDisplayName(entry), entry.GetFolder());
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == text)
            return -1;
    auto* added = new QListWidgetItem(text, this);
    added->setData(FolderRole, entry.GetFolder());
    added->setData(PinnedRole, entry.IsPinned());
    const QIcon icon = QFileIconProvider().icon(QFileInfo(entry.GetFolder()));
    if (!icon.isNull())
        added->setIcon(icon);
    return count() - 1;
}

void CRecentFoldersListBox::ChooseFolder(const QString& folder)
{
    m_chosenFolder = folder;
    emit FolderChosen(folder);
}

void CRecentFoldersListBox::OnChooseItem(int index)
{
    if (QListWidgetItem* entry = item(index))
        ChooseFolder(entry->data(FolderRole).toString());
}

void CRecentFoldersListBox::OnChooseSelection()
{
    if (currentRow() >= 0 && currentItem()->isSelected())
        OnChooseItem(currentRow());
}

void CRecentFoldersListBox::TogglePin(int index)
{
    if (QListWidgetItem* entry = item(index))
        entry->setData(PinnedRole, !entry->data(PinnedRole).toBool());
}

void CRecentFoldersListBox::DrawItemContent(QPainter& painter, const QRect& rect, int index, bool selected) const
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        return;
    const platform::kit::KitColors& colors = platform::kit::visualManager().colors();
    painter.fillRect(rect, selected ? colors.highlight : colors.window);
    const QColor textColor = selected ? colors.highlightedText : colors.text;

    int textLeft = rect.left();
    if (!entry->icon().isNull()) {
        const QRect iconRect(
            rect.left() + kIconLeft, rect.top() + (rect.height() - kIconSize) / 2, kIconSize, kIconSize);
        entry->icon().paint(&painter, iconRect);
        textLeft = iconRect.right() + 1 + 1;
    }
    const QRect text = QRect(textLeft, rect.top(), rect.right() - textLeft + 1, rect.height())
                           .adjusted(kTextInset, 0, -kTextInset, 0);
    painter.setPen(textColor);
    const QString content = entry->text();
    const qsizetype lineBreak = content.indexOf(u'\n');
    if (lineBreak < 0) {
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, content);
    } else {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        const QFontMetrics regularMetrics(font());
        const int free = text.height() - boldMetrics.height() - regularMetrics.height();
        const int gap = free > 0 ? free / 3 : 0;
        const QRect nameLine(text.left(), text.top() + gap, text.width(), boldMetrics.height());
        const QRect pathLine(text.left(), nameLine.bottom() + 1 + gap, text.width(), regularMetrics.height());
        painter.setFont(bold);
        painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            boldMetrics.elidedText(content.left(lineBreak), Qt::ElideRight, nameLine.width()));
        painter.setFont(font());
        painter.drawText(pathLine, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            regularMetrics.elidedText(content.mid(lineBreak + 1), Qt::ElideRight, pathLine.width()));
    }
    if (entry->data(PinnedRole).toBool())
        drawPin(painter, rect, textColor);
}

void CRecentFoldersListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnChooseSelection();
        return;
    }
    QListWidget::keyPressEvent(event);
}
