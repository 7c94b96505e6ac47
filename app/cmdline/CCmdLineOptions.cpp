#include "app/cmdline/CCmdLineOptions.h"

#include "app/cmdline/CCommandLine.h"

#include <QLocale>

#include <algorithm>

namespace {

bool isSwitchWord(const QString& token)
{
    return token.startsWith(u'-');
}

} // namespace

CCmdLineException::CCmdLineException(const QString& message, const CCmdLineOptions* options)
    : m_text(options ? options->FormatUsage(message) : message)
{ }

QString CCmdLineOptions::ToUpper(const QString& text)
{
    return QLocale::system().toUpper(text);
}

QString CCmdLineOptions::TypedSwitch(const QString& word)
{
    if (!isSwitchWord(word))
        return {};
    // "--name" and "-name" name the same switch.
    return ToUpper(word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1));
}

void CCmdLineOptions::AddOption(const QString& name, int kind, const QString& text, const QString& key)
{
    auto descriptor = std::make_unique<CCmdLineOptionDesc>();
    descriptor->name = ToUpper(name);
    descriptor->kind = kind;
    descriptor->text = text;
    descriptor->key = ToUpper(key);
    const auto place = std::find_if(m_descriptors.begin(), m_descriptors.end(),
        [&](const auto& other) { return other->name.size() <= descriptor->name.size(); });
    m_descriptors.insert(place, std::move(descriptor));
}

void CCmdLineOptions::Reset()
{
    m_values.clear();
    m_lookup.clear();
}

void CCmdLineOptions::BuildLookup()
{
    m_lookup.clear();
    std::vector<std::pair<QString, const CCmdLineOptionDesc*>> entries;
    for (const auto& descriptor : m_descriptors) {
        entries.emplace_back(descriptor->name, descriptor.get());
        if (!descriptor->key.isEmpty())
            entries.emplace_back(descriptor->key, descriptor.get());
    }
    // Every shortening that no later entry shares names the switch too.
    QStringList ambiguous;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].first.size() <= 1)
            continue;
        const QString prefix = entries[i].first.chopped(1);
        const bool shared = std::any_of(entries.begin() + qsizetype(i) + 1, entries.end(),
            [&](const auto& later) { return later.first.startsWith(prefix); });
        if (shared || ambiguous.contains(prefix)) {
            ambiguous.append(prefix);
            continue;
        }
        entries.emplace_back(prefix, entries[i].second);
    }
    for (const auto& [text, descriptor] : entries)
        m_lookup[text] = descriptor;
}

void CCmdLineOptions::Fail(const char* format, const QString& name) const
{
    // The message fits its buffer; a long typed name is cut rather than the sentence.
    QString message = QString::asprintf(format, qUtf8Printable(name));
    if (message.size() > kMessageCapacity - 1) {
        const qsizetype room = kMessageCapacity - 1 - (message.size() - name.size()) - 3;
        message = QString::asprintf(
            format, qUtf8Printable(name.left(std::max<qsizetype>(0, room)) + QStringLiteral("...")));
    }
    throw CCmdLineException(message, this);
}

void CCmdLineOptions::Parse(QString& leftover, const CCommandLine& commandLine)
{
    leftover.clear();
    Reset();
    BuildLookup();
    const QStringList& tokens = commandLine.tokens();
    const int count = commandLine.count();
    for (int i = 0; i < count; ++i) {
        const QString& token = tokens.at(i);
        if (!isSwitchWord(token)) {
            leftover += token + u' ';
            continue;
        }
        const QString typed = TypedSwitch(token);
        const auto found = m_lookup.find(typed);
        if (found == m_lookup.end())
            Fail("%s is not a valid switch\r\n", typed);
        const CCmdLineOptionDesc& descriptor = *found->second;
        const int kind = descriptor.kind;

        if (m_values.count(descriptor.name)) {
            if (!(kind & CCmdLineOptionDesc::kRepeatable))
                Fail("%s can only be specified once\r\n", typed);
            if (kind & CCmdLineOptionDesc::kSkipRepeat)
                continue;
        }
        if (!(kind & CCmdLineOptionDesc::kArgument)) {
            m_values[descriptor.name] = Value();
            continue;
        }
        if (kind & CCmdLineOptionDesc::kPair) {
            if (i + 2 > count - 1)
                Fail("%s requires 2 arguments\r\n", descriptor.name);
            m_values[descriptor.name].pairs[tokens.at(i + 1)] = tokens.at(i + 2);
            i += 2;
        } else if (!(kind & CCmdLineOptionDesc::kFreeArgument)) {
            const QString& next = tokens.at(i + 1);
            if (next == QString(CCommandLine::kSentinel) || isSwitchWord(next))
                Fail("%s requires an argument\r\n", descriptor.name);
            m_values[descriptor.name] = Value { { next }, {} };
            ++i;
        } else {
            if (i + 1 > count - 1)
                Fail("%s requires an argument\r\n", descriptor.name);
            m_values[descriptor.name].list.append(tokens.at(i + 1));
            ++i;
        }
    }
}

QString CCmdLineOptions::GetValue(const QString& name) const
{
    const Value* value = FindValue(name);
    return value && !value->list.isEmpty() ? value->list.first() : QString();
}

bool CCmdLineOptions::IsGiven(const QString& name) const
{
    return FindValue(name) != nullptr;
}

const CCmdLineOptions::Value* CCmdLineOptions::FindValue(const QString& name) const
{
    const auto found = m_values.find(ToUpper(name));
    return found == m_values.end() ? nullptr : &found->second;
}

void CCmdLineOptions::RemoveValue(const QString& name)
{
    const QString upper = ToUpper(name);
    m_values.erase(upper);
    m_lookup.erase(upper);
}

QString CCmdLineOptions::FormatUsage(const QString& message) const
{
    QString usage = message + u'\n';
    for (const auto& descriptor : m_descriptors) {
        const QString key = descriptor->key.isEmpty() ? QString() : QStringLiteral("(-") + descriptor->key + u')';
        const QString line = u'-' + descriptor->name + u'\t' + key + u'\t' + descriptor->text + u'\n';
        usage += line.left(kUsageLineCapacity - 1);
    }
    return usage;
}
