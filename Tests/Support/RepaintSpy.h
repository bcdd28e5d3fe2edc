#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{

/** Hears of a visible component's repaint requests by posing as its cached image. The component owns it. */
class RepaintSpy final : public juce::CachedComponentImage
{
public:
    static RepaintSpy& on (juce::Component& component)
    {
        auto* spy = new RepaintSpy (component);
        component.setCachedComponentImage (spy);
        spy->take();
        return *spy;
    }

    /** The area asked for since the last call. */
    juce::Rectangle<int> take() { return std::exchange (requested, {}); }

private:
    explicit RepaintSpy (juce::Component& component)
        : owner (component)
    {
    }

    void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
    void releaseResources() override {}
    bool invalidateAll() override { return invalidate (owner.getLocalBounds()); }

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        requested = requested.getUnion (area);
        return true;
    }

    juce::Component& owner;
    juce::Rectangle<int> requested;
};

} // namespace test
