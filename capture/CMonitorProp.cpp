#include "capture/CMonitorProp.h"

#include "capture/CMonitors.h"

#include <QCursor>

namespace {

const QString kUnderCursor = QStringLiteral("Under the Mouse Cursor");

QString entryText(int number, const CMonitor& monitor)
{
    return QStringLiteral("Display%1 (%2x%3)").arg(number).arg(monitor.GetRect().width()).arg(monitor.GetRect().height());
}

} // namespace

CMonitorProp::CMonitorProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : CAppProp(provider, name, id, PropValue::fromText({}), description)
{
    AllowEdit(false);
}

void CMonitorProp::FillMonitorOptions()
{
    const CMonitors monitors;
    QStringList choices { kUnderCursor };
    for (int i = 0; i < monitors.GetCount(); ++i)
        choices.append(entryText(i + 1, monitors.GetMonitor(i)));
    SetOptions(choices);
    CAppProp::ParseValue(kUnderCursor);
    CommitModifiedValue();
    SetShown(choices.size() > 1);
}

CMonitor CMonitorProp::GetCaptureMonitor() const
{
    return GetCaptureMonitor(CMonitors().GetMonitors(), QCursor::pos());
}

CMonitor CMonitorProp::GetCaptureMonitor(const std::vector<CMonitor>& monitors, std::optional<QPoint> cursor) const
{
    const int entry = int(GetOptions().indexOf(FormatValue()));
    if (entry >= 1 && entry <= int(monitors.size()))
        return monitors.at(size_t(entry - 1));
    const CMonitor* primary = nullptr;
    for (const CMonitor& monitor : monitors) {
        if (monitors.size() > 1 && cursor && monitor.GetRect().contains(*cursor))
            return monitor;
        if (!primary && monitor.IsPrimary())
            primary = &monitor;
    }
    if (primary)
        return *primary;
    return monitors.empty() ? CMonitor() : monitors.front();
}

bool CMonitorProp::ParseValue(const QString& text)
{
    if (GetValue().type() != VarType::Text)
        return false;
    for (const QString& choice : GetOptions())
        if (choice.compare(text, Qt::CaseInsensitive) == 0)
            return CAppProp::ParseValue(choice);
    const CMonitors monitors;
    for (int i = 0; i < monitors.GetCount(); ++i)
        if (monitors.GetMonitor(i).IsPrimary())
            return CAppProp::ParseValue(entryText(i + 1, monitors.GetMonitor(i)));
    return CAppProp::ParseValue(text);
}

CAppProp* CreateMonitorProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
{
    auto* option = new CMonitorProp(provider, name, id, description);
    option->FillMonitorOptions();
    return option;
}
