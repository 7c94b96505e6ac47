#include "bench/capture/PhotoWallpaper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace benchsupport {
namespace {

struct Rgb
{
    double r, g, b;
};

Rgb mix(Rgb from, Rgb to, double t)
{
    return { std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t) };
}

Rgb scaled(Rgb colour, double factor)
{
    return { colour.r * factor, colour.g * factor, colour.b * factor };
}

double smoothstep(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double unitOf(std::uint32_t h)
{
    return (h >> 8) * (1.0 / 16777216.0);
}

// Random values on a lattice of unit cells, blended smoothly; in [0, 1).
double valueNoise(double x, double y, std::uint32_t seed)
{
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const auto ix = std::uint32_t(std::int64_t(cellX));
    const auto iy = std::uint32_t(std::int64_t(cellY));
    const double tx = smoothstep(0, 1, x - cellX);
    const double ty = smoothstep(0, 1, y - cellY);
    const double top = std::lerp(unitOf(hash(ix, iy, seed)), unitOf(hash(ix + 1, iy, seed)), tx);
    const double bottom = std::lerp(unitOf(hash(ix, iy + 1, seed)), unitOf(hash(ix + 1, iy + 1, seed)), tx);
    return std::lerp(top, bottom, ty);
}

// Octaves of the noise, the coarsest with cells of `cell` pixels; in [0, 1).
double fractalNoise(double x, double y, double cell, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int octave = 0; octave < octaves; ++octave, amplitude /= 2, cell /= 2) {
        sum += amplitude * valueNoise(x / cell, y / cell, seed + std::uint32_t(octave));
        weight += amplitude;
    }
    return sum / weight;
}

// A ridge's top, per column: `level` of the height, give or take `swing`.
std::vector<double> ridge(int width, double height, double level, double swing, double cell, std::uint32_t seed)
{
    std::vector<double> tops(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        tops[std::size_t(x)] = height * (level + swing * (2 * fractalNoise(x, 0, cell, 5, seed) - 1));
    return tops;
}

struct Scene
{
    double width;
    double height;
    double scale; // the picture is the same at every size; only its grain is per pixel
    std::vector<double> farRidge;
    std::vector<double> nearRidge;
};

Rgb sky(const Scene& scene, double x, double y)
{
    const double v = y / scene.height;
    Rgb colour = v < 0.35 ? mix({ 34, 58, 118 }, { 118, 104, 160 }, smoothstep(0, 0.35, v))
                          : mix({ 118, 104, 160 }, { 244, 168, 112 }, smoothstep(0.35, 0.62, v));
    const double sunX = 0.86 * scene.width - x;
    const double sunY = 0.58 * scene.height - y;
    const double glow = std::exp(-(sunX * sunX + sunY * sunY) / (2 * std::pow(0.11 * scene.height, 2)));
    colour = mix(colour, { 255, 214, 160 }, 0.75 * glow);
    // Clouds stretched along the horizon, lit where the sun is near.
    const double cloud = smoothstep(0.5, 0.78, fractalNoise(x, y * 2.6, 300 * scene.scale, 5, 11));
    const Rgb cloudColour = mix({ 168, 140, 176 }, { 252, 222, 204 }, std::min(1.0, 2.2 * glow + 0.2));
    return mix(colour, cloudColour, 0.65 * cloud * (1 - 0.6 * v));
}

Rgb farHills(const Scene& scene, double x, double y, double depth)
{
    const double texture = fractalNoise(x, y, 60 * scene.scale, 4, 23);
    return scaled(mix({ 104, 92, 134 }, { 70, 66, 104 }, std::min(1.0, depth * 6)), 0.92 + 0.16 * texture);
}

Rgb nearHills(const Scene& scene, double x, double y, double depth)
{
    const double trees = fractalNoise(x, y, 18 * scene.scale, 4, 37);
    const double slopes = fractalNoise(x, y, 160 * scene.scale, 3, 41);
    const Rgb ground = mix({ 46, 62, 50 }, { 22, 32, 28 }, std::min(1.0, depth * 3));
    return scaled(mix(ground, { 74, 70, 48 }, 0.35 * slopes), 0.8 + 0.4 * trees);
}

Rgb landscape(const Scene& scene, int x, int y)
{
    const double top = scene.farRidge[std::size_t(x)];
    const double front = scene.nearRidge[std::size_t(x)];
    Rgb colour = sky(scene, x, y);
    colour = mix(colour, farHills(scene, x, y, (y - top) / scene.height), smoothstep(top - 1.5, top + 1.5, y));
    colour = mix(colour, nearHills(scene, x, y, (y - front) / scene.height), smoothstep(front - 1.5, front + 1.5, y));
    const double dx = 2 * x / scene.width - 1;
    const double dy = 2 * y / scene.height - 1;
    return scaled(colour, 1 - 0.22 * (dx * dx + dy * dy) / 2);
}

// A channel with the film's grain: up to three levels either way, seldom that many.
int grained(double value, std::uint32_t grain)
{
    const double offset = ((grain & 0xffffu) + (grain >> 16)) / 65536.0 - 1;
    return std::clamp(int(std::lround(value + 3 * offset)), 0, 255);
}

} // namespace

QImage PaintPhotoWallpaper(QSize size)
{
    const Scene scene{ double(size.width()), double(size.height()), size.height() / 1080.0,
        ridge(size.width(), size.height(), 0.6, 0.06, 420 * size.height() / 1080.0, 5),
        ridge(size.width(), size.height(), 0.76, 0.09, 700 * size.height() / 1080.0, 7) };
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Rgb colour = landscape(scene, x, y);
            const auto ux = std::uint32_t(x);
            const auto uy = std::uint32_t(y);
            row[x] = qRgb(grained(colour.r, hash(ux, uy, 101)), grained(colour.g, hash(ux, uy, 103)),
                grained(colour.b, hash(ux, uy, 107)));
        }
    }
    return image;
}

} // namespace benchsupport
