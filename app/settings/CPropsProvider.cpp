#include "app/settings/CPropsProvider.h"

#include "app/RegisteredMessages.h"
#include "app/RegularFile.h"
#include "app/settings/CAppProp.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CRectProp.h"
#include "app/settings/IPropListView.h"
#include "app/settings/XmlDocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>

#include <algorithm>
#include <limits>
#include <mutex>

namespace {

QString underscored(const QString& text)
{
    QString result = text;
    result.replace(u' ', u'_');
    return result;
}

// Deeper than any schema nests; a deeper file is not read, so that nothing walks or
// writes a nesting that grows without bound.
constexpr int kMaxDepth = 64;

// Levels of elements below the document, without recursion.
int depthOf(const pugi::xml_document& document)
{
    int depth = 0;
    int deepest = 0;
    pugi::xml_node node = document.first_child();
    while (node) {
        deepest = std::max(deepest, depth + 1);
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
        if (depth < 0)
            break;
    }
    return deepest;
}

void visit(CAppProp* option, const std::function<void(CAppProp*)>& callback, std::span<const quint32> excluded)
{
    if (std::find(excluded.begin(), excluded.end(), option->GetID()) == excluded.end())
        callback(option);
    for (int i = 0; i < option->GetSubItemsCount(); ++i)
        visit(option->GetSubItem(i), callback, excluded);
}

} // namespace

CPropsProvider::CPropsProvider()
    : m_rootName(QStringLiteral("app"))
    , m_versionText(QStringLiteral("ver"))
{ }

CPropsProvider::~CPropsProvider()
{
    for (auto& [id, option] : m_idMap)
        option->Release();
    m_idMap.clear();
    while (!m_topLevel.empty()) {
        CAppProp* option = m_topLevel.front();
        m_topLevel.erase(m_topLevel.begin());
        option->Release();
    }
}

bool CPropsProvider::Init(const QString& path, const QString& rootName, const QString& version)
{
    if (!rootName.isEmpty())
        m_rootName = underscored(rootName);
    if (!version.isEmpty())
        m_versionText = underscored(version);
    if (!DeclareProps())
        return false;
    if (!Load(path))
        Save(path, 0);
    return true;
}

bool CPropsProvider::ParseFile(const QString& path, pugi::xml_document& document)
{
    const RegularFileRead file = readRegularFile(path, kMaxSettingsFileBytes);
    if (file.state == RegularFileState::Missing)
        return false;
    QString problem = file.problem;
    if (file.state == RegularFileState::Read) {
        const QByteArray& bytes = file.bytes;
        const pugi::xml_parse_result parsed
            = document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            problem = QStringLiteral("%1 at byte %2").arg(QString::fromUtf8(parsed.description())).arg(parsed.offset);
        else if (depthOf(document) > kMaxDepth)
            problem = QStringLiteral("nested deeper than %1 levels").arg(kMaxDepth);
        else
            return CheckKeepable(path, bytes, document);
    }
    document.reset();
    KeepAside(path,
        QStringLiteral("The settings file \"%1\" could not be read (%2). The program uses its defaults, and the file "
                       "is kept as \"%1.corrupt\" before it is replaced.")
            .arg(path, problem));
    return false;
}

bool CPropsProvider::CheckKeepable(const QString& path, const QByteArray& bytes, const pugi::xml_document& document)
{
    QString problem;
    if (!document.child(m_rootName.toUtf8().constData()))
        problem = QStringLiteral("it has no \"%1\" element").arg(m_rootName);
    else if (!QUtf8StringView(bytes).isValidUtf8())
        problem = QStringLiteral("it holds text that is not UTF-8");
    if (problem.isEmpty()) {
        if (m_unreadablePath == path)
            m_unreadablePath.clear();
        return true;
    }
    // A save would rewrite what the load could not take as it is.
    KeepAside(path,
        QStringLiteral("The settings file \"%1\" cannot be kept as it is (%2). The program uses what it could read, "
                       "and the file is kept as \"%1.corrupt\" before it is replaced.")
            .arg(path, problem));
    return true;
}

