/*  The embers that rise over the knob's face. Lengths are in design units, and times in seconds. */

#include "Design.h"
#include "Drawing.h"
#include "KarventoLookAndFeel.h"

namespace karvento
{
namespace
{
    using Ember = KarventoLookAndFeel::Ember;

    // Caps the drawing cost. At full intensity 15 sparks a second, living 2.4 to 4.2 seconds,
    // would soon exceed this, so there the cap decides how many are seen.
    constexpr int maxEmbers = 16;
    constexpr float embersPerSecondAtFullIntensity = 15.0f;

    /** Embers move only when the knob is painted. After a pause they go on from where they were, without a jump. */
    constexpr double longestStepSeconds = 0.1;

    // Taken off vy every second. Since y points down, a rising ember climbs faster and faster.
    constexpr float updraught = 4.0f;
    constexpr float sidewaysDrag = 1.1f;

    constexpr float fadeInShareOfLife = 0.1f;
    // Fading out starts when 45% of the life is over and runs to its end.
    constexpr float fadeOutShareOfLife = 0.55f;
    constexpr float shortestLife = 0.0001f;

    // An ember is gone before it reaches the rim of the face.
    constexpr float fullyVisibleRadius = 52.0f;
    // Beyond 52 + 26 = 78 units an ember is invisible, though it still lives and counts towards
    // maxEmbers.
    constexpr float fadeOutDistance = 26.0f;

    constexpr float negligibleOpacity = 0.004f;

    constexpr float haloBaseRadius = 13.0f;
    constexpr float haloRadiusPerSize = 3.0f;
    constexpr float coreRadiusPerSize = 0.55f;
    constexpr float minCoreRadiusPx = 0.55f;
    constexpr float coreOpacityBoost = 1.15f;

    /** Somewhere under the label, on its way up. */
    Ember makeEmber (juce::Random& random)
    {
        Ember ember {};
        // x lies within 44 units of the middle and y from 52 to 62 below it. The farthest start is
        // about 76 units out, just inside the radius where embers vanish.
        ember.x = 88.0f * random.nextFloat() - 44.0f;
        ember.y = 10.0f * random.nextFloat() + 52.0f;
        ember.vx = 11.0f * random.nextFloat() - 5.5f;
        ember.vy = -22.0f - 18.0f * random.nextFloat();
        ember.life = 1.8f * random.nextFloat() + 2.4f;

        // Larger embers are fainter, as if out of focus.
        const auto blur = random.nextFloat();
        ember.size = 1.6f * blur + 0.85f;
        ember.alpha = 1.0f - 0.45f * blur;

        return ember;
    }

    void move (Ember& ember, float seconds)
    {
        ember.age += seconds;
        // The position moves with the velocity from before this step, and the velocity changes
        // afterwards.
        ember.x += ember.vx * seconds;
        ember.y += ember.vy * seconds;
        ember.vy -= updraught * seconds;
        // The limit of 1 lets drag stop the sideways drift but not reverse it, however long the
        // step.
        ember.vx *= 1.0f - std::min (sidewaysDrag * seconds, 1.0f);
    }

    float opacityOf (const Ember& ember)
    {
        const auto lived = ember.age / std::max (ember.life, shortestLife);
        // The smaller of the two ramps wins. With a life of 3 s, an age of 0.15 s is 0.05 of it
        // and gives 0.05 / 0.1 = 0.5; an age of 2.7 s gives 0.1 / 0.55 = 0.18.
        const auto fade = std::min ((1.0f - lived) / fadeOutShareOfLife, lived / fadeInShareOfLife);

        const auto distance = std::sqrt (ember.x * ember.x + ember.y * ember.y);
        const auto nearness = 1.0f - juce::jlimit (0.0f, 1.0f, (distance - fullyVisibleRadius) / fadeOutDistance);

        return nearness * juce::jlimit (0.0f, 1.0f, fade) * ember.alpha;
    }

    void drawHalo (juce::Graphics& g, juce::Point<float> position, float size, float unit, float opacity)
    {
        const auto radius = (size * haloRadiusPerSize + haloBaseRadius) * unit;
        const auto amber = [opacity] (float share) { return accentColour.withAlpha (share * opacity); };

        fillGlow (g, position, radius, amber (0.55f),
                  { { 0.13, amber (0.3f) }, { 0.3, amber (0.13f) }, { 0.55, amber (0.045f) } }, amber (0.0f));
    }

    void drawCore (juce::Graphics& g, juce::Point<float> position, float size, float unit, float opacity)
    {
        // The lower limit isn't scaled by the unit, so the spark stays visible on a very small
        // knob.
        const auto radius = std::max (unit * size * coreRadiusPerSize, minCoreRadiusPx);

        g.setColour (coreColour.withAlpha (std::min (opacity * coreOpacityBoost, 1.0f)));
        g.fillEllipse (squareAround (position, radius));
    }
} // namespace

void KarventoLookAndFeel::advanceEmbers (double nowMs)
{
    // The time is stored even if the step is then skipped, so the first call just starts the
    // clock.
    const auto previousMs = std::exchange (lastEmberTimeMs, nowMs);
    // A clock that runs backwards gives a step of zero, which ends the call below.
    const auto seconds = (float) juce::jlimit (0.0, longestStepSeconds, (nowMs - previousMs) * 0.001);

    if (previousMs <= 0.0 || seconds <= 0.0f)
        return;

    // Moving comes first, so that new embers are first painted where they were made, at age zero.
    moveEmbers (seconds);
    spawnEmbers (seconds);
}

void KarventoLookAndFeel::moveEmbers (float seconds)
{
    for (auto& ember : embers)
        move (ember, seconds);

    embers.removeIf ([] (const Ember& ember) { return ember.age >= ember.life; });
}

void KarventoLookAndFeel::spawnEmbers (float seconds)
{
    // Carries fractions of an ember from paint to paint. At full intensity a 16 ms step adds 0.24,
    // so one appears about every fourth step; at half intensity it adds 0.06.
    spawnAccumulator += intensity * intensity * embersPerSecondAtFullIntensity * seconds;

    while (spawnAccumulator >= 1.0f && embers.size() < maxEmbers)
    {
        spawnAccumulator -= 1.0f;
        embers.add (makeEmber (random));
    }

    // A backlog would come out in a burst as soon as there was room.
    if (embers.size() >= maxEmbers)
        spawnAccumulator = 0.0f;
}

void KarventoLookAndFeel::drawEmbers (juce::Graphics& g, const KnobGeometry& knob) const
{
    const juce::Graphics::ScopedSaveState savedState (g);

    for (const auto& ember : embers)
    {
        const auto opacity = opacityOf (ember);

        if (opacity <= negligibleOpacity)
            continue;

        // Embers are kept relative to the knob's centre and scaled here, so they follow it when
        // the knob is moved or resized.
        const auto position = knob.centre + juce::Point { ember.x, ember.y } * knob.unit;
        drawHalo (g, position, ember.size, knob.unit, opacity);
        drawCore (g, position, ember.size, knob.unit, opacity);
    }
}

} // namespace karvento
