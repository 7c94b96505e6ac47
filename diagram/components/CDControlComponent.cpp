#include "diagram/components/CDControlComponent.h"

#include "diagram/core/PropertyIds.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;

} // namespace

const platform::RuntimeClass CDControlComponent::s_runtimeClass("CDControlComponent", kSchema, true,
    &CDWndComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDControlComponent>);
const platform::RuntimeClass CDEditComponent::s_runtimeClass("CDEditComponent", kSchema, true,
    &CDControlComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDEditComponent>);
const platform::RuntimeClass CDButtonComponent::s_runtimeClass("CDButtonComponent", kSchema, true,
    &CDControlComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDButtonComponent>);
const platform::RuntimeClass CDRichEditComponent::s_runtimeClass("CDRichEditComponent", kSchema, true,
    &CDControlComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDRichEditComponent>);
const platform::RuntimeClass CDListBoxComponent::s_runtimeClass("CDListBoxComponent", kSchema, true,
    &CDControlComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDListBoxComponent>);

CDControlComponent::CDControlComponent(const CDControlComponent& source)
    : CDWndComponent(source)
{ }

void CDControlComponent::Serialize(Archive& archive)
{
    SerializeWindowRecord(archive);
    if (archive.IsStoring()) {
        archive << qint32(kSchema & 0x7FFFFFFF) << qint32(m_controlId);
        return;
    }
    qint32 schema = 0;
    qint32 id = 0;
    archive >> schema >> id;
    m_controlId = id;
}

CDComponent* CDControlComponent::Clone() const
{
    return new CDControlComponent(*this);
}

void CDControlComponent::AdoptControlWindow(QWidget* window)
{
    window->setProperty(kControlIdProperty, m_controlId);
    AdoptWindow(window);
}

template <class Kind> void CDControlKind_T<Kind>::Serialize(Archive& archive)
{
    SerializeWindowRecord(archive);
    if (archive.IsStoring()) {
        archive << qint32(kSchema & 0x7FFFFFFF);
        return;
    }
    qint32 schema = 0;
    archive >> schema;
}

template class CDControlKind_T<CDEditComponent>;
template class CDControlKind_T<CDButtonComponent>;
template class CDControlKind_T<CDRichEditComponent>;
template class CDControlKind_T<CDListBoxComponent>;

CDEditComponent::CDEditComponent()
{
    AddProperty(CDStringProperty(Common::PROP_TEXT, QStringLiteral("Edit")));
}

bool CDEditComponent::CreateComponentWindow(QWidget* parent)
{
    if (GetWindow() != nullptr || parent == nullptr)
        return false;
    AdoptControlWindow(new QLineEdit(GetWindowText(), parent));
    return true;
}

CDButtonComponent::CDButtonComponent()
{
    AddProperty(CDStringProperty(Common::PROP_TEXT, QStringLiteral("Button")));
}

bool CDButtonComponent::CreateComponentWindow(QWidget* parent)
{
    if (GetWindow() != nullptr || parent == nullptr)
        return false;
    AdoptControlWindow(new QPushButton(GetWindowText(), parent));
    return true;
}

bool CDRichEditComponent::CreateComponentWindow(QWidget* parent)
{
    if (GetWindow() != nullptr || parent == nullptr)
        return false;
    auto* edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    edit->setPlainText(GetWindowText());
    AdoptControlWindow(edit);
    return true;
}

bool CDListBoxComponent::CreateComponentWindow(QWidget* parent)
{
    if (GetWindow() != nullptr || parent == nullptr)
        return false;
    AdoptControlWindow(new QListWidget(parent));
    return true;
}
