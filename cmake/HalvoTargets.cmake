# What every file of ours is compiled with. JUCE's own files get none of it.
add_library(halvo_options INTERFACE)
target_include_directories(halvo_options INTERFACE "${PROJECT_SOURCE_DIR}")

# The samples must be the same from every compiler and on every CPU: no fast-math, no fused multiply-add.
# Without traps, which changes no result, the compiler may vectorise loops that compare.
if(MSVC)
    target_compile_options(halvo_options INTERFACE /W4 /fp:precise)
else()
    target_compile_options(halvo_options INTERFACE
        -fno-fast-math -ffp-contract=off -fno-trapping-math
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor -Werror)
endif()

# Compiles the JUCE modules that Halvo uses into `target`, and defines `<target>_headers`, which gives other
# targets the same JUCE's headers and settings without compiling it again.
function(halvo_add_juce target)
    target_link_libraries(${target} PRIVATE juce::juce_audio_processors)
    target_compile_definitions(${target} PUBLIC
        JUCE_DISABLE_JUCE_VERSION_PRINTING=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0)

    add_library(${target}_headers INTERFACE)
    target_compile_definitions(${target}_headers INTERFACE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_include_directories(${target}_headers SYSTEM INTERFACE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
endfunction()

# Defines the object library `target`: Halvo's own code, compiled against the JUCE in `juce_target`.
# Like JUCE's modules, our folders that use JUCE are interface libraries that carry their sources, because the
# module and the tests each need them with their own JUCE settings.
function(halvo_add_product_code target juce_target)
    add_library(${target} OBJECT)
    target_link_libraries(${target} PRIVATE halvo_ui halvo_options ${juce_target}_headers)
endfunction()
