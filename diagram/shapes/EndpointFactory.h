#pragma once

#include <memory>

class CDEndpoint;
class CDEndpointProperty;

// Makes the endpoint object of a style 1 to 39, sized and placed as new; null for any other
// style and when memory runs out.
[[nodiscard]] std::shared_ptr<CDEndpoint> MakeEndpoint(int style);

// Lets the endpoint values make their objects through MakeEndpoint; calling it again
// changes nothing.
void InstallEndpointFactory();

// The endpoint object of a line end's value, made through the value's CreateEndpoint and
// kept in the value on first use. Null for style 0 and for a style outside 0 to 39 (from a
// drawing or a setter), which is drawn plain: drawing and hit testing never throw for it.
[[nodiscard]] CDEndpoint* GetEndpointObject(CDEndpointProperty& value);
