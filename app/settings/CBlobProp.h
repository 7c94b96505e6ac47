#pragma once

#include "app/settings/OwnValueProp.h"

#include <QByteArray>

// A binary option: bytes stored as checked hex text, used to keep serialised objects.
// Value any thread, the rest UI thread.
class CBlobProp : public OwnValueProp<QByteArray>
{
public:
    CBlobProp(CPropsProvider* provider, const QString& name, quint32 id);

    [[nodiscard]] QString FormatValue() const override;
    // A text that does not decode leaves the option empty.
    bool ParseValue(const QString& text) override;
    void SetValue(const PropValue&) override { }
    [[nodiscard]] QString GetXmlTag() const override;
    // Serialises the object into the value; the provider is not told, the caller saves.
    void StoreObject(platform::Serializable& object) override;
    // False for an empty value or one the object cannot read back.
    bool LoadObject(platform::Serializable& object) const override;

    [[nodiscard]] QByteArray GetData() const { return Current(); }
};

// The binary value text: empty for no bytes, else lower-case hex of the length and the
// CRC-32 (both 32-bit, least significant byte first) and then the bytes.
[[nodiscard]] QString EncodeBlob(const QByteArray& data);
// Fails, leaving `data` empty, for a text that is empty, odd, shorter than 18
// characters, of another length than it says, or with a wrong CRC-32.
[[nodiscard]] bool DecodeBlob(const QString& text, QByteArray& data);
[[nodiscard]] quint32 Crc32(const QByteArray& data);
