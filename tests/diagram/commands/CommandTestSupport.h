#pragma once

#include "diagram/model/CDModel.h"

#include "diagram/components/CDBspTree.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/IODVertices.h"

#include "diagram/core/CDCommand.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/model/ModelFixtures.h"
#include "tests/support/FixedDisplayMetrics.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace commandtest {

// Whether a snapshot compares the components' handles, regions and hits as well.
enum class Shapes { Left, Compared };
// Whether it compares their names, which a drawing renews for what joins it.
enum class Names { Left, Compared };

// A drawing on a 200 x 200 canvas, its observer, and a name for every component it has
// seen, so that snapshots tell components apart by identity, not by their (renewed) names.
class Drawing
{
public:
    Drawing()
    {
        model->NewDrawing(false, 0, 0, 200, 200);
        model->AddObserver(&observer);
    }
    ~Drawing() { model->RemoveObserver(&observer); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    CDComponent* Add(CDComponent* component)
    {
        const SmartPtr<CDComponent> held(component);
        EXPECT_TRUE(model->AppendChild(component));
        return component;
    }
    CDComponent* AddRect(int x, int y, int width, int height)
    {
        return Add(modeltest::MakeRect(x, y, width, height).Get());
    }

    // Everything observable of the drawing but the components' names: the canvas, the
    // theme, the background, the tree in z-order with each component's geometry, text
    // frame, values, ports and connections, and what both indexes hold. With `shapes`,
    // also each component's control handles and hit region, and at every point of a
    // grid over the canvas which components the regions answer and the index files there.
    QString Snapshot(Shapes shapes = Shapes::Left, Names names = Names::Left)
    {
        QStringList lines;
        const Common::Rect canvas = model->GetBounds();
        lines << QString("canvas %1 theme %2 background %3")
                     .arg(Describe(canvas))
                     .arg(model->GetThemeIndex())
                     .arg(Label(model->GetBackground()));
        for (const SmartPtr<CDComponent>& child : model->GetChildren().Items())
            Describe(*child, 0, shapes, names, &lines);
        lines << "components " + DescribeIndex(model->GetIndex());
        lines << "ports " + DescribeIndex(*model->GetPortIndex());
        if (shapes == Shapes::Compared)
            DescribeHits(&lines);
        return lines.join(u'\n');
    }

    QString Label(const CDComponent* component)
    {
        if (component == nullptr)
            return QStringLiteral("none");
        auto [it, added] = m_labels.try_emplace(component, QString("c%1").arg(m_labels.size()));
        return it->second;
    }

    testsupport::FixedDisplayMetrics metrics;
    modeltest::RecordingObserver observer;
    SmartPtr<CDModel> model { new CDModel };

private:
    static QString Describe(const Common::Rect& r)
    {
        return QString("(%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    }

    void Describe(CDComponent& component, int depth, Shapes shapes, Names names, QStringList* lines)
    {
        QString line = QString(depth * 2, u' ') + Label(&component) + " " + component.runtimeClass()->name;
        line += " z" + QString::number(component.GetZIndex()) + " bounds " + Describe(component.GetBounds());
        // No transform and the identity place a component alike.
        if (const CDTransform* t = component.GetTransform(); t != nullptr && !(*t == CDTransform()))
            line += QString(" t(%1 %2 %3 %4 %5 %6)")
                        .arg(t->m11)
                        .arg(t->m12)
                        .arg(t->m21)
                        .arg(t->m22)
                        .arg(t->dx)
                        .arg(t->dy);
        if (IODVertices* vertices = Common::QueryFacet<IODVertices>(&component)) {
            std::vector<QPoint> points;
            vertices->GetVertices(&points);
            line += " v";
            for (const QPoint p : points)
                line += QString("(%1,%2)").arg(p.x()).arg(p.y());
        }
        line += " text " + Describe(component.GetTextRect());
        for (const SmartPtr<CDProperty>& value : component.GetProperties()) {
            if (value->GetId() != Common::PROP_NAME || names == Names::Compared)
                line += QString(" %1=%2")
                            .arg(value->GetId())
                            .arg(QString::fromLatin1(diagramtest::Store(*value).toHex()));
        }
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(&component)) {
            for (const SmartPtr<CDPortComponent>& port : symbol->GetOwnPorts().Items()) {
                const QPoint at = port->GetLocation();
                line += QString(" port %1(%2,%3)").arg(Label(port.Get())).arg(at.x()).arg(at.y());
            }
            // The ends of each connection; the order a symbol lists them in is no part of
            // the drawing.
            QStringList links;
            for (const SmartPtr<CDConnection>& connection : symbol->GetOwnConnections().Items()) {
                links << " link " + Label(connection->GetSource() ? connection->GetSource()->GetOwner() : nullptr) + "-"
                        + Label(connection->GetTarget() ? connection->GetTarget()->GetOwner() : nullptr);
            }
            links.sort();
            line += links.join(QString());
        }
        if (shapes == Shapes::Compared)
            line += DescribeShape(component);
        *lines << line;
        for (const SmartPtr<CDComponent>& child : component.GetChildren().Items())
            Describe(*child, depth + 1, shapes, names, lines);
    }

    static QString DescribeShape(CDComponent& component)
    {
        QString line = " h";
        if (auto* handles = Common::QueryFacet<IODCtrlHandles>(&component)) {
            std::vector<QPoint> points;
            handles->GetCtrlHandles(&points);
            for (const QPoint p : points)
                line += QString("(%1,%2)").arg(p.x()).arg(p.y());
        }
        line += " region";
        for (const CDPolygonRgn& polygon : component.GetRegion().GetPolygons()) {
            line += " [";
            for (const QPoint p : polygon.GetPoints())
                line += QString("(%1,%2)").arg(p.x()).arg(p.y());
            line += "]";
        }
        return line;
    }

    // Every fifth point of the canvas that a region answers or the index files.
    void DescribeHits(QStringList* lines)
    {
        constexpr int kStep = 5;
        const Common::Rect canvas = model->GetBounds();
        for (int y = canvas.top; y <= canvas.bottom; y += kStep) {
            for (int x = canvas.left; x <= canvas.right; x += kStep) {
                CDModel::Collection hits;
                model->HitTest(&hits, { x, y }, 0);
                CDModel::Collection indexed;
                model->ComponentsInRect(&indexed, { x, y, x + 1, y + 1 });
                if (hits.IsEmpty() && indexed.IsEmpty())
                    continue;
                QString line = QString("at (%1,%2) hit").arg(x).arg(y);
                for (const CDComponent* hit : hits.Items())
                    line += " " + Label(hit);
                line += " indexed";
                for (const CDComponent* entry : indexed.Items())
                    line += " " + Label(entry);
                *lines << line;
            }
        }
    }

    // Each indexed component with the union of its entries, by label; the pointers are
    // only keys, so an entry of a component that died shows as one the tree lacks.
    QString DescribeIndex(const CDBspTree& index)
    {
        std::map<const CDComponent*, Common::Rect> covered;
        std::vector<const CDBspNode*> nodes { index.GetRoot() };
        while (!nodes.empty()) {
            const CDBspNode* node = nodes.back();
            nodes.pop_back();
            if (node == nullptr)
                continue;
            for (const CDBspRect& entry : node->GetEntries().Items()) {
                const Common::Rect& r = entry.rect;
                const Common::Rect piece { std::min(r.left, r.right), std::min(r.top, r.bottom),
                    std::max(r.left, r.right), std::max(r.top, r.bottom) };
                auto [it, added] = covered.try_emplace(entry.component, piece);
                if (!added)
                    it->second = { std::min(it->second.left, piece.left), std::min(it->second.top, piece.top),
                        std::max(it->second.right, piece.right), std::max(it->second.bottom, piece.bottom) };
            }
            nodes.push_back(node->GetLowChild());
            nodes.push_back(node->GetHighChild());
        }
        QStringList entries;
        for (const auto& [component, rect] : covered)
            entries << Label(component) + Describe(rect);
        entries.sort();
        return entries.join(u' ');
    }

    std::map<const CDComponent*, QString> m_labels;
};

// The lines of two snapshots that differ, so a failure names the components concerned.
inline QString Differences(const QString& got, const QString& wanted)
{
    const QStringList a = got.split(u'\n');
    const QStringList b = wanted.split(u'\n');
    QStringList out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = i < a.size() ? a[i] : QString();
        const QString right = i < b.size() ? b[i] : QString();
        if (left == right)
            continue;
        // From a little before the first character that differs.
        qsizetype from = 0;
        while (from < left.size() && from < right.size() && left[from] == right[from])
            ++from;
        from = std::max<qsizetype>(0, from - 60);
        out << left.left(40) + " got: " + left.mid(from, 200) << right.left(40) + " wanted: " + right.mid(from, 200);
    }
    return out.join(u'\n');
}

// How a command is done, undone and done again.
struct Trip
{
    int rounds = 2;
    Shapes shapes = Shapes::Left;
    Names names = Names::Left;
    // False for a command that leaves the drawing as it was and is still kept for undo.
    bool changes = true;
};

// Does `command` on the drawing, then undoes and redoes it `trip.rounds` times: each undo
// must give back the snapshot from before, each redo the one the command left.
inline void ExpectRoundTrips(Drawing& drawing, std::unique_ptr<CDCommand> command, Trip trip = {})
{
    const QString before = drawing.Snapshot(trip.shapes, trip.names);
    CDCommand* done = command.get();
    ASSERT_TRUE(drawing.model->Do(command.release()));
    const QString afterDo = drawing.Snapshot(trip.shapes, trip.names);
    EXPECT_EQ(afterDo != before, trip.changes) << "what the command changed";
    for (int round = 0; round < trip.rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_EQ(drawing.model->Undo(), done);
        EXPECT_EQ(Differences(drawing.Snapshot(trip.shapes, trip.names), before), QString()) << "undo";
        ASSERT_EQ(drawing.model->Redo(), done);
        EXPECT_EQ(Differences(drawing.Snapshot(trip.shapes, trip.names), afterDo), QString()) << "redo";
    }
}

// The components of a command, as a collection to add.
inline CDCommand::ComponentArray Listing(std::initializer_list<CDComponent*> components)
{
    CDCommand::ComponentArray listing;
    for (CDComponent* component : components)
        listing.Add(component);
    return listing;
}

} // namespace commandtest
