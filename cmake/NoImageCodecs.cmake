# Debian's JUCE leaves PNG and JPEG to the system's libraries, of which Debian has no Windows build. Halvo loads no
# images, so the cross build compiles JUCE against the build machine's headers, which are portable, and links
# functions that abort.
set(folder "${PROJECT_BINARY_DIR}/no_image_codecs")

file(GLOB headers /usr/include/libpng16/*.h /usr/include/j[emp]*.h /usr/include/*-linux-gnu/jconfig.h)
file(COPY ${headers} DESTINATION "${folder}")

set(jpeg_functions
    CreateCompress CreateDecompress calc_output_dimensions destroy_compress destroy_decompress finish_compress
    finish_decompress read_header read_scanlines resync_to_restart set_defaults set_quality start_compress
    start_decompress write_scanlines)
set(png_functions
    create_info_struct create_read_struct create_write_struct destroy_read_struct destroy_write_struct get_IHDR
    get_io_ptr get_tRNS get_valid read_end read_image read_info set_IHDR set_add_alpha set_error_fn set_expand
    set_gray_to_rgb set_longjmp_fn set_packing set_read_fn set_sBIT set_shift set_strip_16 set_write_fn write_end
    write_info write_rows)

set(code "#include <stdlib.h>\n")

foreach(codec jpeg png)
    foreach(function IN LISTS ${codec}_functions)
        string(APPEND code "void ${codec}_${function} (void) { abort(); }\n")
    endforeach()
endforeach()

file(CONFIGURE OUTPUT "${folder}/functions.c" CONTENT "${code}")
add_library(halvo_no_image_codecs STATIC "${folder}/functions.c")
target_include_directories(halvo_no_image_codecs SYSTEM INTERFACE "${folder}")
target_link_libraries(juce_graphics INTERFACE halvo_no_image_codecs)
