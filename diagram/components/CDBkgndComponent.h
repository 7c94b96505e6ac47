#pragma once

#include "diagram/components/CDGroupComponent.h"

#include <QPoint>

#include <memory>

// The canvas background that the Set Background command makes of components: a group
// behind the drawing that counts as a group even with one child, and that keeps the
// top-left its content had when it became the background. Reference-counted; UI thread
// only.
class CDBkgndComponent : public CDGroupComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDBkgndComponent() = default;

    // Schema 1, the stored transform (null allowed), the saved origin, then the group's
    // record. A stored object that is not a transform raises the archive error.
    void Serialize(platform::Archive& archive) override;
    // A background with copies of the children, ports and labels; the stored transform
    // and the saved origin start afresh.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool IsGroup() const override { return true; }
    // The region as last built, not rebuilt.
    CDRgn* GetRegionCopy(CDRgn* region) const override;

    // The top-left of the bounds when the background was set; undoing moves the content
    // back by it.
    [[nodiscard]] QPoint GetSavedOrigin() const { return m_savedOrigin; }
    void SetSavedOrigin(QPoint origin) { m_savedOrigin = origin; }
    // The transform the record carries besides the component's own; null for none.
    [[nodiscard]] const CDTransform* GetStoredTransform() const { return m_storedTransform.get(); }

protected:
    CDBkgndComponent(const CDBkgndComponent& source);

private:
    std::unique_ptr<CDTransform> m_storedTransform;
    QPoint m_savedOrigin;
};
