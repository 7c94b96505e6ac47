#include "uikit/CButtonsMenuCtrl.h"

#include "platform/kit/VisualManager.h"
#include "uikit/CButtonsMenuObject.h"
#include "uikit/CHorzBtnsMenuObject.h"
#include "uikit/CRadialBtnsMenuObject.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CButtonsMenuCtrl::CButtonsMenuCtrl(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::TabFocus);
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

void CButtonsMenuCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), platform::kit::visualManager().colors().dialogBackground);
    if (m_object)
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
