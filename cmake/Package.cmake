# What a school gets, by `cmake --install` or as a Debian package: the program and its content, and nothing else.

install(TARGETS unit4 RUNTIME DESTINATION bin)
install(DIRECTORY content DESTINATION share/unit4 FILES_MATCHING PATTERN *.yaml PATTERN *.svg
        PATTERN recordings EXCLUDE PATTERN sounds EXCLUDE PATTERN voices.yaml EXCLUDE)
foreach(made emoji films sounds voices)
    install(DIRECTORY ${UNIT4_DATA}/${made} DESTINATION share/unit4 PATTERN *.tsv EXCLUDE PATTERN *.stamp EXCLUDE)
endforeach()
install(FILES packaging/unit4.desktop DESTINATION share/applications)
install(FILES content/art/ui/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME unit4.svg)
install(FILES CREDITS.md DESTINATION share/doc/unit4 RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The unit4 maintainers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Eight lessons, eight quizzes and a final test, recorded on the school's platform.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, and so cannot be told from the program's links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ca-certificates, fonts-sil-andika, libssl3, qt6-qpa-plugins, xdg-utils")
# A package is for a school, and one that talks to the stand-in on the computer that built it is of no use there.
if(NOT UNIT4_LOCATOR_HOST)
    set(CPACK_UNIT4_FOR_STANDIN ON)
endif()
set(CPACK_UNIT4_DEBUG ${UNIT4_DEBUG})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageCheck.cmake)
include(CPack)
