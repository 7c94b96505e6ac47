#include "uikit/CThemedFontComboBox.h"

#include "platform/kit/VisualManager.h"

#include <QCollator>
#include <QFontDatabase>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolBar>

#include <algorithm>

namespace {

bool s_drawNamesInOwnFace = false;
constexpr int kMinItemHeight = 16;
constexpr int kOwnFaceGrowth = 4;

} // namespace

CThemedFontComboBox::CThemedFontComboBox(QWidget* parent)
    : platform::kit::ComboBox(parent)
    , m_inToolBar(qobject_cast<QToolBar*>(parent) != nullptr)
{
    if (!m_inToolBar)
        FillFonts();
}

void CThemedFontComboBox::FillFonts()
{
    clear();
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    QCollator collator;
    std::sort(families.begin(), families.end(),
        [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    for (const QString& family : families) {
        addItem(family);
        const int row = count() - 1;
        setItemData(row, QFontDatabase::isSmoothlyScalable(family), ScalableRole);
        setItemData(row, QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol), SymbolRole);
    }
}

bool CThemedFontComboBox::SelectFont(const QString& name)
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void CThemedFontComboBox::SetDrawNamesInOwnFace(bool on)
{
    s_drawNamesInOwnFace = on;
}

bool CThemedFontComboBox::DrawsNamesInOwnFace()
{
    return s_drawNamesInOwnFace;
}

QPixmap CThemedFontComboBox::FontTypeImage(int index)
{
    if (index != 1)
        return {};
    // Drawn here: a double "T" as outline fonts are marked.
    static const QPixmap s_outline = [] {
        QPixmap pixmap(kImageSize, kImageSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(QRect(0, 0, 11, 13), Qt::AlignCenter, QStringLiteral("T"));
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(QRect(5, 3, 11, 13), Qt::AlignCenter, QStringLiteral("T"));
        return pixmap;
    }();
    return s_outline;
}

void CThemedFontComboBox::drawItem(QPainter& painter, const QStyleOptionViewItem& option, int index) const
{
    painter.save();
    const bool selected = option.state & QStyle::State_Selected;
    const QColor textColor = platform::kit::visualManager().fillComboItem(painter, option.rect, selected);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.rect = option.rect;
        focus.state = option.state;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (index >= 0) {
        const QPixmap image = FontTypeImage(itemData(index, ScalableRole).toBool() ? 1 : -1);
        if (!image.isNull())
            painter.drawPixmap(
                option.rect.left(), option.rect.top() + (option.rect.height() - image.height()) / 2, image);
        QFont nameFont = font();
        if (s_drawNamesInOwnFace && !itemData(index, SymbolRole).toBool()) {
            nameFont.setFamily(itemText(index));
            const int pixels = QFontInfo(font()).pixelSize();
            nameFont.setPixelSize(pixels + kOwnFaceGrowth);
        }
        painter.setFont(nameFont);
        painter.setPen(textColor);
        painter.drawText(option.rect.adjusted(kNameOffset, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(index));
    }
    painter.restore();
}

QSize CThemedFontComboBox::itemSize(const QStyleOptionViewItem&, int) const
{
    QFont bold = font();
    bold.setBold(true);
    const int height = std::max({ QFontMetrics(font()).height(), QFontMetrics(bold).height(), kMinItemHeight });
    return { width(), height };
}

void CThemedFontComboBox::keyPressEvent(QKeyEvent* event)
{
    if (m_inToolBar && handleToolBarKey(event))
        return;
    platform::kit::ComboBox::keyPressEvent(event);
}
