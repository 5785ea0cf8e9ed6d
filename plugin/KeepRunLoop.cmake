# JUCE 7's VST3 client counts the windows that use the host's run loop in a multiset, but removes all of the loop's
# entries when one window closes. In a host that has a single loop, closing one Halvo window would freeze the others.
#
# Nothing outside the client can reach that set, so `target` compiles a copy of the client, made in the build
# folder, in which that one call removes one entry. A JUCE without the faulty call is used as it is.
function(halvo_keep_run_loop target)
    set(faulty "hostRunLoops.erase (runLoop);")
    set(sound "hostRunLoops.extract (runLoop);")
    set(client "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(entry_file "${client}/juce_audio_plugin_client_VST3.cpp")

    # The entry file holds the code itself or includes it, depending on the release.
    file(GLOB candidates "${entry_file}" "${client}/VST3/juce_VST3_Wrapper.cpp")

    foreach(original IN LISTS candidates)
        file(READ "${original}" code)
        string(REPLACE "${faulty}" "${sound}" mended "${code}")

        if(NOT mended STREQUAL code)
            set(copy "${CMAKE_CURRENT_BINARY_DIR}/juce_vst3_client.cpp")
            file(WRITE "${copy}.new" "${mended}")
            file(COPY_FILE "${copy}.new" "${copy}" ONLY_IF_DIFFERENT)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${original}")

            cmake_path(GET original PARENT_PATH folder)
            set_source_files_properties("${copy}" PROPERTIES INCLUDE_DIRECTORIES "${folder}")
            set_source_files_properties("${entry_file}" PROPERTIES HEADER_FILE_ONLY ON)
            target_sources(${target} PRIVATE "${copy}")
        endif()
    endforeach()
endfunction()
