#include "diagram/components/SvgRenderBudget.h"

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype kBytesPerUnit = 16;

struct Element
{
    qint64 own = 1;
    int firstChild = -1;
    int lastChild = -1;
    int nextSibling = -1;
    int use = -1;
};

QStringView UseTarget(const QXmlStreamAttributes& attributes)
{
    QStringView href = attributes.value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
    if (href.isEmpty())
        href = attributes.value(QStringLiteral("href"));
    return href.startsWith(u'#') ? href.mid(1) : QStringView();
}

// The document's elements in document order, each linked to its children and to the
// element its <use> refers to; empty for bytes that are no well-formed XML, or once
// there are more elements than `limit`.
std::vector<Element> ReadElements(const QByteArray& svg, qint64 limit)
{
    QXmlStreamReader xml(svg);
    std::vector<Element> elements;
    std::vector<int> open;
    QHash<QString, int> ids;
    std::vector<std::pair<int, QString>> uses;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (qint64(elements.size()) >= limit)
                return {};
            const int index = int(elements.size());
            const QXmlStreamAttributes attributes = xml.attributes();
            Element element;
            element.own
                += (attributes.value(QStringLiteral("d")).size() + attributes.value(QStringLiteral("points")).size())
                / kBytesPerUnit;
            elements.push_back(element);
            if (!open.empty()) {
                Element& parent = elements[size_t(open.back())];
                if (parent.lastChild < 0)
                    parent.firstChild = index;
                else
                    elements[size_t(parent.lastChild)].nextSibling = index;
                parent.lastChild = index;
            }
            if (const QStringView id = attributes.value(QStringLiteral("id")); !id.isEmpty())
                ids.insert(id.toString(), index);
            if (xml.name() == QLatin1String("use"))
                if (const QStringView target = UseTarget(attributes); !target.isEmpty())
                    uses.emplace_back(index, target.toString());
            open.push_back(index);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty() && !xml.isWhitespace())
                elements[size_t(open.back())].own += xml.text().size() / kBytesPerUnit;
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return {};
    for (const auto& [index, target] : uses)
        elements[size_t(index)].use = ids.value(target, -1);
    return elements;
}

} // namespace

bool IsWithinRenderBudget(const QByteArray& svg, qint64 budget)
{
    const std::vector<Element> elements = ReadElements(svg, budget + 1);
    if (elements.empty())
        return false;
    // Depth first from the root over children and references, each element's total
    // kept once it is known, so that shared references are not walked again.
    enum class Visit : char { New, Open, Done };
    std::vector<Visit> visits(elements.size(), Visit::New);
    std::vector<qint64> totals(elements.size(), 0);
    struct Frame
    {
        int element;
        int nextChild;
        bool useSeen;
    };
    const auto add = [budget](qint64* total, qint64 more) { *total = std::min(*total + more, budget + 1); };
    std::vector<Frame> stack { { 0, elements[0].firstChild, false } };
    visits[0] = Visit::Open;
    totals[0] = elements[0].own;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        int next = -1;
        if (frame.nextChild >= 0) {
            next = frame.nextChild;
            frame.nextChild = elements[size_t(next)].nextSibling;
        } else if (!frame.useSeen) {
            frame.useSeen = true;
            next = elements[size_t(frame.element)].use;
            if (next < 0)
                continue;
        } else {
            const int done = frame.element;
            visits[size_t(done)] = Visit::Done;
            stack.pop_back();
            if (!stack.empty())
                add(&totals[size_t(stack.back().element)], totals[size_t(done)]);
            continue;
        }
        switch (visits[size_t(next)]) {
        case Visit::Done:
            add(&totals[size_t(frame.element)], totals[size_t(next)]);
            break;
        case Visit::Open:
            return false;
        case Visit::New:
            visits[size_t(next)] = Visit::Open;
            totals[size_t(next)] = elements[size_t(next)].own;
            stack.push_back({ next, elements[size_t(next)].firstChild, false });
            break;
        }
    }
    return totals[0] <= budget;
}
