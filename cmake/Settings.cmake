# The build's options, and the compiler settings that hold for every target.

option(KARVENTO_DEVELOPMENT "Also build the tools and the tests" ON)
option(KARVENTO_BENCHMARKS "Build the benchmarks with them" ON)
option(KARVENTO_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(KARVENTO_WARNINGS_AS_ERRORS "Fail on a warning in one of our own files (GCC and Clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The sound and the pictures are defined to the bit, so no product may be fused with its sum.
if(MSVC)
    add_compile_options(/fp:precise)
else()
    add_compile_options(-ffp-contract=off)

    # Neither changes a result. Without the first, which is Clang's default, GCC won't vectorise the gain curve; the
    # second spares a jump on the way to each logarithm and power.
    set_property(SOURCE Source/Compressor.cpp APPEND PROPERTY COMPILE_OPTIONS
        -fno-trapping-math $<$<PLATFORM_ID:Linux>:-fno-plt>)
endif()

# A plug-in can't count on the host having installed our version of the runtime.
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

if(KARVENTO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Holds the target's own files to JUCE's recommended warnings. JUCE's modules compile inside our targets, and their
# warnings are not ours to mend, so the flags go on the files.
function(karvento_enable_warnings target)
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY COMPILE_OPTIONS
        "$<TARGET_PROPERTY:juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>"
        $<$<BOOL:${KARVENTO_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
