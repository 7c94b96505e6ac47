// A connector keeps its line in its region, bounds and index entry whatever happens to
// its labels.
#include "diagram/commands/CDInsertCommand.h"
#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/commands/CDTextCommand.h"

#include "diagram/editor/DrawingStream.h"
#include "diagram/editor/PastePlacement.h"

#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/components/CDLabelComponent.h"

#include "diagram/core/CDProperty.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/commands/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using commandtest::Drawing;
using Common::Rect;

// A connector across the drawing at y = 150 from x = 20 to x = 180, joined to nothing.
CDLinkComponent* AddConnector(Drawing& drawing)
{
    auto* link = new CDLinkComponent();
    drawing.Add(link);
    const std::vector<QPoint> line = { { 20, 150 }, { 180, 150 } };
    link->CreateWithPoints(&line, nullptr, nullptr);
    return link;
}

CDLabelComponent* AddLabel(CDLinkComponent& link, const QString& text)
{
    CDLabelComponent* label = link.AddLabelAt(text, 8, nullptr);
    EXPECT_NE(label, nullptr);
    return label;
}

bool Lists(const CDModel::Collection& components, const CDComponent* component)
{
    return components.Find(const_cast<CDComponent*>(component)) >= 0;
}

// Both ends of the line answer a click and lie in the link's index entry, far from the
// label half-way along.
void ExpectLineAnswers(const Drawing& drawing, const CDLinkComponent& link)
{
    const QPoint source = link.GetVertex(0);
    const QPoint target = link.GetVertex(1);
    ASSERT_EQ(source.y(), target.y());
    const Rect bounds = link.GetBounds();
    EXPECT_LE(bounds.left, source.x());
    EXPECT_GE(bounds.right, target.x());
    for (const QPoint onLine : { source + QPoint(5, 0), target - QPoint(5, 0) }) {
        SCOPED_TRACE(QString("(%1, %2)").arg(onLine.x()).arg(onLine.y()).toStdString());
        CDModel::Collection hits;
        drawing.model->HitTest(&hits, onLine, 2);
        EXPECT_TRUE(Lists(hits, &link));
        CDModel::Collection indexed;
        drawing.model->ComponentsInRect(&indexed, { onLine.x() - 1, onLine.y() - 1, onLine.x() + 1, onLine.y() + 1 });
        EXPECT_TRUE(Lists(indexed, &link));
    }
}

struct Step
{
    const char* name;
    // Gives the connector its label in some way; answers the connector to check.
    std::function<CDLinkComponent*(Drawing&)> run;
};

const Step kSteps[] = {
    { "placed",
        [](Drawing& d) {
            CDLinkComponent* link = AddConnector(d);
            AddLabel(*link, QStringLiteral("Placed"));
            return link;
        } },
    { "added as the label command adds it",
        [](Drawing& d) {
            CDLinkComponent* link = AddConnector(d);
            CDLabelComponent* label = link->AddLabelText(QStringLiteral("Added"), nullptr);
            label->SetIntValue(Common::PROP_CONTROL_POINT, 5);
            auto* insert = new CDInsertCommand(d.model.Get());
            insert->SetInsertAll(0);
            insert->AddComponent(label);
            EXPECT_TRUE(d.model->Do(insert));
            return link;
        } },
    { "text edited in place",
        [](Drawing& d) {
            CDLinkComponent* link = AddConnector(d);
            CDLabelComponent* label = AddLabel(*link, QStringLiteral("Old"));
            label->SetStringValue(Common::PROP_TEXT, QStringLiteral("A longer text"));
            label->AutoSize(nullptr);
            label->UpdateRegion();
            return link;
        } },
    { "text set by the Set Text command",
        [](Drawing& d) {
            CDLinkComponent* link = AddConnector(d);
            auto* command = new CDTextCommand(d.model.Get());
            command->AddComponent(AddLabel(*link, QStringLiteral("Old")));
            command->SetNewText(QStringLiteral("A longer text"));
            EXPECT_TRUE(d.model->Do(command));
            return link;
        } },
    { "moved to another control point",
        [](Drawing& d) {
            CDLinkComponent* link = AddConnector(d);
            auto* command = new CDPropertyCommand(d.model.Get());
            command->AddComponent(AddLabel(*link, QStringLiteral("Moved")));
            command->SetProperty(new CDIntProperty(Common::PROP_CONTROL_POINT, 2));
            command->SetMask(0xFFFF);
            EXPECT_TRUE(d.model->Do(command));
            return link;
        } },
    { "pasted with its label",
        [](Drawing& d) {
            CDLinkComponent* original = AddConnector(d);
            AddLabel(*original, QStringLiteral("Pasted"));
            Common::CCArray_T<CDComponent*> copied;
            copied.Add(original);
            DrawingStreamContents pasted
                = ReadDrawingStream(WriteDrawingStream({}, copied, StreamDependents::None));
            DetachPastedComponents(&pasted);
            const Common::CCArray_T<CDComponent*> listed = ListComponents(pasted.components);
            auto* insert = new CDInsertCommand(d.model.Get());
            insert->SetInsertAll(1);
            for (CDComponent* component : listed.Items())
                insert->AddComponent(component);
            EXPECT_TRUE(d.model->Do(insert));
            MovePastedComponents(*d.model, { 20, 140 }, listed);
            for (CDComponent* component : listed.Items()) {
                if (auto* link = dynamic_cast<CDLinkComponent*>(component))
                    return link;
            }
            ADD_FAILURE() << "no connector pasted";
            return original;
        } },
};

TEST(LinkLabelRegionTest, TheLineAnswersClicksAfterEveryLabelChange)
{
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        Drawing drawing;
        CDLinkComponent* link = step.run(drawing);
        ASSERT_EQ(link->GetLabels().GetSize(), 1);
        ExpectLineAnswers(drawing, *link);
        // The label answers where it lies and is part of the link's region and bounds.
        const CDLabelComponent* label = link->GetLabels()[0].Get();
        const Rect placed = label->GetBounds();
        const Rect bounds = link->GetBounds();
        EXPECT_TRUE(bounds.left <= placed.left && bounds.top <= placed.top && placed.right <= bounds.right
            && placed.bottom <= bounds.bottom);
        const QPoint middle((placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2);
        CDModel::Collection hits;
        drawing.model->HitTest(&hits, middle, 0);
        EXPECT_TRUE(Lists(hits, label));
    }
}

} // namespace
