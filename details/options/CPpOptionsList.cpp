#include "details/options/CPpOptionsList.h"

#include "app/RegisteredMessages.h"
#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CAppProp.h"
#include "app/settings/CPropsProvider.h"
#include "details/options/OptionsIcons.h"
#include "details/options/OptionsViewMetrics.h"
#include "platform/MessageTarget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

int smallIconWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
}

} // namespace

CPpOptionsList::CPpOptionsList(const OptionsSources& sources, quint32 groupId, bool includeWorkspace, QWidget* parent)
    : PropertyList(parent)
    , m_sources(sources)
    , m_groupId(groupId)
    , m_includeWorkspace(includeWorkspace)
{
    // The pages offer no context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    SetSmallIconWidth(smallIconWidth());
}

CPpOptionsList::~CPpOptionsList()
{
    ReleaseOptions();
}

void CPpOptionsList::ReleaseOptions()
{
    TakeAllItems();
    for (CAppProp* option : std::exchange(m_options, {})) {
        if (option->GetPropList() == this)
            option->SetPropList(nullptr);
        option->Release();
    }
}

bool CPpOptionsList::WorkspaceBool(quint32 id, bool fallback) const
{
    return m_sources.workspace ? m_sources.workspace->GetBool(id, fallback) : fallback;
}

void CPpOptionsList::Init()
{
    SetMinDescriptionHeight(optionsmetrics::MinDescriptionHeight(TextHeight()));
    UpdateFonts();
    EnableSearchBar(WorkspaceBool(WKS_SHOW_SEARCH, false));
    EnableDescriptionArea(WorkspaceBool(WKS_SHOW_DESCRIPTIONS, true));
    const optionsmetrics::IconStrip strip = optionsmetrics::GroupIconStrip(smallIconWidth());
    m_groupIcons = OptionsIconStrip(strip.id);
    m_groupIconSize = strip.cellSize;
    Rebuild();
    EnableDescriptionArea(true);
}

void CPpOptionsList::UpdateFonts()
{
    QFont regular = QApplication::font();
    const QFont menu = QApplication::font("QMenu");
    regular.setPointSizeF(menu.pointSizeF() > 0 ? menu.pointSizeF() : regular.pointSizeF());
    regular.setWeight(menu.weight());
    regular.setItalic(menu.italic());
    QFont bold = QApplication::font();
    bold.setBold(true);
    SetListFont(regular, bold);
    SetMinDescriptionHeight(optionsmetrics::MinDescriptionHeight(TextHeight()));
}

void CPpOptionsList::Rebuild()
{
    ReleaseOptions();
    if (m_includeWorkspace && m_sources.workspace)
        m_sources.workspace->FillPropertyList(this, false, false, 0);
    if (m_sources.capture)
        m_sources.capture->FillPropertyList(this, true, true, m_groupId);
    PropertyList::AdjustLayout();
    SendToMainWindow(WM_PROFILE_NAME_CHANGED, 0, 0);
    const auto& rows = GetRows();
    if (GetTopLevelItems().empty() || rows.empty())
        return;
    platform::kit::PropertyItem* first = rows.front().item;
    SetCurSel(first);
}

void CPpOptionsList::SendToMainWindow(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) const
{
    if (!m_sources.capture)
        return;
    const platform::WindowHandle window = m_sources.capture->GetNotifyWindow();
    if (platform::isWindow(window))
        (void)platform::sendMessage(window, id, wParam, lParam);
}

void CPpOptionsList::AddProperty(CAppProp* option)
{
    m_options.push_back(option);
    AddItem(option);
}

void CPpOptionsList::RedrawProperty(CAppProp* option)
{
    RedrawItem(option);
}

void CPpOptionsList::AdjustLayout()
{
    PropertyList::AdjustLayout();
}

void CPpOptionsList::RedrawWindow()
{
    repaint();
}

void CPpOptionsList::OnPropertyChanged(CAppProp* option)
{
    SendToMainWindow(
        BCGM_PROPERTYCHANGED, platform::WParam(kControlId), platform::LParam(reinterpret_cast<quintptr>(option)));
}

bool CPpOptionsList::IsEditing(const CAppProp* option) const
{
    return PropertyList::IsEditing(option);
}

void CPpOptionsList::EndEditItem()
{
    PropertyList::EndEditItem(false);
}

void CPpOptionsList::EditItem(CAppProp* option)
{
    PropertyList::EditItem(option);
}

QRect CPpOptionsList::GetButtonScreenRect(const CAppProp* option) const
{
    const int row = RowOf(option);
    if (row < 0)
        return {};
    const QRect button = GetLayout().ButtonRect(row);
    return QRect(mapToGlobal(button.topLeft()), button.size());
}

int CPpOptionsList::GetValueColumnScreenLeft() const
{
    return mapToGlobal(QPoint(GetLayout().ValueColumnLeft(), 0)).x();
}

void CPpOptionsList::TakeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void CPpOptionsList::OnGroupExpanded(platform::kit::PropertyItem* item, bool expanding)
{
    if (!item || !expanding || !WorkspaceBool(WKS_SINGLE_GROUP_EXPANSION, true))
        return;
    const auto& topLevel = GetTopLevelItems();
    if (std::find(topLevel.begin(), topLevel.end(), item) == topLevel.end())
        return;
    for (platform::kit::PropertyItem* other : topLevel)
        if (other->IsGroup() && other->IsExpanded())
            other->Expand(false);
}

bool CPpOptionsList::DrawGroupIcon(QPainter& painter, platform::kit::PropertyItem* item, const QRect& rect)
{
    const int index = optionsmetrics::GroupIconIndex(static_cast<CAppProp*>(item)->GetID());
    if (index < 0 || m_groupIcons.isNull())
        return false;
    const QPoint offset(
        std::max(0, (rect.width() - m_groupIconSize) / 2), std::max(0, (rect.height() - m_groupIconSize) / 2));
    painter.drawPixmap(
        rect.topLeft() + offset, m_groupIcons, QRect(index * m_groupIconSize, 0, m_groupIconSize, m_groupIconSize));
    return true;
}

void CPpOptionsList::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (HandleKey(event))
        return;
    // An Enter the list did not use acts as the space bar on the selected option.
    if (enter && GetCurSel() && !QApplication::activePopupWidget()) {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        HandleKey(&space);
        return;
    }
    QWidget::keyPressEvent(event);
}

void CPpOptionsList::mouseDoubleClickEvent(QMouseEvent* event)
{
    PropertyList::mouseDoubleClickEvent(event);
    // A switch group toggles from its name too, while it shows no sub-options.
    auto* option = static_cast<CAppProp*>(GetCurSel());
    if (!option || !option->IsEnabled() || !option->IsGroup() || !option->IsValueList() || option->HasVisibleSubItems())
        return;
    const platform::kit::PropertyHit hit = HitTest(event->position().toPoint());
    if (hit.row != RowOf(option) || event->position().x() >= GetLayout().ValueColumnLeft())
        return;
    if (option->OnDblClkValue() == platform::kit::ItemAction::ClickButton)
        PressButton(option);
}

bool CPpOptionsList::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange) {
        const bool result = PropertyList::event(event);
        UpdateFonts();
        return result;
    }
    return PropertyList::event(event);
}
