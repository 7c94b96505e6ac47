#include "app/config/CWorkspaceProps.h"

#include "app/config/UpdateDefaults.h"
#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBlobProp.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CRectProp.h"
#include "platform/Archive.h"
#include "platform/VersionNumbers.h"

#include <algorithm>

namespace {

constexpr quint16 kLongCount = 0xFFFF;

// Replaces the working list from its option; an empty option leaves it as it was, and
// so does a damaged one, so no hash read before the damage half-replaces the list.
void readHashes(CPropsProvider& provider, quint32 id, std::vector<quint32>& hashes)
{
    const PropRef option(provider.FindProp(id));
    const auto* blob = dynamic_cast<CBlobProp*>(option.get());
    if (!blob)
        return;
    const QByteArray bytes = blob->GetData();
    if (!bytes.isEmpty())
        (void)DecodeCountedWords(bytes, 1, hashes);
}

void storeHashes(CPropsProvider& provider, quint32 id, const std::vector<quint32>& hashes)
{
    const PropRef option(provider.FindProp(id));
    if (option)
        option->ParseValue(EncodeBlob(EncodeCountedWords(hashes, 1))); // bypasses the dirty flag
}

} // namespace

QByteArray EncodeCountedWords(const std::vector<quint32>& words, int wordsPerRecord)
{
    const size_t records = words.size() / size_t(wordsPerRecord);
    QByteArray bytes;
    platform::Archive archive(&bytes, platform::Archive::Mode::Store);
    if (records < kLongCount)
        archive << quint16(records);
    else
        archive << kLongCount << quint32(records);
    for (size_t i = 0; i < records * size_t(wordsPerRecord); ++i)
        archive << words[i];
    return bytes;
}

bool DecodeCountedWords(const QByteArray& bytes, int wordsPerRecord, std::vector<quint32>& words)
{
    try {
        platform::Archive archive(bytes);
        quint16 shortCount = 0;
        archive >> shortCount;
        quint32 records = shortCount;
        if (shortCount == kLongCount)
            archive >> records;
        // Checked against the bytes that follow before anything is allocated.
        archive.CheckCount(records, 4 * wordsPerRecord);
        std::vector<quint32> decoded(size_t(records) * size_t(wordsPerRecord));
        for (quint32& word : decoded)
            archive >> word;
        words = std::move(decoded);
        return true;
    } catch (const platform::ArchiveException&) {
        return false;
    }
}

