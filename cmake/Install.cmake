# The program looks for its content at ../share/snipvale/content, so the installed tree may be moved as a whole.
install(TARGETS snipvale DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/snipvale PATTERN ".*" EXCLUDE)
install(FILES packaging/snipvale.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/content/art/ui/app-icon.png
        DESTINATION share/icons/hicolor/512x512/apps RENAME snipvale.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME snipvale)
set(CPACK_PACKAGE_CONTACT "Snipvale")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is opened at run time, which the linker's list cannot show.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri, fonts-quicksand, fonts-noto-core, ca-certificates")
include(CPack)
