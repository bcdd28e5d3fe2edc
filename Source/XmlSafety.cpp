#include "XmlSafety.h"

#include <algorithm>
#include <bit>

namespace karvento
{
namespace
{
    // Our own states have four brackets, and two attributes in an element.
    constexpr int maxOpeningBrackets = 1024;
    constexpr int maxAttributes = 1024;

    /** Broken UTF-8 can hide a bracket from the count, or make the parser step over the end of the text. */
    bool isUtf8 (std::string_view text)
    {
        // JUCE checks each sequence's length and range, but not that it goes on with continuation bytes.
        auto continuationsOwed = 0;

        for (const auto byte : text)
        {
            const auto leadingOnes = std::countl_one ((unsigned char) byte);
            const auto isContinuation = leadingOnes == 1;

            if (isContinuation != (continuationsOwed > 0))
                return false;

            continuationsOwed = isContinuation ? continuationsOwed - 1 : std::max (leadingOnes - 1, 0);
        }

        return juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size());
    }

    /** The parser recurses once for each level. Counting every bracket bounds that, whatever quotes or comments do. */
    bool isShallow (std::string_view text)
    {
        return std::ranges::count (text, '<') <= maxOpeningBrackets;
    }

    /** A document type can declare entities that expand without end, into more brackets too. */
    bool hasDocumentType (std::string_view text)
    {
        return text.find ("<!DOCTYPE") != text.npos;
    }

    /** The parser loops for ever on a processing instruction that is followed by text. We write only the declaration.
     */
    bool hasProcessingInstruction (std::string_view text)
    {
        const auto last = text.rfind ("<?");
        return last != text.npos && last != text.find ('<');
    }

    /** The parser skips the semicolon of "&#x41;" without looking, even where the text ends before it. It also parses
        what stands between "&<" and the next semicolon as a text of its own, which can end in the same way.
    */
    bool hasUnfinishedReference (std::string_view text)
    {
        const auto lastStop = text.find_last_of ("&;>");
        return (lastStop != text.npos && text[lastStop] == '&') || text.find ("&<") != text.npos;
    }

    /** A binary attribute is decoded into a block of whatever size stands before the dot in its value. */
    bool overstatesItsSize (const juce::String& binaryValue)
    {
        return ! juce::isPositiveAndNotGreaterThan (binaryValue.getIntValue(), binaryValue.length());
    }

    bool hasSoundAttributes (const juce::XmlElement& element)
    {
        const juce::StringRef binaryPrefix = "base64:";
        const auto numAttributes = element.getNumAttributes();
        juce::StringArray properties;

        // JUCE keeps them in a list, so the time to save them grows with the square of their number.
        if (numAttributes > maxAttributes)
            return false;

        for (int i = 0; i < numAttributes; ++i)
        {
            const auto& name = element.getAttributeName (i);
            const auto& value = element.getAttributeValue (i);
            const auto isBinary = name.startsWith (binaryPrefix) && value.containsChar ('.');

            if (isBinary && overstatesItsSize (value))
                return false;

            // Of two with one name, the first is loaded but the second is saved: the project would lose its value.
            if (! properties.addIfNotAlreadyThere (name.substring (isBinary ? binaryPrefix.length() : 0)))
                return false;
        }

        return true;
    }
} // namespace

bool isSafeToParse (std::string_view text)
{
    return isUtf8 (text) && isShallow (text) && ! hasDocumentType (text) && ! hasProcessingInstruction (text)
           && ! hasUnfinishedReference (text);
}

bool isSafeToConvert (const juce::XmlElement& element)
{
    for (const auto* child : element.getChildIterator())
        if (! isSafeToConvert (*child))
            return false;

    return hasSoundAttributes (element);
}

} // namespace karvento
