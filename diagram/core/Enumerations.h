#pragma once

#include "diagram/core/CEnumeration.h"

// The fixed enumerations of the diagram properties; each fills its items when built.
// Names come from the string table except the numbered styles, named by their value.
namespace Common {

// 1 "Yes", 0 "No".
class CBoolEnumeration : public CBaseEnumeration
{
public:
    CBoolEnumeration();
};

// The text-drawing flags for left, centred and right text.
class CHAlignEnumeration : public CBaseEnumeration
{
public:
    CHAlignEnumeration();
};

// The text-drawing flags for top, vertically centred and bottom text: 0, 4, 8.
class CVAlignEnumeration : public CBaseEnumeration
{
public:
    CVAlignEnumeration();
};

class CResizeBehaviorEnumeration : public CBaseEnumeration
{
public:
    CResizeBehaviorEnumeration();
};

class CAttachAtPerimeterEnumeration : public CBaseEnumeration
{
public:
    CAttachAtPerimeterEnumeration();
};

// "None", then the endpoint types 1 to 39.
class CEndpointEnumeration : public CBaseEnumeration
{
public:
    CEndpointEnumeration();
};

class CLineStyleEnumeration : public CBaseEnumeration
{
public:
    CLineStyleEnumeration();
};

// "None", then the fill patterns 1 to 16.
class CFillStyleEnumeration : public CBaseEnumeration
{
public:
    CFillStyleEnumeration();
};

class CShadowStyleEnumeration : public CBaseEnumeration
{
public:
    CShadowStyleEnumeration();
};

// The control points clockwise from the top-left corner, as the handles run, then the centre.
class CCtrlPointEnumeration : public CBaseEnumeration
{
public:
    CCtrlPointEnumeration();
};

} // namespace Common
