# What the tools, the tests and the benchmarks build on. None of it ships.

# Lets a program use the classes of a static library into which JUCE's modules were compiled, with that library's
# settings and without compiling the modules again.
function(karvento_share_juce_of library interface)
    add_library(${interface} INTERFACE)
    target_link_libraries(${interface} INTERFACE ${library})
    target_compile_definitions(${interface} INTERFACE "$<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>")
    target_include_directories(${interface} SYSTEM INTERFACE "$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>")
endfunction()

function(karvento_add_program target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    karvento_enable_warnings(${target})
endfunction()

karvento_share_juce_of(KARVENTO KarventoInternals)

get_target_property(KARVENTO_BUNDLE KARVENTO_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(KARVENTO_BUNDLE "$<GENEX_EVAL:${KARVENTO_BUNDLE}>")
