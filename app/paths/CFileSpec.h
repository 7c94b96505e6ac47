#pragma once

#include "platform/Archive.h"

#include <QString>

// The file part of a path: the name with its extension, checked when set, and the
// file status read by CPathSpec::GetStatus. Names are limited to 255 bytes of UTF-8,
// the file-system limit here. A value type; any thread, one at a time.
class CFileSpec : public virtual platform::Serializable
{
public:
    static constexpr int kMaxNameBytes = 255;

    CFileSpec() = default;
    CFileSpec(const CFileSpec&) = default;
    CFileSpec& operator=(const CFileSpec&) = default;
    ~CFileSpec() override = default;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    void Serialize(platform::Archive& archive) override;

    [[nodiscard]] QString GetFileName() const { return m_fileName; }
    [[nodiscard]] QString GetBaseName() const;
    [[nodiscard]] QString GetExtension() const;

    // Cleaning setters: invalid characters are dropped and the name is cut to the limit.
    void SetFileName(const QString& text);
    void SetBaseName(const QString& text);
    void SetExtension(const QString& text);
    // Checked setters: they fail and change nothing on an invalid character or an
    // over-long result.
    bool SetName(const QString& text);
    bool SetExtensionChecked(const QString& text);
    bool SetFullName(const QString& text);
    // Takes a name as the file system holds it: every character but "/" and code 0,
    // within the byte limit. The rule above is for names the program makes.
    bool SetFileSystemName(const QString& text);

    // The size as "%.02f" with " B" to " EB".
    [[nodiscard]] QString FormatFileSize() const;
    [[nodiscard]] static QString FormatFileSize(quint64 size);

    // Seconds since 1970; the creation time is 0 where the file system does not keep it.
    [[nodiscard]] qint64 GetModifiedTime() const { return m_modifiedTime; }
    [[nodiscard]] qint64 GetCreatedTime() const { return m_createdTime; }
    [[nodiscard]] quint64 GetSize() const { return m_size; }
    // The st_mode bits of the file.
    [[nodiscard]] quint32 GetAttributes() const { return m_attributes; }
    void SetStatus(qint64 modifiedTime, qint64 createdTime, quint64 size, quint32 attributes);

    [[nodiscard]] static bool HasInvalidFileNameChar(const QString& text);
    [[nodiscard]] static bool FitsNameLimit(const QString& text);
    [[nodiscard]] static bool IsFileSystemName(const QString& text);

    bool operator==(const CFileSpec& other) const
    {
        return m_fileName == other.m_fileName && m_modifiedTime == other.m_modifiedTime
            && m_createdTime == other.m_createdTime && m_size == other.m_size && m_attributes == other.m_attributes;
    }

private:
    QString m_fileName;
    qint64 m_modifiedTime = 0;
    qint64 m_createdTime = 0;
    quint64 m_size = 0;
    quint32 m_attributes = 0;
};
