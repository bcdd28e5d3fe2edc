# Gives the plug-in's library the outside that hosts expect: the VST3 entry points and nothing else.

function(karvento_finish_bundle target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(exports "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LinuxExports.map")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
    endif()
endfunction()
