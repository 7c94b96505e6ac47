#pragma once

#include "diagram/core/CDProperty.h"

// The value of a line end (600 source, 700 target): an endpoint style 0 to 39, 0 for no
// endpoint. Only the number lives here for now; the endpoint objects drawn for a style
// belong to the shapes library, which takes this value over. UI thread only.
class CDEndpointProperty : public CDValueProperty_T<CDEndpointProperty, qint32>
{
public:
    static constexpr int kLastStyle = 39;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDEndpointProperty(int id = 600)
        : CDValueProperty_T(id, 0)
    { }

    void GetValue(Common::Variant* value) const override;
    [[nodiscard]] qint32 GetLong() const override { return m_value; }
    [[nodiscard]] int GetInt() const override { return m_value; }
    [[nodiscard]] QString GetText() const override { return QString::number(m_value); }
    // Converts to VT_I4; a style outside 0 to 39 is ignored.
    void SetValue(const Common::Variant& value) override;
    void SetLong(qint32 value) override { SetInt(value); }
    void SetInt(int value) override;
    void SetText(const QString& text) override;
};
