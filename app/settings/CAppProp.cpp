#include "app/settings/CAppProp.h"

#include "app/settings/CPropsProvider.h"
#include "app/settings/IPropListView.h"
#include "app/settings/PropText.h"

#include <algorithm>
#include <mutex>

namespace {
// Options not (yet) given a provider are only touched by their creator, but still
// need some lock to take.
std::shared_mutex s_orphanValueLock;

bool equalsIgnoringCase(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}
} // namespace

CAppProp::CAppProp(CPropsProvider* provider, const QString& name, quint32 id, const PropValue& value,
    const QString& description, const QString& editMask, const QString& editTemplate, const QString& validChars)
    : m_value(value)
    , m_originalValue(value)
    , m_provider(provider)
    , m_id(id)
    , m_name(name)
    , m_description(description)
    , m_editMask(editMask)
    , m_editTemplate(editTemplate)
    , m_validChars(validChars)
{ }

CAppProp::~CAppProp()
{
    for (CAppProp* option : m_subItems)
        option->Release();
}

void CAppProp::AddRef()
{
    m_refCount.fetch_add(1, std::memory_order_relaxed);
}

void CAppProp::Release()
{
    if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

std::shared_mutex& CAppProp::ValueLock() const
{
    return m_provider ? m_provider->ValueLock() : s_orphanValueLock;
}

void CAppProp::Show(bool visible, bool adjustLayout)
{
    m_visible = visible;
    if (adjustLayout && m_list)
        m_list->AdjustLayout();
}

void CAppProp::Expand(bool expanded)
{
    m_expanded = expanded;
    if (m_list)
        m_list->AdjustLayout();
}

void CAppProp::AddSubItem(CAppProp* option)
{
    option->AddRef();
    option->m_parent = this;
    option->SetPropList(m_list);
    m_subItems.push_back(option);
}

bool CAppProp::HasShownSubItems() const
{
    for (const CAppProp* option : m_subItems)
        if (option->IsShown())
            return true;
    return false;
}

bool CAppProp::HasVisibleSubItems() const
{
    if (!m_valueList)
        return false;
    for (const CAppProp* option : m_subItems)
        if (option->IsVisible())
            return true;
    return false;
}

void CAppProp::SetOptions(const QStringList& choices)
{
    std::unique_lock lock(ValueLock());
    m_choices = choices;
}

void CAppProp::EnableSpinControl(bool enable, int minimum, int maximum)
{
    m_spin = enable;
    m_spinMin = minimum;
    m_spinMax = maximum;
}

void CAppProp::SetPropList(IPropListView* list)
{
    m_list = list;
    for (CAppProp* option : m_subItems)
        option->SetPropList(list);
}

void CAppProp::Redraw()
{
    if (m_list)
        m_list->RedrawProperty(this);
}

PropValue CAppProp::GetValue() const
{
    std::shared_lock lock(ValueLock());
    return m_value;
}

PropValue CAppProp::GetOriginalValue() const
{
    std::shared_lock lock(ValueLock());
    return m_originalValue;
}

bool CAppProp::AskProvider()
{
    return !m_provider || m_provider->OnPropChanged(this, true);
}

bool CAppProp::EndEditing()
{
    if (!m_list || !m_list->IsEditing(this))
        return false;
    m_list->EndEditItem();
    return true;
}

void CAppProp::ReopenEditing(bool wasEditing)
{
    if (wasEditing && m_list)
        m_list->EditItem(this);
}

void CAppProp::SetValue(const PropValue& value)
{
    {
        std::shared_lock lock(ValueLock());
        if (!m_value.isEmpty() && m_value.type() != value.type())
            return;
    }
    ChangeOwnValue(m_value, value);
}

void CAppProp::ResetOriginalValue()
{
    std::unique_lock lock(ValueLock());
    m_value = m_originalValue;
}

void CAppProp::CommitModifiedValue()
{
    std::unique_lock lock(ValueLock());
    m_originalValue = m_value;
}

bool CAppProp::IsModified() const
{
    std::shared_lock lock(ValueLock());
    return !(m_value == m_originalValue);
}

QString CAppProp::FormatValue() const
{
    if (m_valueList) {
        QStringList texts;
        for (const CAppProp* option : m_subItems)
            texts.append(option->FormatValue());
        return texts.join(QStringLiteral(", "));
    }
    const PropValue value = GetValue();
    if (value.isInteger())
        return QString::number(value.integerValue());
    switch (value.type()) {
    case VarType::R4:
    case VarType::R8:
        return proptext::formatFixed(value.realValue());
    case VarType::Text:
        return value.textValue();
    case VarType::Bool:
        return value.boolValue() ? QStringLiteral("Yes") : QStringLiteral("No");
    case VarType::UI1:
        return value.integerValue() == 0 ? QString() : QString(QChar(char16_t(value.integerValue())));
    default:
        break;
    }
    return QStringLiteral("*** error ***");
}

bool CAppProp::ParseValue(const QString& text)
{
    std::unique_lock lock(ValueLock());
    if (m_value.isInteger()) {
        m_value.setInteger(proptext::parseLeadingInteger(text));
        return true;
    }
    switch (m_value.type()) {
    case VarType::R4:
    case VarType::R8: {
        const QString trimmed = text.trimmed();
        m_value.setReal(trimmed.isEmpty() ? 0.0 : proptext::parseLeadingReal(trimmed));
        return true;
    }
    case VarType::Text:
        m_value.setText(text);
        return true;
    case VarType::Bool: {
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].isSpace())
            --end;
        m_value.setBool(QStringView(text).left(end) == u"Yes");
        return true;
    }
    case VarType::UI1:
        m_value.setInteger(text.isEmpty() ? 0 : text[0].unicode() & 0xFF);
        return true;
    default:
        break;
    }
    return false;
}

