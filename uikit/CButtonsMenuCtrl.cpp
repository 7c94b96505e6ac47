#include "uikit/CButtonsMenuCtrl.h"

#include "app/WindowHelpers.h"
#include "platform/kit/Shadow.h"
#include "platform/kit/VisualManager.h"
#include "uikit/CAppToolTipCtrl.h"
#include "uikit/CButtonsMenuObject.h"
#include "uikit/CHorzBtnsMenuObject.h"
#include "uikit/CRadialBtnsMenuObject.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

QAccessibleInterface* AccessibleButtonsMenu(const QString& className, QObject* object)
{
    if (className != QLatin1String("CButtonsMenuCtrl") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::PopupMenu);
}

} // namespace

CButtonsMenuCtrl::CButtonsMenuCtrl(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A click on a button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleButtonsMenu);
        return true;
    }();
    (void)installed;
}

CButtonsMenuCtrl::~CButtonsMenuCtrl() = default;

void CButtonsMenuCtrl::SetLayoutKind(LayoutKind kind)
{
    m_layoutKind = kind;
}

CButtonsMenuObject* CButtonsMenuCtrl::GetVisualObject()
{
    if (m_object)
        return m_object.get();
    if (m_layoutKind == LayoutKind::Radial)
        m_object = std::make_unique<CRadialBtnsMenuObject>();
    else
        m_object = std::make_unique<CHorzBtnsMenuObject>();
    m_object->SetRect(rect());
    m_object->SetRedraw([this] { update(); });
    m_object->SetCommandSink([this](int commandId) {
        QMetaObject::invokeMethod(this, [this, commandId] { emit commandPosted(commandId); }, Qt::QueuedConnection);
    });
    return m_object.get();
}

int CButtonsMenuCtrl::IconSize() const
{
    return m_object ? m_object->IconSize() : 0;
}

bool CButtonsMenuCtrl::event(QEvent* event)
{
    if (event->type() == IdleUpdateEvent::type()) {
        if (m_object)
            m_object->UpdateCommandUI(m_updateHandler, static_cast<IdleUpdateEvent*>(event)->disableIfNoHandler());
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void CButtonsMenuCtrl::ShowToolTip(const QPoint& point, const QPoint& global)
{
    const std::optional<CommandStrings> tip = m_toolTips && m_object ? m_object->ToolTipAt(point) : std::nullopt;
    if (!tip || (tip->label.isEmpty() && tip->description.isEmpty())) {
        if (m_toolTip)
            m_toolTip->hide();
        return;
    }
    if (!m_toolTip)
        m_toolTip = new CAppToolTipCtrl(this);
    m_toolTip->setLabel(tip->label);
    m_toolTip->setDescription(tip->description);
    m_toolTip->showAt(global);
}

void CButtonsMenuCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Only a translucent window of its own can show a shadow, and it keeps its corners clear.
    const bool layered = isWindow() && testAttribute(Qt::WA_TranslucentBackground);
    if (!layered)
        painter.fillRect(rect(), platform::kit::visualManager().colors().dialogBackground);
    if (!m_object)
        return;
    m_object->SetShadowSize(layered && platform::kit::compositingActive() ? kShadowSize : 0);
    m_object->Draw(painter, isEnabled());
}

void CButtonsMenuCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_object)
        return;
    m_object->SetRect(rect());
    setMask(m_object->WindowRegion(size()));
}

void CButtonsMenuCtrl::mousePressEvent(QMouseEvent* event)
{
    if (m_object && event->button() == Qt::LeftButton)
        m_object->OnMouseDown(event->position());
}

void CButtonsMenuCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_object && event->button() == Qt::LeftButton)
        m_object->OnMouseUp(event->position());
}

void CButtonsMenuCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_object)
        m_object->OnMouseMove(event->position());
}

void CButtonsMenuCtrl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_toolTip)
        m_toolTip->hide();
    if (m_object)
        m_object->OnMouseLeave();
}

void CButtonsMenuCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    if (!m_object || !m_object->OnKeyDown(event->key(), keypad))
        QWidget::keyPressEvent(event);
}

void CButtonsMenuCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!m_object)
        return;
    if (event->type() == QEvent::PaletteChange && m_object->HasThemeColors())
        m_object->SetColorTheme(0);
    else if (event->type() == QEvent::EnabledChange)
        update();
}
