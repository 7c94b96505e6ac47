#pragma once

#include <array>
#include <cstdint>

namespace Common {

// A 16-byte interface id in the usual GUID layout. Ids are program constants made
// from their registry-form text at compile time.
struct Guid
{
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4 {};

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

namespace detail {

consteval std::uint32_t hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return std::uint32_t(c - '0');
    if (c >= 'A' && c <= 'F')
        return std::uint32_t(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return std::uint32_t(c - 'a' + 10);
    throw "not a hexadecimal digit"; // refuses to compile
}

consteval std::uint32_t hexValue(const char* text, int digits)
{
    std::uint32_t value = 0;
    for (int i = 0; i < digits; ++i)
        value = value << 4 | hexDigit(text[i]);
    return value;
}

} // namespace detail

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" to its id; any other form fails to compile.
consteval Guid MakeGuid(const char (&text)[39])
{
    if (text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-' || text[37] != '}')
        throw "not a braced GUID";
    Guid id;
    id.data1 = detail::hexValue(text + 1, 8);
    id.data2 = std::uint16_t(detail::hexValue(text + 10, 4));
    id.data3 = std::uint16_t(detail::hexValue(text + 15, 4));
    id.data4[0] = std::uint8_t(detail::hexValue(text + 20, 2));
    id.data4[1] = std::uint8_t(detail::hexValue(text + 22, 2));
    for (int i = 0; i < 6; ++i)
        id.data4[2 + i] = std::uint8_t(detail::hexValue(text + 25 + 2 * i, 2));
    return id;
}

} // namespace Common
