#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Raised by a property value or container asked for a value in a type it does not hold
// or cannot convert. Its message is string 11299.
class CDSPropCvtException : public std::exception
{
public:
    CDSPropCvtException();

    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }
    [[nodiscard]] const QString& GetErrorMessage() const { return m_message; }
    // Copies at most size - 1 characters and a terminating zero; true when the message
    // text exists.
    bool GetErrorMessage(char16_t* buffer, int size) const;

private:
    QString m_message;
    QByteArray m_utf8;
};
