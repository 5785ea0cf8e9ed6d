# Halvo is installed for one user, whose home folder is the prefix: cmake --install build/release --prefix ~
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE "$ENV{HOME}")
endif()

# The binary arrives under another name and is then renamed. A DAW that has the old one loaded keeps it, and one
# that scans meanwhile never finds half a file.
set(binary_folder ".vst3/Halvo.vst3/Contents/${CMAKE_SYSTEM_PROCESSOR}-linux")
install(DIRECTORY "${HALVO_BUNDLE}" DESTINATION .vst3 PATTERN "*.so" EXCLUDE)
install(PROGRAMS $<TARGET_FILE:Halvo_VST3> DESTINATION "${binary_folder}" RENAME Halvo.so.new)

# The plug-in creates no folders, and saving needs them. A preset that is there already is the user's.
string(CONFIGURE [[
    set(home "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    file(RENAME "${home}/@binary_folder@/Halvo.so.new" "${home}/@binary_folder@/Halvo.so")

    set(presets "${home}/.local/share/Quillmora/Halvo/Presets")
    file(MAKE_DIRECTORY "${presets}/Factory" "${presets}/User")

    if(NOT EXISTS "${presets}/Factory/Default.qm" AND NOT IS_SYMLINK "${presets}/Factory/Default.qm")
        file(COPY "@PROJECT_SOURCE_DIR@/resources/Default.qm" DESTINATION "${presets}/Factory" NO_SOURCE_PERMISSIONS)
    endif()
]] finish_installing @ONLY)
install(CODE "${finish_installing}")
