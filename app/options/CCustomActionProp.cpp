#include "app/options/CCustomActionProp.h"

#include "app/CommandLineSplit.h"
#include "app/paths/CPathSpec.h"

#include <algorithm>
#include <vector>

CCustomActionProp::CCustomActionProp(
    CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : HistoryListProp(provider, name, id, {}, description, u';')
{ }

std::optional<CustomActionCommand> CCustomActionProp::ExpandOutputMacros(const QString& outputPath) const
{
    if (outputPath.trimmed().isEmpty())
        return std::nullopt;
    const QString command = FormatValue().trimmed();
    if (command.isEmpty())
        return std::nullopt;

    CPathSpec path;
    path.SetPath(outputPath);
    QString folder = path.GetPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // The path is already one argument: it needs no quotes of its own.
    const std::pair<QString, QString> macros[] = {
        { QStringLiteral("%OutPath"), outputPath },
        { QStringLiteral("%OutDrive"), path.GetDrive() },
        { QStringLiteral("%OutDir"), folder },
        { QStringLiteral("%OutFileName"), path.GetFileName() },
        { QStringLiteral("%OutBaseFileName"), path.GetBaseName() },
        { QStringLiteral("%OutExt"), path.GetExtension() },
    };

    CustomActionCommand result;
    QString arguments;
    SplitCommandLine(command, result.program, arguments);
    QStringList tokens = SplitArgumentList(arguments);
    tokens.prepend(result.program);

    // Occurrences are found in the command as typed, so a path that itself holds a
    // macro's text is never expanded a second time.
    struct Hit
    {
        qsizetype token;
        qsizetype position;
        qsizetype length;
        QString text;
    };
    std::vector<Hit> hits;
    for (const auto& [macro, replacement] : macros) {
        for (qsizetype token = 0; token < tokens.size(); ++token) {
            const qsizetype position = tokens.at(token).indexOf(macro, 0, Qt::CaseInsensitive);
            if (position >= 0) {
                hits.push_back({ token, position, macro.size(), replacement });
                break;
            }
        }
    }
    // From the back, so earlier positions stay valid.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.token != b.token ? a.token < b.token : a.position > b.position;
    });
    for (const Hit& hit : hits)
        tokens[hit.token].replace(hit.position, hit.length, hit.text);

    result.program = tokens.takeFirst();
    result.arguments = tokens;
    return result;
}
