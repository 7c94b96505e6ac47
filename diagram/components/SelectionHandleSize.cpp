#include "diagram/components/SelectionHandleSize.h"

#include <QApplication>
#include <QStyle>

#include <optional>

namespace {

std::optional<int>& SmallIconWidth()
{
    static std::optional<int> width;
    return width;
}

int StyleSmallIconWidth()
{
    // Without an application there is no style to ask; 16 is the usual small icon.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return 16;
    return QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
}

} // namespace

int GetSmallIconWidth()
{
    std::optional<int>& width = SmallIconWidth();
    if (!width)
        width = StyleSmallIconWidth();
    return *width;
}

QSize SelectionHandleSize()
{
    const int size = 4 * GetSmallIconWidth() / 16;
    return { size, size };
}

void SetSmallIconWidth(int width)
{
    SmallIconWidth() = width;
}
