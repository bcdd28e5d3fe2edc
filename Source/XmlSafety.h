#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/*  JUCE trusts the XML that it is given, but a project file can hold anything. These checks refuse what would crash or
    hang the host; nothing that the plug-in writes fails them. They keep no state, and may run on any thread.
*/
namespace karvento
{

/** Whether juce::parseXML() will get through this UTF-8 text in bounded stack and time, without reading past it. */
bool isSafeToParse (std::string_view text);

/** Whether this element can become a juce::ValueTree, and be saved again as it was, in reasonable memory and time. */
bool isSafeToConvert (const juce::XmlElement&);

} // namespace karvento
