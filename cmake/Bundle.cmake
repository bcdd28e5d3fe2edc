# Gives the plug-in's library the outside that hosts expect: the VST3 entry points and nothing else.

function(karvento_finish_bundle target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(exports "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LinuxExports.map")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
    elseif(WIN32)
        # The linker names the module after its output file. So the library is linked as KARVENTO.dll, outside the
        # bundle, and then copied to where JUCE would have put it.
        get_target_property(bundle_folder ${target} LIBRARY_OUTPUT_DIRECTORY)
        set(bundle_folder "$<GENEX_EVAL:${bundle_folder}>")

        set_target_properties(${target} PROPERTIES SUFFIX .dll LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/linked")
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${bundle_folder}"
            COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE:${target}>" "${bundle_folder}/${PROJECT_NAME}.vst3"
            VERBATIM)
    endif()
endfunction()
