#include "app/settings/CRectProp.h"

#include "app/settings/PropText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace {

// Scans "%d,%d,..." as the C library does: white space before each number, a sign,
// digits, and a comma right after each number but the last. Each field is stored as
// soon as it is read; returns how many were.
int scanIntegers(const QString& text, std::span<qint32*> fields)
{
    qsizetype i = 0;
    int count = 0;
    for (qint32* field : fields) {
        if (count > 0) {
            if (i >= text.size() || text[i] != u',')
                break;
            ++i;
        }
        while (i < text.size() && text[i].isSpace())
            ++i;
        qsizetype start = i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype digits = i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
        if (i == digits)
            break;
        *field = proptext::parseLeadingInteger(QStringView(text).mid(start, i - start));
        ++count;
    }
    return count;
}

} // namespace

CRectProp::CRectProp(
    CPropsProvider* provider, const QString& name, quint32 id, const RectValue& rect, const QString& description)
    : OwnValueProp(provider, name, id, PropValue(), rect, description)
{ }

QString CRectProp::FormatValue() const
{
    const RectValue rect = GetRect();
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom);
}

bool CRectProp::ParseValue(const QString& text)
{
    if (text.isEmpty())
        return false;
    std::unique_lock lock(ValueLock());
    std::array<qint32*, 4> fields { &m_current.left, &m_current.top, &m_current.right, &m_current.bottom };
    return scanIntegers(text, fields) == 4;
}

QString CRectProp::GetXmlTag() const
{
    return QStringLiteral("Rect");
}

bool CRectProp::WriteValueAttrs(pugi::xml_node& element)
{
    const RectValue rect = GetRect();
    proptext::writeAttribute(element, "left", qint64(rect.left));
    proptext::writeAttribute(element, "top", qint64(rect.top));
    proptext::writeAttribute(element, "right", qint64(rect.right));
    proptext::writeAttribute(element, "bottom", qint64(rect.bottom));
    return true;
}

bool CRectProp::ReadValueAttrs(const pugi::xml_node& element)
{
    RectValue rect = GetRect();
    rect.left = proptext::readInt(element, "left", rect.left);
    rect.top = proptext::readInt(element, "top", rect.top);
    rect.right = proptext::readInt(element, "right", rect.right);
    rect.bottom = proptext::readInt(element, "bottom", rect.bottom);
    Store(rect);
    return true;
}

void CRectProp::SetRect(const RectValue& rect)
{
    Change(rect);
}

RectValue CRectProp::GetRect() const
{
    return Current();
}

CSizeProp::CSizeProp(
    CPropsProvider* provider, const QString& name, quint32 id, const SizeValue& size, const QString& description)
    : OwnValueProp(provider, name, id, PropValue(), size, description)
{ }

QString CSizeProp::FormatValue() const
{
    const SizeValue size = GetSize();
    return QStringLiteral("%1,%2").arg(size.width).arg(size.height);
}

bool CSizeProp::ParseValue(const QString& text)
{
    if (text.isEmpty())
        return false;
    std::unique_lock lock(ValueLock());
    std::array<qint32*, 2> fields { &m_current.width, &m_current.height };
    return scanIntegers(text, fields) == 2;
}

QString CSizeProp::GetXmlTag() const
{
    return QStringLiteral("Size");
}

bool CSizeProp::WriteValueAttrs(pugi::xml_node& element)
{
    const SizeValue size = GetSize();
    proptext::writeAttribute(element, "width", qint64(size.width));
    proptext::writeAttribute(element, "height", qint64(size.height));
    return true;
}

bool CSizeProp::ReadValueAttrs(const pugi::xml_node& element)
{
    SizeValue size = GetSize();
    size.width = proptext::readInt(element, "width", size.width);
    size.height = proptext::readInt(element, "height", size.height);
    Store(size);
    return true;
}

void CSizeProp::SetSize(const SizeValue& size)
{
    Change(size);
}

SizeValue CSizeProp::GetSize() const
{
    return Current();
}
