#include "details/options/COptionsView.h"

#include "app/config/CaptureOptionIds.h"
#include "details/options/CBaseOptionsPP.h"
#include "details/options/COptionsPSheet.h"
#include "details/options/CPpOptionsList.h"
#include "details/options/OptionsViewMetrics.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The form's size in dialog units.
constexpr QSize kFormDialogUnits { 496, 305 };

struct PageSpec
{
    const char* title;
    quint32 groupId;
    bool includeWorkspace;
};

constexpr PageSpec kPages[] = {
    { "Preferences", OPT_GROUP_PREFERENCES, true },
    { "Hot-Keys", OPT_GROUP_HOTKEYS, false },
    { "Image", OPT_GROUP_IMAGE, false },
    { "Post-Capture Actions", OPT_GROUP_POST_CAPTURE, false },
};

int smallIconWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
}

} // namespace

COptionsView::COptionsView(const OptionsSources& sources, QWidget* parent)
    : QWidget(parent)
    , m_sources(sources)
    , m_profileLabel(new QLabel(QStringLiteral("Current &Profile:"), this))
    , m_profileButton(new QPushButton(QStringLiteral("Profile"), this))
{
    m_profileLabel->setBuddy(m_profileButton);
    m_profileLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool COptionsView::CreateView(QWidget* parentFrame)
{
    if (parentFrame && parentWidget() != parentFrame)
        setParent(parentFrame);
    setObjectName(QString::number(kViewId));
    OnInitialUpdate();
    resize(GetIdealSize());
    show();
    return true;
}

void COptionsView::OnInitialUpdate()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* profileRow = new QHBoxLayout;
    profileRow->addWidget(m_profileLabel, 1);
    profileRow->addWidget(m_profileButton);
    layout->addLayout(profileRow);
    m_profileLabel->setVisible(m_showProfileRow);
    m_profileButton->setVisible(m_showProfileRow);

    const int smallIcon = smallIconWidth();
    const int profileLeft = m_showProfileRow ? m_profileButton->x() : 0;
    const int listWidth = optionsmetrics::PageListWidth(profileLeft, smallIcon);
    m_sheet = new COptionsPSheet(listWidth, optionsmetrics::PageIconStrip(smallIcon).id, this);
    for (const PageSpec& spec : kPages)
        m_sheet->AddPage(
            new CBaseOptionsPP(QString::fromUtf8(spec.title), m_sources, spec.groupId, spec.includeWorkspace, m_sheet));
    layout->addWidget(m_sheet, 1);
    SetProfileText(m_profileButton->text());
}

void COptionsView::SetProfileText(const QString& text)
{
    m_profileButton->setText(text);
}

void COptionsView::RefreshPages()
{
    if (!m_sheet)
        return;
    for (int i = 0; i < m_sheet->GetPageCount(); ++i)
        if (CPpOptionsList* list = m_sheet->GetPage(i)->GetList())
            list->Rebuild();
}

QSize COptionsView::GetIdealSize() const
{
    // Dialog units: a quarter of the average character width, an eighth of the height.
    const QFontMetrics metrics(font());
    const int averageWidth = metrics.averageCharWidth();
    const QSize form(kFormDialogUnits.width() * averageWidth / 4, kFormDialogUnits.height() * metrics.height() / 8);
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return { form.width(), form.height() + scrollBar * (smallIconWidth() / 8) };
}

void COptionsView::OnThemeChanged()
{
    if (!m_sheet)
        return;
    for (int i = 0; i < m_sheet->GetPageCount(); ++i)
        if (CPpOptionsList* list = m_sheet->GetPage(i)->GetList())
            list->update();
}
