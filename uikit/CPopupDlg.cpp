#include "uikit/CPopupDlg.h"

#include "platform/kit/VisualManager.h"
#include "uikit/DialogIds.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

CPopupDlg* g_popupDialogs = nullptr;
bool g_popupComboDropped = false;

namespace {
constexpr int kBorder = 2;
}

CPopupDlg::CPopupDlg(QWidget* parent)
    : CAppDialog(parent)
    , m_behavior(new platform::kit::PopupBehavior(this))
{
    setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    connect(m_behavior, &platform::kit::PopupBehavior::comboListShownChanged, this,
            [](bool shown) { g_popupComboDropped = shown; });
}

CPopupDlg::~CPopupDlg()
{
    if (m_behavior->comboListShown())
        g_popupComboDropped = false;
    Unlink();
}

int CPopupDlg::DoModal()
{
    return IDCANCEL;
}

bool CPopupDlg::CreateAt(QWidget* parent, int left, int top, int right, int bottom)
{
    m_creating = true;
    m_alignment = left >= right ? platform::kit::PopupAlignment::Right : platform::kit::PopupAlignment::Left;
    m_anchor = QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top));
    if (parent != parentWidget())
        setParent(parent, windowFlags());
    m_givenParent = parent;
    // A popup laid out by its layout takes its natural size; others keep the size they were given.
    if (layout())
        adjustSize();
    setGeometry(ComputePosition());
    show();
    m_creating = false;
    if (!isVisible())
        return false;
    // Linked only once shown, so a failed creation leaves nothing behind in the chain.
    m_next = g_popupDialogs;
    g_popupDialogs = this;
    activateWindow();
    // Keys go to a popup's focus widget: the control the dialog chose when it was shown
    // keeps the focus.
    if (!focusWidget())
        setFocus();
    return true;
}

QRect CPopupDlg::ComputePosition() const
{
    const QPoint corner(m_anchor.x() + m_anchor.width(), m_anchor.y() + m_anchor.height());
    QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return platform::kit::popupGeometry(m_anchor, size(), workArea, m_alignment);
}

void CPopupDlg::done(int result)
{
    CAppDialog::done(result);
    if (!m_destroying) {
        m_destroying = true;
        Unlink();
        deleteLater();
    }
}

void CPopupDlg::Unlink()
{
    for (CPopupDlg** link = &g_popupDialogs; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
    m_next = nullptr;
}

bool CPopupDlg::OnInitDialog()
{
    CAppDialog::OnInitDialog();
    setDragByClientArea(false);
    return true;
}

void CPopupDlg::keyPressEvent(QKeyEvent* event)
{
    // A popup has no system menu.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        event->accept();
        return;
    }
    CAppDialog::keyPressEvent(event);
}

void CPopupDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::kit::visualManager().drawWindowFrame(painter, rect(), kBorder, true);
}
