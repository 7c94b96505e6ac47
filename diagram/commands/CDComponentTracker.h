#pragma once

#include "diagram/core/SmartPtr.h"

#include "platform/Archive.h"

#include <memory>

class CDComponent;
class CDComponentPosition;
class IODVertices;

// One component being dragged and the position it had when the drag began. Every step
// starts again from that position and applies the whole drag so far, so truncation and
// constraints never pile up from step to step. Holds a reference to the component.
// UI thread only.
class CDComponentTracker : public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDComponentTracker();
    ~CDComponentTracker() override;
    CDComponentTracker(const CDComponentTracker&) = delete;
    CDComponentTracker& operator=(const CDComponentTracker&) = delete;

    // The component as an object, then its saved position as an object; no version of
    // its own. A read position that is another record's object raises the archive error.
    void Serialize(platform::Archive& archive) override;

    // Holds the component and saves its position; null lets go of both.
    void SetComponent(CDComponent* component);
    [[nodiscard]] CDComponent* GetComponent() const { return m_component.Get(); }
    [[nodiscard]] const CDComponentPosition* GetSavedPosition() const { return m_savedPosition.get(); }

    // Offsets, angles and factors are the whole drag so far, from the saved position.
    virtual void Move(int dx, int dy);
    // About the handle's point of the saved bounds, compensated for the pixel aspect.
    virtual void Rotate(int angle, int handle, int aspectX, int aspectY);
    // Anchored at the handle's point of the saved bounds.
    virtual void Scale(float sx, float sy, int handle);
    // The vertex face's answer; 3 without a component or a vertex face.
    virtual int MoveVertex(int index, int dx, int dy);
    virtual int MoveCtrlHandle(int index, int dx, int dy);

private:
    // Puts the component back where the drag began; false without a component.
    bool Restore();
    int EditVertices(int (IODVertices::*edit)(int, int, int), int index, int dx, int dy);

    SmartPtr<CDComponent> m_component;
    std::unique_ptr<CDComponentPosition> m_savedPosition;
};