bool CWorkspaceProps::DeclareProps()
{
    const RectValue noRect;

    auto* control = new CAppPropGroup(this, QStringLiteral("ControlWnd"), WKS_GROUP_CONTROL_WND);
    control->SetShown(false);
    if (!AddProp(control))
        return false;
    AddProp(new CBoolProp(this, QStringLiteral("Fr%1").arg(GetVersionText()), WKS_FIRST_RUN, true), control);
    AddProp(new CRectProp(this, QStringLiteral("WndPos"), WKS_WIDGET_RECT, noRect), control);
    AddProp(new CBlobProp(this, QStringLiteral("DoNotAskAgain"), WKS_DO_NOT_ASK_AGAIN), control);
    AddProp(new CBlobProp(this, QStringLiteral("DoNotShowNotifyAgain"), WKS_DO_NOT_SHOW_NOTIFY), control);
    AddProp(new CRectProp(this, QStringLiteral("NotifyPos"), WKS_NOTIFY_RECT, noRect), control);

    auto* history = new CAppPropGroup(this, QStringLiteral("History"), WKS_GROUP_HISTORY);
    history->SetShown(false);
    if (!AddProp(history))
        return false;
    AddProp(new CRectProp(this, QStringLiteral("WndPos"), WKS_HISTORY_RECT, noRect), history);
    AddProp(new CBlobProp(this, QStringLiteral("Columns"), WKS_HISTORY_COLUMNS), history);
    AddProp(new CBlobProp(this, QStringLiteral("ColumnWidth"), WKS_HISTORY_COLUMN_WIDTH), history);
    AddProp(new CBlobProp(this, QStringLiteral("ColumnOrder"), WKS_HISTORY_COLUMN_ORDER), history);
    AddProp(new CRectProp(this, QStringLiteral("LastFieldChooserPos"), WKS_FIELD_CHOOSER_RECT, noRect), history);
    AddProp(new CAppProp(this, QStringLiteral("IsFieldChooserVisible"), WKS_FIELD_CHOOSER_VISIBLE,
                PropValue::fromBool(false)),
        history);
    AddProp(new CSizeProp(this, QStringLiteral("ThumbSize96Dpi"), WKS_THUMB_SIZE, { 256, 256 }), history);
    AddProp(new CAppProp(this, QStringLiteral("Splitter"), WKS_HISTORY_SPLITTER, PropValue::fromR4(0.5f)), history);
    AddProp(new CBoolProp(this, QStringLiteral("ShowHistorySearch"), WKS_SHOW_HISTORY_SEARCH, false), history);
    AddProp(new CBoolProp(this, QStringLiteral("ShowFavoritesSearch"), WKS_SHOW_FAVORITES_SEARCH, false), history);

    auto* options = new CAppPropGroup(this, QStringLiteral("Options"), WKS_GROUP_OPTIONS);
    options->SetShown(false);
    if (!AddProp(options))
        return false;
    AddProp(new CRectProp(this, QStringLiteral("WndPos"), WKS_OPTIONS_RECT, noRect), options);
    auto* expansion = new CBlobProp(this, QStringLiteral("GrpExpInfo"), WKS_GROUP_EXPANSION);
    // One entry: the "Hot Keys" group (1000) expanded.
    expansion->ParseValue(EncodeBlob(EncodeCountedWords({ 1000, 1 }, 2)));
    expansion->CommitModifiedValue();
    AddProp(expansion, options);
    AddProp(new CBoolProp(this, QStringLiteral("ShowSearch"), WKS_SHOW_SEARCH, false), options);
    AddProp(new CBoolProp(this, QStringLiteral("ShowDescriptions"), WKS_SHOW_DESCRIPTIONS, true), options);
    AddProp(new CBoolProp(this, QStringLiteral("SingleGroupExpansion"), WKS_SINGLE_GROUP_EXPANSION, true), options);

    auto* info = new CAppPropGroup(this, QStringLiteral("Info"), WKS_GROUP_INFO);
    info->SetShown(false);
    if (!AddProp(info))
        return false;
    AddProp(new CRectProp(this, QStringLiteral("WndPos"), WKS_INFO_RECT, noRect), info);

    // Where the update check looks and whom it trusts.
    auto* update = new CAppPropGroup(this, QStringLiteral("Update"), WKS_GROUP_UPDATE);
    update->SetShown(false);
    if (!AddProp(update))
        return false;
    AddProp(new CAppProp(this, QStringLiteral("Server"), WKS_UPDATE_SERVER,
                PropValue::fromText(QString::fromLatin1(kDefaultUpdateServer))),
        update);
    AddProp(new CAppProp(this, QStringLiteral("WebSite"), WKS_UPDATE_WEB_SITE,
                PropValue::fromText(QString::fromLatin1(kDefaultUpdateWebSite))),
        update);
    AddProp(new CAppProp(this, QStringLiteral("PublicKey"), WKS_UPDATE_PUBLIC_KEY,
                PropValue::fromText(QString::fromLatin1(kDefaultUpdatePublicKey))),
        update);
    return true;
}

bool CWorkspaceProps::Load(const QString& path)
{
    if (!CPropsProvider::Load(path))
        return false;
    readHashes(*this, WKS_DO_NOT_ASK_AGAIN, m_doNotAsk);
    readHashes(*this, WKS_DO_NOT_SHOW_NOTIFY, m_doNotNotify);
    return true;
}

bool CWorkspaceProps::Save(const QString& path, int flag)
{
    storeHashes(*this, WKS_DO_NOT_ASK_AGAIN, m_doNotAsk);
    storeHashes(*this, WKS_DO_NOT_SHOW_NOTIFY, m_doNotNotify);
    return CPropsProvider::Save(path, flag);
}

QString CWorkspaceProps::GetComment() const
{
    return QStringLiteral("%1 workspace").arg(QString::fromUtf8(platform::kProductName));
}

bool CWorkspaceProps::containsHash(quint32 hash) const
{
    return std::find(m_doNotAsk.begin(), m_doNotAsk.end(), hash) != m_doNotAsk.end();
}

void CWorkspaceProps::rememberHash(quint32 hash)
{
    Remember(m_doNotAsk, hash, WKS_DO_NOT_ASK_AGAIN);
}

bool CWorkspaceProps::containsNotifyHash(quint32 hash) const
{
    return std::find(m_doNotNotify.begin(), m_doNotNotify.end(), hash) != m_doNotNotify.end();
}

void CWorkspaceProps::rememberNotifyHash(quint32 hash)
{
    Remember(m_doNotNotify, hash, WKS_DO_NOT_SHOW_NOTIFY);
}

void CWorkspaceProps::Remember(std::vector<quint32>& hashes, quint32 hash, quint32 optionId)
{
    if (std::find(hashes.begin(), hashes.end(), hash) != hashes.end())
        return;
    hashes.push_back(hash);
    // Dirty, or a save that nothing else asked for would drop the answer.
    SetDirty(true);
    NotifyChanged(optionId);
}
