/*
 * Counts heap allocations by replacing the global operators new and delete and, where
 * KARVENTO_WRAPS_MALLOC is set, by catching the C functions too. They all raise one counter, and
 * countAllocations returns how far it rose during an action.
 */
#include "AllocationCounter.h"

#include <cstdlib>

namespace
{
// Each thread has its own, so other threads don't disturb a measurement, but what an action
// allocates on them isn't counted either.
thread_local int numAllocations = 0;
} // namespace

int test::countAllocations (const std::function<void()>& action)
{
    const auto before = numAllocations;
    action();
    return numAllocations - before;
}

void* operator new (size_t size)
{
    // Where malloc is wrapped, the call below counts once more, so a single new can add two. Zero
    // still means that there was no allocation.
    ++numAllocations;
    return std::malloc (size);
}

void operator delete (void* block) noexcept
{
    std::free (block);
}

// The standard library's array forms call those above, but the sanitizer's don't.
void* operator new[] (size_t size)
{
    return operator new (size);
}

void operator delete[] (void* block) noexcept
{
    operator delete (block);
}

#ifdef __cpp_sized_deallocation
void operator delete (void* block, size_t) noexcept
{
    operator delete (block);
}

void operator delete[] (void* block, size_t) noexcept
{
    operator delete (block);
}
#endif

#if KARVENTO_WRAPS_MALLOC
 // The linker's wrap option sends calls of malloc to __wrap_malloc and makes __real_malloc the
 // original. The comma counts first and then returns the original's result.
 #define KARVENTO_COUNT_CALLS(function, parameters, arguments)                                                         \
  extern "C" void* __real_##function parameters;                                                                       \
  extern "C" void* __wrap_##function parameters;                                                                       \
  extern "C" void* __wrap_##function parameters                                                                        \
  {                                                                                                                    \
   return ++numAllocations, __real_##function arguments;                                                               \
  }

KARVENTO_COUNT_CALLS (malloc, (size_t size), (size))
KARVENTO_COUNT_CALLS (calloc, (size_t count, size_t size), (count, size))
KARVENTO_COUNT_CALLS (realloc, (void* block, size_t size), (block, size))
#endif