void CPropsProvider::KeepAside(const QString& path, const QString& report)
{
    m_unreadablePath = path;
    if (m_reporter && !m_reportedPaths.contains(path)) {
        m_reportedPaths.insert(path);
        m_reporter(report);
    }
}

bool CPropsProvider::Load(const QString& path)
{
    m_path = path;
    pugi::xml_document document;
    const bool loaded = ParseFile(path, document);
    if (loaded) {
        const QByteArray rootName = m_rootName.toUtf8();
        ReadProps(document.child(rootName.constData()));
    }
    AfterLoad(true);
    SetDirty(false);
    return loaded;
}

pugi::xml_node CPropsProvider::BuildDocument(pugi::xml_document& document) const
{
    return BuildXmlDocument(document, m_rootName, m_versionText, GetComment());
}

bool CPropsProvider::WriteDocument(const pugi::xml_document& document, const QString& path)
{
    if (!m_unreadablePath.isEmpty() && m_unreadablePath == path && QFile::exists(path)) {
        // The user's file may hold settings we could not read: keep it before it goes.
        if (!setFileAside(path, &m_lastError))
            return false;
        m_unreadablePath.clear();
    }
    QString error;
    if (!WriteXmlDocument(document, path, &error)) {
        m_lastError = error;
        return false;
    }
    m_lastError.clear();
    return true;
}

bool CPropsProvider::Save(const QString& path, int /*flag*/)
{
    if (!IsDirty())
        return true;
    pugi::xml_document document;
    pugi::xml_node root = BuildDocument(document);
    WriteProps(root);
    if (!WriteDocument(document, path))
        return false;
    SetDirty(false);
    return true;
}

bool CPropsProvider::ReadProps(const pugi::xml_node& root)
{
    for (CAppProp* option : m_topLevel) {
        PropRef held((option->AddRef(), option));
        option->ReadXml(this, root);
    }
    return true;
}

bool CPropsProvider::WriteProps(pugi::xml_node& root)
{
    for (CAppProp* option : m_topLevel) {
        PropRef held((option->AddRef(), option));
        option->WriteXml(this, root);
    }
    return true;
}

bool CPropsProvider::SaveIfPath(int flag)
{
    return m_path.isEmpty() || Save(m_path, flag);
}

bool CPropsProvider::Flush()
{
    return SaveIfPath(1);
}

bool CPropsProvider::AddProp(CAppProp* option, CAppProp* parent)
{
    if (!option)
        return false;
    const quint16 id = quint16(option->GetID() & 0xFFFF);
    {
        std::shared_lock lock(m_valueLock);
        if (m_idMap.contains(id))
            return false;
    }
    if (std::find(m_topLevel.begin(), m_topLevel.end(), option) != m_topLevel.end())
        return false;

    const bool indexed = option->IsIndexed();
    if (indexed) {
        std::unique_lock lock(m_valueLock);
        m_idMap.emplace(id, option);
    }
    if (parent) {
        if (!parent->IsShown())
            option->SetShown(false);
        if (!option->IsShown())
            option->Show(false, false);
        parent->AddSubItem(option);
        if (!indexed)
            option->Release();
    } else {
        // The map already holds the creator's reference of an indexed option.
        if (indexed)
            option->AddRef();
        m_topLevel.push_back(option);
    }
    return true;
}

CAppProp* CPropsProvider::FindProp(quint32 id) const
{
    std::shared_lock lock(m_valueLock);
    const auto found = m_idMap.find(quint16(id & 0xFFFF));
    if (found == m_idMap.end())
        return nullptr;
    found->second->AddRef();
    return found->second;
}

bool CPropsProvider::GetBool(quint32 id, bool fallback) const
{
    const PropRef option(FindProp(id));
    return option ? option->GetBool() : fallback;
}

