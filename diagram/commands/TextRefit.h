#pragma once

#include "platform/gdi/GdiTypes.h"

#include <QSize>

#include <memory>
#include <unordered_map>

class CDComponent;
class CDComponentPosition;

namespace commands {

// The mapping of the view whose scale text is fitted at, kept as plain values so a
// command outlives the view's device context.
struct ViewMapping
{
    int mapMode = platform::gdi::MM_TEXT;
    QSize windowExtent { 0, 0 };
    QSize viewportExtent { 0, 0 };
};

// Fits the component's text to its frame when it owns a Text value, then does the same
// for its children, last to first. Each fit measures on a fresh screen-compatible context
// with the mapping.
void refitTextTree(CDComponent* component, const ViewMapping& mapping);

// The frames of texts before a refit. A text frame is given back through the whole saved
// position: fitting a frame anew goes through the transform and does not land exactly
// where it was. Holds no references; its owner holds the components.
class TextFrames
{
public:
    TextFrames();
    ~TextFrames();
    TextFrames(TextFrames&&) noexcept;
    TextFrames& operator=(TextFrames&&) noexcept;

    void Clear();
    void Save(const CDComponent* component);
    // False when none was saved for the component.
    bool Restore(CDComponent* component) const;

private:
    std::unordered_map<const CDComponent*, std::unique_ptr<CDComponentPosition>> m_positions;
};

} // namespace commands
