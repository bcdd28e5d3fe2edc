// Debian strips the AAX folder from JUCE, but JUCE's Windows windowing implements these two interfaces from it.
#pragma once

namespace juce
{

struct ModifierKeyProvider
{
    virtual ~ModifierKeyProvider() = default;
    virtual int getWin32Modifiers() const = 0;
};

struct ModifierKeyReceiver
{
    virtual ~ModifierKeyReceiver() = default;
    virtual void setModifierKeyProvider (ModifierKeyProvider*) = 0;
    virtual void removeModifierKeyProvider() = 0;
};

} // namespace juce
