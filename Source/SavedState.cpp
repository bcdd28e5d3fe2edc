#include "SavedState.h"

#include "Parameters.h"
#include "XmlSafety.h"

#include <algorithm>
#include <cmath>

namespace karvento
{
namespace
{
    constexpr auto parameterType = "PARAM";
    constexpr auto idProperty = "id";
    constexpr auto valueProperty = "value";

    /** The wrapper begins with a magic number and the length of the text, four bytes each. */
    constexpr int textLengthOffset = 4;
    constexpr int headerSize = 8;

    /** The text that getXmlFromBinary() would give to the parser. */
    std::string_view wrappedText (const void* data, int sizeInBytes)
    {
        if (sizeInBytes <= headerSize)
            return {};

        const auto* bytes = static_cast<const char*> (data);
        const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + textLengthOffset);
        const std::string_view text { bytes + headerSize, (size_t) std::clamp (length, 0, sizeInBytes - headerSize) };

        return text.substr (0, text.find ('\0'));
    }

    juce::ValueTree parseState (const void* data, int sizeInBytes)
    {
        if (! isSafeToParse (wrappedText (data, sizeInBytes)))
            return {};

        const auto xml = juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);

        if (xml == nullptr || ! xml->hasTagName (stateType) || ! isSafeToConvert (*xml))
            return {};

        return juce::ValueTree::fromXml (*xml);
    }

    /** Every child with the ID is applied in turn, whatever its name, and limiting to the range lets NaN through. */
    bool holdsNaN (const juce::ValueTree& state)
    {
        for (const auto& child : state)
            if (child[idProperty] == dryWetId && std::isnan ((float) child[valueProperty]))
                return true;

        return false;
    }

    /** replaceState() would reset a parameter that the state doesn't mention. */
    void keepValueIfAbsent (juce::ValueTree& state, float value)
    {
        if (! state.getChildWithProperty (idProperty, dryWetId).isValid())
            state.appendChild ({ parameterType, { { idProperty, dryWetId }, { valueProperty, value } } }, nullptr);
    }
} // namespace

void saveState (juce::AudioProcessorValueTreeState& parameters, juce::MemoryBlock& destData)
{
    juce::AudioProcessor::copyXmlToBinary (*parameters.copyState().createXml(), destData);
}

void restoreState (juce::AudioProcessorValueTreeState& parameters, const void* data, int sizeInBytes)
{
    auto state = parseState (data, sizeInBytes);

    if (! state.isValid() || holdsNaN (state))
        return;

    keepValueIfAbsent (state, parameters.getRawParameterValue (dryWetId)->load());
    parameters.replaceState (state);
}

} // namespace karvento
