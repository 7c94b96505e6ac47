#include "platform/kit/RibbonBar.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/RibbonPanel.h"
#include "platform/kit/VisualManager.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::kit {

namespace {

constexpr int kSmallIconSide = 16;

// "&Home" shows as "Home"; "&&" stays one "&".
QString WithoutMnemonic(const QString& title)
{
    QString text;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == QLatin1Char('&') && i + 1 < title.size())
            ++i;
        text += title[i];
    }
    return text;
}

QChar MnemonicOf(const QString& title)
{
    for (qsizetype i = 0; i + 1 < title.size(); ++i) {
        if (title[i] != QLatin1Char('&'))
            continue;
        if (title[i + 1] != QLatin1Char('&'))
            return title[i + 1];
        ++i;
    }
    return {};
}

QKeySequence AltKey(const QString& keyTip)
{
    return QKeySequence(QStringLiteral("Alt+") + keyTip.toUpper());
}

QToolButton* MakeRowButton(QWidget* parent, Qt::ToolButtonStyle style)
{
    auto* button = new QToolButton(parent);
    button->setToolButtonStyle(style);
    button->setIconSize(QSize(kSmallIconSide, kSmallIconSide));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Draws the key tips of the category's buttons over the ribbon; the mouse goes through.
class KeyTipOverlay : public QWidget
{
public:
    explicit KeyTipOverlay(RibbonBar* ribbon)
        : QWidget(ribbon)
        , m_ribbon(ribbon)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(ribbon->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const KitColors& colors = visualManager().colors();
        const QFontMetrics metrics(font());
        for (const RibbonPanelSpec& panel : m_ribbon->panels()) {
            for (const RibbonButtonSpec& button : panel.buttons) {
                QToolButton* widget = m_ribbon->panelButton(button.commandId);
                const QString tip = splitRibbonLabel(button.label).keyTip.toUpper();
                if (!widget || tip.isEmpty() || !widget->isVisible())
                    continue;
                const QRect place(widget->mapTo(m_ribbon, QPoint(0, 0)), widget->size());
                const int side = std::max(metrics.height(), metrics.horizontalAdvance(tip)) + 4;
                const QRect badge(place.center().x() - side / 2, place.bottom() - side + 1, side, side);
                painter.fillRect(badge, colors.toolTip);
                painter.setPen(colors.toolTipBorder);
                painter.drawRect(badge.adjusted(0, 0, -1, -1));
                painter.setPen(widget->isEnabled() ? colors.toolTipText : colors.disabledText);
                painter.drawText(badge, Qt::AlignCenter, tip);
            }
        }
    }

private:
    RibbonBar* m_ribbon;
};

RibbonBar::RibbonBar(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tabRow = new QWidget(this);
    auto* tabLayout = new QHBoxLayout(m_tabRow);
    tabLayout->setContentsMargins(2, 1, 2, 0);
    tabLayout->setSpacing(1);
    m_quickAccessLayout = new QHBoxLayout();
    m_quickAccessLayout->setSpacing(0);
    tabLayout->addLayout(m_quickAccessLayout);
    m_quickAccessMenuButton = MakeRowButton(m_tabRow, Qt::ToolButtonIconOnly);
    m_quickAccessMenuButton->setArrowType(Qt::DownArrow);
    m_quickAccessMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_quickAccessMenuButton->setMenu(new QMenu(m_quickAccessMenuButton));
    m_quickAccessMenuButton->hide();
    tabLayout->addWidget(m_quickAccessMenuButton);
    tabLayout->addSpacing(8);
    m_categoryTab = MakeRowButton(m_tabRow, Qt::ToolButtonTextOnly);
    m_categoryTab->setCheckable(true);
    m_categoryTab->setChecked(true);
    m_categoryTab->hide();
    m_categoryTab->installEventFilter(this);
    connect(m_categoryTab, &QToolButton::clicked, this, &RibbonBar::OnCategoryClicked);
    tabLayout->addWidget(m_categoryTab);
    tabLayout->addStretch(1);
    m_tabButtonLayout = new QHBoxLayout();
    m_tabButtonLayout->setSpacing(1);
    tabLayout->addLayout(m_tabButtonLayout);
    m_minimizeButton = MakeRowButton(m_tabRow, Qt::ToolButtonIconOnly);
    m_minimizeButton->setArrowType(Qt::UpArrow);
    m_minimizeButton->hide();
    connect(m_minimizeButton, &QToolButton::clicked, this, &RibbonBar::toggleMinimized);
    tabLayout->addWidget(m_minimizeButton);
    layout->addWidget(m_tabRow);

    m_panelRow = new QWidget(this);
    m_panelLayout = new QHBoxLayout(m_panelRow);
    m_panelLayout->setContentsMargins(2, 2, 2, 2);
    m_panelLayout->setSpacing(0);
    m_panelLayout->addStretch(1);
    layout->addWidget(m_panelRow);
}

RibbonBar::~RibbonBar() = default;

void RibbonBar::setCategory(const QString& title, const QList<QIcon>& smallImages, const QList<QIcon>& largeImages)
{
    m_categoryTitle = title;
    m_smallImages = smallImages;
    m_largeImages = largeImages;
    m_categoryTab->setText(WithoutMnemonic(title));
    m_categoryTab->show();
    const QChar key = MnemonicOf(title);
    if (!key.isNull()) {
        auto* shortcut = new QShortcut(AltKey(key), this);
        connect(shortcut, &QShortcut::activated, this, &RibbonBar::showKeyTips);
    }
}

void RibbonBar::setPanelImages(const QList<QIcon>& images)
{
    m_panelImages = images;
}

void RibbonBar::addPanel(const RibbonPanelSpec& panel)
{
    for (const RibbonButtonSpec& button : panel.buttons) {
        QIcon icon;
        const int index = button.imageIndex;
        if (index >= 0 && index < m_smallImages.size())
            icon.addPixmap(m_smallImages[index].pixmap(kSmallIconSide));
        if (index >= 0 && index < m_largeImages.size())
            icon.addPixmap(m_largeImages[index].pixmap(RibbonPanel::kLargeIconSide));
        ActionFor(button.commandId, splitRibbonLabel(button.label).text, icon);
    }
    const QIcon image
        = panel.imageIndex >= 0 && panel.imageIndex < m_panelImages.size() ? m_panelImages[panel.imageIndex] : QIcon();
    auto* widget = new RibbonPanel(panel, image, m_actions, m_panelRow);
    m_panelLayout->insertWidget(m_panelLayout->count() - 1, widget);
    m_panels.push_back(widget);
    RebuildQuickAccess();
    FitPanels();
}

std::vector<RibbonPanelSpec> RibbonBar::panels() const
{
    std::vector<RibbonPanelSpec> specs;
    for (const RibbonPanel* panel : m_panels)
        specs.push_back(panel->spec());
    return specs;
}

RibbonPanel* RibbonBar::panel(int index) const
{
    return index >= 0 && index < static_cast<int>(m_panels.size()) ? m_panels[index] : nullptr;
}

void RibbonBar::addTabButton(const RibbonButtonSpec& button, const QIcon& icon)
{
    const RibbonLabel label = splitRibbonLabel(button.label);
    QAction* action = ActionFor(button.commandId, label.text, icon);
    auto* widget = MakeRowButton(m_tabRow, Qt::ToolButtonTextBesideIcon);
    widget->setDefaultAction(action);
    m_tabButtonLayout->addWidget(widget);
    m_tabButtons.push_back(button);
    m_tabButtonWidgets[button.commandId] = widget;
    if (!label.keyTip.isEmpty()) {
        auto* shortcut = new QShortcut(AltKey(label.keyTip), this);
        connect(shortcut, &QShortcut::activated, action, [action] {
            if (action->isEnabled())
                action->trigger();
        });
    }
}

void RibbonBar::setQuickAccessCommands(const std::vector<QuickAccessItem>& items)
{
    m_quickAccess = items;
    RebuildQuickAccess();
}

void RibbonBar::setQuickAccessShown(int commandId, bool shown)
{
    for (QuickAccessItem& item : m_quickAccess) {
        if (item.commandId == commandId && item.shown != shown) {
            item.shown = shown;
            RebuildQuickAccess();
            return;
        }
    }
}

void RibbonBar::RebuildQuickAccess()
{
    for (auto& [id, widget] : m_quickAccessWidgets) {
        m_quickAccessLayout->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
    m_quickAccessWidgets.clear();
    QMenu* menu = m_quickAccessMenuButton->menu();
    menu->clear();
    for (const QuickAccessItem& item : m_quickAccess) {
        QAction* action = commandAction(item.commandId);
        if (!action)
            continue; // its panel is not there yet
        QAction* choice = menu->addAction(action->text());
        choice->setCheckable(true);
        choice->setChecked(item.shown);
        const int id = item.commandId;
        connect(choice, &QAction::toggled, this, [this, id](bool on) {
            // The menu is rebuilt from here; let the click finish first.
            QMetaObject::invokeMethod(
                this, [this, id, on] { setQuickAccessShown(id, on); }, Qt::QueuedConnection);
        });
        if (!item.shown)
            continue;
        auto* widget = MakeRowButton(m_tabRow, Qt::ToolButtonIconOnly);
        widget->setDefaultAction(action);
        m_quickAccessLayout->addWidget(widget);
        m_quickAccessWidgets[item.commandId] = widget;
    }
    m_quickAccessMenuButton->setVisible(!menu->isEmpty());
}

void RibbonBar::setMinimizeButtonShown(bool shown)
{
    m_minimizeButton->setVisible(shown);
}

bool RibbonBar::isMinimizeButtonShown() const
{
    return !m_minimizeButton->isHidden();
}

void RibbonBar::setMinimized(bool minimized)
{
    m_panelsDropped = false;
    m_panelRow->setVisible(!minimized);
    m_minimizeButton->setArrowType(minimized ? Qt::DownArrow : Qt::UpArrow);
    if (minimized == m_minimized)
        return;
    m_minimized = minimized;
    emit minimizedChanged(minimized);
}

QAction* RibbonBar::commandAction(int commandId) const
{
    const auto found = m_actions.find(commandId);
    return found == m_actions.end() ? nullptr : found->second;
}

std::vector<int> RibbonBar::commandIds() const
{
    std::vector<int> ids;
    for (const auto& [id, action] : m_actions)
        ids.push_back(id);
    return ids;
}

void RibbonBar::updateCommands(const std::function<void(platform::CommandUpdate&)>& handler)
{
    for (const auto& [id, action] : m_actions) {
        platform::CommandUpdate update(id);
        if (handler)
            handler(update);
        if (!update.isHandled())
            update.enable(false);
        update.applyTo(action);
    }
    if (m_keyTips)
        m_keyTips->update();
}

QAction* RibbonBar::ActionFor(int commandId, const QString& text, const QIcon& icon)
{
    QAction* action = commandAction(commandId);
    if (!action) {
        action = new QAction(this);
        connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
        m_actions.emplace(commandId, action);
    }
    if (action->text().isEmpty())
        action->setText(text);
    if (action->icon().isNull())
        action->setIcon(icon);
    return action;
}

void RibbonBar::OnCommand(int commandId)
{
    hideKeyTips();
    if (m_panelsDropped)
        setMinimized(true);
    emit commandTriggered(commandId);
}

void RibbonBar::OnCategoryClicked()
{
    m_categoryTab->setChecked(true);
    if (!m_minimized)
        return;
    if (m_panelsDropped)
        setMinimized(true);
    else
        ShowPanels();
}

void RibbonBar::ShowPanels()
{
    m_panelsDropped = m_minimized;
    m_panelRow->show();
    FitPanels();
}

bool RibbonBar::arePanelsVisible() const
{
    return !m_panelRow->isHidden();
}

QToolButton* RibbonBar::panelButton(int commandId) const
{
    if (!arePanelsVisible())
        return nullptr;
    for (const RibbonPanel* panel : m_panels) {
        if (QToolButton* button = panel->button(commandId))
            return button;
    }
    return nullptr;
}

QToolButton* RibbonBar::tabButton(int commandId) const
{
    const auto found = m_tabButtonWidgets.find(commandId);
    return found == m_tabButtonWidgets.end() ? nullptr : found->second;
}

QToolButton* RibbonBar::quickAccessButton(int commandId) const
{
    const auto found = m_quickAccessWidgets.find(commandId);
    return found == m_quickAccessWidgets.end() ? nullptr : found->second;
}

void RibbonBar::showKeyTips()
{
    if (m_keyTips || m_panels.empty())
        return;
    if (!arePanelsVisible())
        ShowPanels();
    m_focusBeforeKeyTips = QApplication::focusWidget();
    m_keyTips = new KeyTipOverlay(this);
    m_keyTips->show();
    m_keyTips->raise();
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::ShortcutFocusReason);
}

void RibbonBar::hideKeyTips()
{
    if (!m_keyTips)
        return;
    delete std::exchange(m_keyTips, nullptr);
    setFocusPolicy(Qt::NoFocus);
    if (m_focusBeforeKeyTips)
        m_focusBeforeKeyTips->setFocus(Qt::OtherFocusReason);
    else if (hasFocus())
        clearFocus();
}

void RibbonBar::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyTips) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        hideKeyTips();
        if (m_panelsDropped)
            setMinimized(true);
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty())
        return;
    for (const RibbonPanel* panel : m_panels) {
        for (const RibbonButtonSpec& button : panel->spec().buttons) {
            if (splitRibbonLabel(button.label).keyTip.compare(typed, Qt::CaseInsensitive) != 0)
                continue;
            QAction* action = commandAction(button.commandId);
            if (action && action->isEnabled())
                action->trigger();
            return;
        }
    }
}

void RibbonBar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    hideKeyTips();
}

void RibbonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const KitColors& colors = visualManager().colors();
    painter.fillRect(rect(), colors.face);
    if (arePanelsVisible()) {
        const QRect panels = m_panelRow->geometry();
        painter.fillRect(panels, colors.window);
        painter.setPen(colors.shadow);
        painter.drawLine(panels.left(), panels.top(), panels.right(), panels.top());
    }
    painter.setPen(colors.shadow);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void RibbonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitPanels();
    if (m_keyTips)
        m_keyTips->setGeometry(rect());
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_categoryTab && event->type() == QEvent::MouseButtonDblClick) {
        toggleMinimized();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RibbonBar::FitPanels()
{
    // Panels give up their buttons from the right until the rest fits.
    const QMargins margins = m_panelLayout->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    int needed = 0;
    for (const RibbonPanel* panel : m_panels)
        needed += panel->expandedWidth();
    for (auto it = m_panels.rbegin(); it != m_panels.rend(); ++it) {
        const bool collapse = needed > room && width() > 0;
        if (collapse)
            needed -= (*it)->expandedWidth() - (*it)->collapsedWidth();
        (*it)->setCollapsed(collapse);
    }
}

} // namespace platform::kit
