#pragma once

#include "app/settings/PropValue.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {
class Serializable;
struct RuntimeClass;
} // namespace platform

// One key or value of the in-memory state tree. Keys and values share one name space
// per parent. A node owns its children.
struct CBCGPXMLNode
{
    std::vector<std::unique_ptr<CBCGPXMLNode>> children;
    CBCGPXMLNode* parent = nullptr;
    QString name;
    QString value;
};

// Keeps the window state that the drawing kit would put in a registry in a tree held
// in memory, so nothing of it reaches a file; it is gone at exit. Two process-wide
// hives: "LOCAL_MACHINE" and "CURRENT_USER". Key parts are separated by backslashes
// and stored without blanks; names compare with case. UI thread only.
class CXMLState
{
public:
    explicit CXMLState(bool perMachine = false, bool readOnly = false);

    // Always false: values are not listed.
    bool ReadKeyValues(QStringList& names) const;
    [[nodiscard]] bool KeyExists(const QString&) const { return true; }
    [[nodiscard]] bool ValueExists(const QString&) const { return true; }

    bool CreateKey(const QString& path);
    bool Open(const QString& path);
    void Close() { }
    // Deletes a value of the current key; the name is taken as given, blanks included.
    bool DeleteValue(const QString& name);
    bool DeleteKey(const QString& path, bool perMachine = false);

    bool Write(const QString& name, const QString& value);
    bool Write(const QString& name, qint32 value);
    bool Write(const QString& name, quint32 value);
    bool WriteBytes(const QString& name, const QByteArray& bytes);
    // Through the archive's object writer, with the object's class.
    bool WriteObject(const QString& name, const platform::Serializable* object);
    // Through the object's own serialisation.
    bool Write(const QString& name, platform::Serializable& object);
    bool Write(const QString& name, const RectValue& rect);
    bool Write(const QString& name, const QPoint& point);
    bool Write(const QString& name, const QSize& size);
    bool Write(const QString& name, const QList<quint16>& values);

    bool Read(const QString& name, QString& value) const;
    bool Read(const QString& name, qint32& value) const;
    bool Read(const QString& name, quint32& value) const;
    bool ReadBytes(const QString& name, QByteArray& bytes) const;
    // A new object of the stored class, owned by the caller.
    bool ReadObject(const QString& name, const platform::RuntimeClass* expected,
        std::unique_ptr<platform::Serializable>& object) const;
    bool Read(const QString& name, platform::Serializable& object) const;
    bool Read(const QString& name, RectValue& rect) const;
    bool Read(const QString& name, QPoint& point) const;
    bool Read(const QString& name, QSize& size) const;
    bool Read(const QString& name, QList<quint16>& values) const;

    [[nodiscard]] CBCGPXMLNode& GetRoot() const;
    [[nodiscard]] CBCGPXMLNode* GetCurrentNode() const { return m_current; }
    [[nodiscard]] const QString& GetPath() const { return m_path; }
    [[nodiscard]] bool IsReadOnly() const { return m_readOnly; }

private:
    bool WriteText(const QString& name, const QString& text);
    [[nodiscard]] const CBCGPXMLNode* FindValue(const QString& name) const;
    bool WritePair(const QString& name, qint32 first, qint32 second);
    bool ReadPair(const QString& name, qint32& first, qint32& second) const;

    bool m_perMachine;
    bool m_readOnly;
    QString m_path;
    CBCGPXMLNode* m_current = nullptr;
};
