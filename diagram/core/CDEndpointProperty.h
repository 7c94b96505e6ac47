#pragma once

#include "diagram/core/CDProperty.h"

#include <memory>

class CDEndpoint;

// The value of a line end (600 source, 700 target): an endpoint style, 0 for no
// decoration, and the drawable endpoint object made from the style on first use. The
// object belongs to the value: it goes when the style changes and takes no part in
// equality, copying or archiving. The shapes library defines the endpoint classes and
// installs the factory that makes them. Reference-counted; UI thread only.
class CDEndpointProperty : public CDValueProperty_T<CDEndpointProperty, qint32>
{
public:
    static constexpr int kLastStyle = 39;
    // Makes the endpoint object of a style 1 to 39.
    using EndpointFactory = std::shared_ptr<CDEndpoint> (*)(int type);

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDEndpointProperty(int id = 600, int type = 0)
        : CDValueProperty_T(id, type)
    { }
    // A copy has the id and the style, never the endpoint object.
    CDEndpointProperty(const CDEndpointProperty& other)
        : CDValueProperty_T(other)
    {
        m_endpoint.reset();
    }
    CDEndpointProperty& operator=(const CDEndpointProperty&) = delete;

    // The base record, the schema 1 and the style.
    void Serialize(platform::Archive& archive) override;
    // Takes the other endpoint value's style (not its id); the same style or another
    // class changes nothing, so the endpoint object stays.
    void Assign(const CDProperty* other, quint32 mask) override;

    void GetValue(Common::Variant* value) const override;
    [[nodiscard]] qint32 GetLong() const override { return m_value; }
    [[nodiscard]] int GetInt() const override { return m_value; }
    [[nodiscard]] QString GetText() const override { return QString::number(m_value); }
    // The setters take any integer (the shapes draw a style they do not know as none)
    // and drop the endpoint object. SetValue converts to VT_I4 first; a failed
    // conversion raises CDSPropCvtException.
    void SetValue(const Common::Variant& value) override;
    void SetLong(qint32 value) override { SetInt(value); }
    void SetInt(int value) override;
    // The leading decimal integer of the text; no digits give 0.
    void SetText(const QString& text) override;

    // The endpoint object made for the current style, null until one is given.
    [[nodiscard]] CDEndpoint* GetEndpoint() const { return m_endpoint.get(); }
    void SetEndpoint(std::shared_ptr<CDEndpoint> endpoint) { m_endpoint = std::move(endpoint); }

    // Installs the maker of endpoint objects (null removes it).
    static void SetEndpointFactory(EndpointFactory factory);
    // 0 gives null; 1 to 39 give a new object from the factory (null while none is
    // installed); any other style raises CDSPropCvtException.
    [[nodiscard]] static std::shared_ptr<CDEndpoint> CreateEndpoint(int type);

private:
    std::shared_ptr<CDEndpoint> m_endpoint;
};