bool CAppProp::ClampValue(const QString& editorText)
{
    if (m_valueList)
        return false;
    const bool changed = editorText != FormatValue();
    QString text = editorText;
    if (m_spin && GetValue().isInteger())
        text = QString::number(std::clamp(proptext::parseLeadingInteger(text), m_spinMin, m_spinMax));
    const bool parsed = ParseValue(text);
    if (parsed && changed)
        OnValueChanged();
    return parsed;
}

bool CAppProp::WriteXml(CPropsProvider* provider, pugi::xml_node& parent)
{
    if (!m_persisted)
        return true;
    pugi::xml_node element = parent.append_child(GetXmlTag().toUtf8().constData());
    if (!element)
        return true;
    proptext::writeAttribute(element, "name", m_name);
    WriteValueAttrs(element);
    for (CAppProp* option : m_subItems)
        option->WriteXml(provider, element);
    return true;
}

bool CAppProp::ReadXml(CPropsProvider* provider, const pugi::xml_node& parent)
{
    if (!m_persisted)
        return true;
    const QByteArray tag = GetXmlTag().toUtf8();
    const QString name = m_name.toUpper();
    pugi::xml_node found;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || qstricmp(child.name(), tag.constData()) != 0)
            continue;
        if (QString::fromUtf8(child.attribute("name").value()).toUpper() == name) {
            found = child;
            break;
        }
    }
    if (!found)
        return false;
    bool result = ReadValueAttrs(found);
    for (CAppProp* option : m_subItems)
        result = option->ReadXml(provider, found) && result;
    return result;
}

QString CAppProp::GetXmlTag() const
{
    return QStringLiteral("Param");
}

bool CAppProp::WriteValueAttrs(pugi::xml_node& element)
{
    proptext::writeAttribute(element, "value", FormatValue());
    return true;
}

bool CAppProp::ReadValueAttrs(const pugi::xml_node& element)
{
    const pugi::xml_attribute attribute = element.attribute("value");
    QString text = attribute ? proptext::attributeText(attribute) : FormatValue();
    if (GetValue().type() == VarType::Bool)
        text = proptext::isTrueText(text) ? QStringLiteral("Yes") : QStringLiteral("No");
    return ParseValue(text);
}

void CAppProp::OnValueChanged()
{
    if (m_provider)
        m_provider->OnPropChanged(this, true);
    if (m_list)
        m_list->OnPropertyChanged(this);
}

void CAppProp::SetColor(const platform::kit::Color&) { }
void CAppProp::StoreObject(platform::Serializable&) { }
void CAppProp::SetSize(const SizeValue&) { }
void CAppProp::SetRect(const RectValue&) { }

void CAppProp::SetText(const QString& text)
{
    SetValue(PropValue::fromText(text));
}
void CAppProp::SetBool(int flag)
{
    SetValue(PropValue::fromBool((flag & 0xFF) != 0));
}
void CAppProp::SetLong(qint32 value)
{
    SetValue(PropValue::fromI4(value));
}
void CAppProp::SetInt(qint32 value)
{
    SetValue(PropValue::fromInt(value));
}

int CAppProp::GetInt() const
{
    const PropValue value = GetValue();
    if (value.isInteger() || value.type() == VarType::UI1 || value.type() == VarType::Bool)
        return int(value.integerValue());
    switch (value.type()) {
    case VarType::R4:
    case VarType::R8: {
        // Truncated toward zero; a number no int can hold gives 0 rather than undefined behaviour.
        const double real = value.realValue();
        return real > -2147483649.0 && real < 2147483648.0 ? int(real) : 0;
    }
    default:
        return 0;
    }
}

bool CAppProp::IsOptionSelected(const QString& text) const
{
    const QString value = FormatValue();
    // Choices that are a history change while capture threads ask.
    std::shared_lock lock(ValueLock());
    const int index = int(m_choices.indexOf(value));
    return index >= 0 && equalsIgnoringCase(m_choices.at(index), text);
}

bool CAppProp::GetBool() const
{
    const PropValue value = GetValue();
    return value.type() == VarType::Bool && value.boolValue();
}

bool CAppProp::LoadObject(platform::Serializable&) const
{
    return false;
}
