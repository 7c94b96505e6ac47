#include "uikit/CHistoryToolTipCtrl.h"

#include "app/paths/CFileSpec.h"

#include <QFileInfo>

CHistoryToolTipCtrl::CHistoryToolTipCtrl(QWidget* parent)
    : CAppToolTipCtrl(parent)
{ }

QSize CHistoryToolTipCtrl::MaxThumbSize(QSize stored, int smallIconWidth)
{
    return { stored.width() * smallIconWidth / 16, stored.height() * smallIconWidth / 16 };
}

void CHistoryToolTipCtrl::SetFile(const QString& path)
{
    if (path.compare(m_path, Qt::CaseInsensitive) == 0 && !m_path.isEmpty())
        return;
    // A file that vanished must not keep the previous file's details on show.
    if (!Load(path))
        ClearDetails();
    m_path = path;
}

void CHistoryToolTipCtrl::ClearDetails()
{
    m_sizeText.clear();
}

bool CHistoryToolTipCtrl::Load(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    m_sizeText = CFileSpec::FormatFileSize(quint64(info.size()));
    return true;
}

QString CHistoryToolTipCtrl::GetText() const
{
    return m_sizeText.isEmpty() ? QString() : QStringLiteral("Size: ") + m_sizeText;
}

void CHistoryToolTipCtrl::UpdateTexts()
{
    setLabel(GetText());
    setDescription(QString());
    setImage(QImage());
}

void CHistoryToolTipCtrl::ShowFile(const QString& path, QPoint cursor)
{
    SetFile(path);
    UpdateTexts();
    adjustSize();
    showAt(cursor);
}