int CPropsProvider::GetInt(quint32 id, int fallback) const
{
    const PropRef option(FindProp(id));
    if (!option)
        return fallback;
    const PropValue value = option->GetValue();
    switch (value.type()) {
    case VarType::Int:
    case VarType::I2:
    case VarType::I4:
    case VarType::UI2:
        return int(value.integerValue());
    case VarType::UI4:
    case VarType::UInt:
        // An unsigned value no int can hold does not convert.
        return value.integerValue() <= std::numeric_limits<int>::max() ? int(value.integerValue()) : fallback;
    default:
        return fallback;
    }
}

RectValue CPropsProvider::GetRect(quint32 id, const RectValue& fallback) const
{
    const PropRef option(FindProp(id));
    if (!dynamic_cast<CRectProp*>(option.get()))
        return fallback;
    return option->GetRect();
}

QString CPropsProvider::GetValueText(quint32 id) const
{
    const PropRef option(FindProp(id));
    return option ? option->FormatValue() : QString();
}

bool CPropsProvider::IsOptionSelected(quint32 id, const QString& text) const
{
    const PropRef option(FindProp(id));
    return option && option->IsOptionSelected(text);
}

bool CPropsProvider::SetBool(quint32 id, int value)
{
    const PropRef option(FindProp(id));
    if (!option)
        return false;
    if (value != int(option->GetBool()))
        option->SetBool(value == 1 ? 1 : 0);
    return true;
}

bool CPropsProvider::SetInt(quint32 id, int value)
{
    const PropRef option(FindProp(id));
    if (!option)
        return false;
    option->SetInt(value);
    return true;
}

bool CPropsProvider::SetRect(quint32 id, const RectValue& rect)
{
    const PropRef option(FindProp(id));
    if (!dynamic_cast<CRectProp*>(option.get()))
        return false;
    option->SetRect(rect);
    return true;
}

void CPropsProvider::NotifyChanged(quint32 id)
{
    const PropRef option(FindProp(id));
    const platform::WindowHandle window = GetNotifyWindow();
    if (!option || window == platform::WindowHandle::Null)
        return;
    (void)platform::sendMessage(window, BCGM_PROPERTYCHANGED, platform::WParam(id),
        platform::LParam(reinterpret_cast<quintptr>(option.get())));
}

bool CPropsProvider::OnPropChanged(CAppProp* /*option*/, bool /*redraw*/)
{
    SetDirty(true);
    return true;
}

void CPropsProvider::ForEachProp(const std::function<void(CAppProp*)>& callback, std::span<const quint32> excludedIds)
{
    for (CAppProp* option : m_topLevel)
        visit(option, callback, excludedIds);
}

void CPropsProvider::FillPropertyList(IPropListView* list, bool redraw, bool adjustLayout, quint32 groupId)
{
    for (CAppProp* option : m_topLevel) {
        if (!option->IsShown() || !option->HasShownSubItems())
            continue;
        if (groupId == 0) {
            option->AddRef();
            option->SetPropList(list);
            list->AddProperty(option);
        } else if (option->GetID() == groupId) {
            for (int i = 0; i < option->GetSubItemsCount(); ++i) {
                CAppProp* sub = option->GetSubItem(i);
                sub->AddRef();
                sub->SetPropList(list);
                list->AddProperty(sub);
            }
        }
    }
    if (adjustLayout) {
        list->AdjustLayout();
        if (redraw && list->HasWindow())
            list->RedrawWindow();
    }
}

void CPropsProvider::AfterLoad(bool redraw)
{
    for (auto& [id, option] : m_idMap)
        if (auto* group = dynamic_cast<CBoolGroupProp*>(option))
            group->ApplyGroupState();
    IPropListView* list = nullptr;
    for (auto& [id, option] : m_idMap) {
        OnPropChanged(option, false);
        if (!list)
            list = option->GetPropList();
    }
    if (redraw && list && list->HasWindow())
        list->AdjustLayout();
}
