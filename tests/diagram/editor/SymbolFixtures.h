#pragma once

#include "diagram/components/CDRgn.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDLinkComponent.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/view/ViewFixtures.h"

#include <gtest/gtest.h>

namespace editortest {

// A symbol around a rectangle with one snap point at `port`, appended to the drawing.
inline CDSymbolComponent* AddRectSymbol(CDModel& model, const Common::Rect& box, QPoint port)
{
    SmartPtr<CDSymbolComponent> symbol(componenttest::SymbolWithPorts({ port }));
    symbol->AppendChild(viewtest::MakeRect(box.left, box.top, box.Width(), box.Height()).Get());
    CDRgn region;
    symbol->RecalcRegion(&region, false);
    EXPECT_TRUE(model.AppendChild(symbol.Get()));
    return symbol.Get();
}

// A link appended to the drawing, from the first snap point of `source` to that of
// `target`.
inline CDLinkComponent* AddLinkBetween(CDModel& model, CDSymbolComponent& source, CDSymbolComponent& target)
{
    auto* link = new CDLinkComponent;
    EXPECT_TRUE(model.AppendChild(link));
    link->CreateBetweenPorts(componenttest::PortOf(source, 0), componenttest::PortOf(target, 0));
    return link;
}

} // namespace editortest
