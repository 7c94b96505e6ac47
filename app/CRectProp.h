#pragma once

#include "app/CAppProp.h"

// A rectangle option ("left,top,right,bottom"); edited only as a whole, never as text
// in place. Value any thread, the rest UI thread.
class CRectProp : public CAppProp
{
public:
    CRectProp(CPropsProvider* provider, const QString& name, quint32 id, const RectValue& rect,
        const QString& description = {});

    void ResetOriginalValue() override;
    void CommitModifiedValue() override;
    [[nodiscard]] bool IsModified() const override;
    [[nodiscard]] QString FormatValue() const override;
    // Needs four integers; those scanned before a failure are kept.
    bool ParseValue(const QString& text) override;
    bool ClampValue(const QString& editorText) override;
    void SetValue(const PropValue&) override { }
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
    void SetRect(const RectValue& rect) override;
    [[nodiscard]] RectValue GetRect() const override;

private:
    RectValue m_rect; // guarded by ValueLock()
    RectValue m_committedRect; // guarded by ValueLock()
};

// A size option ("width,height"), as the rectangle.
class CSizeProp : public CAppProp
{
public:
    CSizeProp(CPropsProvider* provider, const QString& name, quint32 id, const SizeValue& size,
        const QString& description = {});

    void ResetOriginalValue() override;
    void CommitModifiedValue() override;
    [[nodiscard]] bool IsModified() const override;
    [[nodiscard]] QString FormatValue() const override;
    bool ParseValue(const QString& text) override;
    bool ClampValue(const QString& editorText) override;
    void SetValue(const PropValue&) override { }
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
    void SetSize(const SizeValue& size) override;
    [[nodiscard]] SizeValue GetSize() const override;

private:
    SizeValue m_size; // guarded by ValueLock()
    SizeValue m_committedSize; // guarded by ValueLock()
};
