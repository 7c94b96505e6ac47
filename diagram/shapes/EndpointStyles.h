#pragma once

// The decorations a line end can carry. The numbers are stored in drawings, so they never
// change; 0 draws the end plain.
enum EndpointStyle {
    ENDPOINT_NONE = 0,
    ENDPOINT_ARROW,
    ENDPOINT_EMPTY_ARROW,
    ENDPOINT_FILLED_ARROW,
    ENDPOINT_TRIANGLE,
    ENDPOINT_FILLED_TRIANGLE,
    ENDPOINT_REVERSE_TRIANGLE,
    ENDPOINT_FILLED_REVERSE_TRIANGLE,
    ENDPOINT_SQUARE,
    ENDPOINT_FILLED_SQUARE,
    ENDPOINT_CIRCLE,
    ENDPOINT_FILLED_CIRCLE,
    ENDPOINT_DIAMOND,
    ENDPOINT_FILLED_DIAMOND,
    ENDPOINT_GADGET,
    ENDPOINT_EXT1,
    ENDPOINT_EXT2,
    ENDPOINT_EXT3,
    ENDPOINT_EXT4,
    ENDPOINT_EXT5,
    ENDPOINT_EXT6,
    ENDPOINT_EXT7,
    ENDPOINT_EXT8,
    ENDPOINT_EXT9,
    ENDPOINT_EXT10,
    ENDPOINT_EXT11,
    ENDPOINT_EXT12,
    ENDPOINT_EXT13,
    ENDPOINT_EXT14,
    ENDPOINT_EXT15,
    ENDPOINT_EXT16,
    ENDPOINT_EXT17,
    ENDPOINT_EXT18,
    ENDPOINT_EXT19,
    ENDPOINT_EXT20,
    ENDPOINT_EXT21,
    ENDPOINT_EXT22,
    ENDPOINT_EXT23,
    ENDPOINT_EXT24,
    ENDPOINT_EXT25,
};

// The size of a style's decoration in logical units: its default length along the line and
// width across it, and both per logical unit of line width, which replace the defaults on a
// line wider than 0.
struct EndpointSize
{
    int length;
    int width;
    int lengthPerUnit;
    int widthPerUnit;
};

// The size of styles 1 to 39; null for 0 and anything else.
[[nodiscard]] const EndpointSize* FindEndpointSize(int style);
