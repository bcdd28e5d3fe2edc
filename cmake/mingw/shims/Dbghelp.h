// JUCE includes this header with a capital letter, which matters on a Linux file system.
#include <dbghelp.h>
