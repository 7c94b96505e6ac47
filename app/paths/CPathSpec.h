#pragma once

#include "app/paths/CDirSpec.h"
#include "app/paths/CFileSpec.h"

// A full POSIX path as a value: its folder (CDirSpec) and its file (CFileSpec),
// joined with "/". A value type; any thread, one at a time.
class CPathSpec : public CDirSpec, public CFileSpec
{
public:
    CPathSpec() = default;
    CPathSpec(const CPathSpec&) = default;
    CPathSpec& operator=(const CPathSpec&) = default;
    // Empty when the text is not a valid path.
    explicit CPathSpec(const QString& path);
    ~CPathSpec() override = default;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    void Serialize(platform::Archive& archive) override;

    // Splits at the last "/"; folder and name keep every character the file system
    // allows (all but code 0). The first failing part ends the split (the parts already
    // set stay).
    bool SetPath(const QString& path);
    bool SetDirAndFile(const CDirSpec& folder, const CFileSpec& file);
    [[nodiscard]] QString GetFullPath() const;

    bool SetToModulePath();
    [[nodiscard]] bool Exists() const;
    bool GetStatus();
    // Creates every missing folder level; false when the last level already existed.
    bool CreateFolders() const;

    bool operator==(const CPathSpec& other) const
    {
        return CDirSpec::operator==(other) && CFileSpec::operator==(other);
    }
};
