#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>

/*  The little optics that the pictures are painted with: one light at the upper right, over surfaces given by their
    height. x runs to the right, y down, and z towards the viewer.
*/
namespace artwork
{

using Point = juce::Point<float>;

constexpr float gamma = 2.2f;

/** Linear light. */
struct Rgb
{
    float r = 0.0f, g = 0.0f, b = 0.0f;

    Rgb operator+ (Rgb other) const { return { r + other.r, g + other.g, b + other.b }; }
    Rgb operator* (float factor) const { return { r * factor, g * factor, b * factor }; }
};

inline Rgb linear (juce::Colour colour)
{
    const auto decode = [] (float value) { return std::pow (value, gamma); };
    return { decode (colour.getFloatRed()), decode (colour.getFloatGreen()), decode (colour.getFloatBlue()) };
}

inline const Rgb bronze = linear (juce::Colour (0xffad7d48));
inline const Rgb bronzeGlint = linear (juce::Colour (0xffffd9a0));
inline const Rgb lampLight = linear (juce::Colour (0xfffff4e6));

template <typename Value>
Value mix (Value from, Value to, float amount)
{
    return from * (1.0f - amount) + to * amount;
}

/** Goes from 0 at start to 1 at end, in either direction. */
inline float ramp (float start, float end, float value)
{
    return juce::jlimit (0.0f, 1.0f, (value - start) / (end - start));
}

inline float smoothRamp (float start, float end, float value)
{
    const auto t = ramp (start, end, value);
    return t * t * (3.0f - 2.0f * t);
}

/** 1 at a distance of 0, and about a third at a distance of width. */
inline float bell (float distance, float width)
{
    return std::exp (-juce::square (distance / width));
}

/** The distance from the outline of a box that is centred on the origin; negative inside. */
inline float distanceToRoundedBox (Point point, Point halfSize, float cornerRadius)
{
    const auto x = std::abs (point.x) - halfSize.x + cornerRadius;
    const auto y = std::abs (point.y) - halfSize.y + cornerRadius;
    return std::hypot (std::max (x, 0.0f), std::max (y, 0.0f)) + std::min (std::max (x, y), 0.0f) - cornerRadius;
}

//==============================================================================
struct Direction
{
    static Direction of (float x, float y, float z)
    {
        const auto length = std::sqrt (x * x + y * y + z * z);
        return { x / length, y / length, z / length };
    }

    float dot (Direction other) const { return x * other.x + y * other.y + z * other.z; }

    float x, y, z;
};

inline const auto toLight = Direction::of (0.62f, -0.78f, 0.95f);

/** The way to the light, as seen from above. */
inline const auto lightward = Point { toLight.x, toLight.y } / std::hypot (toLight.x, toLight.y);

/** 1 for an offset that points at the light, and -1 for one that points away. */
inline float facingLight (Point offset)
{
    return offset.getDotProduct (lightward) / std::max (offset.getDistanceFromOrigin(), 1.0e-6f);
}

template <typename HeightAt>
Direction normalOf (HeightAt&& heightAt, Point point)
{
    constexpr auto step = 0.05f;

    return Direction::of (heightAt (point.translated (-step, 0.0f)) - heightAt (point.translated (step, 0.0f)),
                          heightAt (point.translated (0.0f, -step)) - heightAt (point.translated (0.0f, step)),
                          2.0f * step);
}

/** The light on a matt surface, 1 being that on a flat one. */
inline float diffuse (Direction normal)
{
    constexpr auto ambient = 0.14f;
    return ambient + (1.0f - ambient) * std::max (normal.dot (toLight), 0.0f) / toLight.z;
}

/** The light's reflection, from 0 to 1. */
inline float glint (Direction normal, float shininess)
{
    const auto halfway = Direction::of (toLight.x, toLight.y, toLight.z + 1.0f);
    return std::pow (std::max (normal.dot (halfway), 0.0f), shininess);
}

inline Rgb polishedBronze (Direction normal)
{
    return bronze * (0.62f * juce::square (diffuse (normal))) + bronzeGlint * (0.75f * glint (normal, 26.0f));
}

/** Turned metal catches the light in two opposite wedges, one of them pointing at it. From 0 to 1. */
inline float turnedSheen (Point offset, float tightness)
{
    const auto facing = facingLight (offset);
    return std::pow (std::abs (facing), tightness) * (facing > 0.0f ? 1.0f : 0.72f);
}

} // namespace artwork
