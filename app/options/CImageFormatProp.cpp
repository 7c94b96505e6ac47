#include "app/options/CImageFormatProp.h"

CImageFormatProp::CImageFormatProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : CAppProp(provider, name, id, PropValue::fromText({}), description)
{ }

QString CImageFormatProp::GetExtension() const
{
    const QString value = FormatValue();
    const qsizetype open = value.lastIndexOf(u'(');
    if (open < 0)
        return QStringLiteral("PNG");
    const qsizetype close = value.lastIndexOf(u')');
    return close > open ? value.mid(open + 1, close - open - 1) : value.mid(open + 1);
}
