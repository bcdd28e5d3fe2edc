# Brings in JUCE, and defines karvento::juce_settings: what every target that compiles JUCE's modules links.

set(KARVENTO_JUCE_DIR "${PROJECT_SOURCE_DIR}/.deps/juce" CACHE PATH "The JUCE 8 source tree to build with")

if(NOT EXISTS "${KARVENTO_JUCE_DIR}/modules/juce_core")
    message(FATAL_ERROR "No JUCE in ${KARVENTO_JUCE_DIR}. Run scripts/setup, or set KARVENTO_JUCE_DIR to a JUCE 8 tree.")
endif()

add_subdirectory("${KARVENTO_JUCE_DIR}" juce EXCLUDE_FROM_ALL SYSTEM)

add_library(karvento_juce_settings INTERFACE)
add_library(karvento::juce_settings ALIAS karvento_juce_settings)

target_compile_definitions(karvento_juce_settings INTERFACE
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1 JUCE_USE_CURL=0 JUCE_WEB_BROWSER=0)

# Debian's JUCE comes without its copies of these libraries.
if(NOT EXISTS "${KARVENTO_JUCE_DIR}/modules/juce_graphics/image_formats/pnglib/png.c")
    find_package(JPEG REQUIRED)
    find_package(PNG REQUIRED)
    target_link_libraries(karvento_juce_settings INTERFACE JPEG::JPEG PNG::PNG)
endif()
