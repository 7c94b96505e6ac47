#pragma once

#include <memory>

class CDEndpoint;

// Makes the endpoint object of a style 1 to 39, sized and placed as new; null for any other
// style and when memory runs out.
[[nodiscard]] std::shared_ptr<CDEndpoint> MakeEndpoint(int style);

// Lets the endpoint values make their objects through MakeEndpoint. The shapes call it
// before they ask a value for its object; calling it again changes nothing.
void InstallEndpointFactory();
