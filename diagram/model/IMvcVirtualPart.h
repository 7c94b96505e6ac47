#pragma once

namespace Common {

class MvcVisualPart;

// Where the views of a model register, so that the model can reach them. The model keeps
// no reference: a view removes itself before it goes.
class IMvcVirtualPart
{
public:
    virtual void AddVisualPart(MvcVisualPart* part) = 0;
    // Removes every occurrence.
    virtual void RemoveVisualPart(MvcVisualPart* part) = 0;

protected:
    ~IMvcVirtualPart() = default;
};

} // namespace Common
