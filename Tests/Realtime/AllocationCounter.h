#pragma once

#include <functional>

namespace test
{

/** Counts the action's calls of operator new, which this program replaces. JUCE's containers call malloc and its kin
    directly; where the linker can send those calls here, KARVENTO_WRAPS_MALLOC is set and they count too.
*/
int countAllocations (const std::function<void()>& action);

} // namespace test
