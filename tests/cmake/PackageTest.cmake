# cmake -DBUILD=FOLDER -DSOURCE=FOLDER -DSCRATCH=FOLDER -P PackageTest.cmake
# Installs the built tree into SCRATCH as a school gets it, checks that it holds all that the program needs and
# nothing else, and starts the installed program far from its build to see that it finds its content.

cmake_minimum_required(VERSION 3.25)

set(prefix ${SCRATCH}/prefix)
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(faults "")
macro(fault text)
    string(APPEND faults "\n  ${text}")
endmacro()

# What the package may hold. Anything else, such as the pilot, the stand-in, a key or a build's list, is a fault.
set(allowed
    "bin/unit4"
    "share/applications/unit4\\.desktop"
    "share/icons/hicolor/scalable/apps/unit4\\.svg"
    "share/doc/unit4/copyright"
    "share/unit4/content/.+\\.(yaml|svg)"
    "share/unit4/emoji/[^/]+\\.svg"
    "share/unit4/films/[^/]+\\.mp4"
    "share/unit4/(sounds|voices)/[^/]+\\.(opus|info)")
list(JOIN allowed "|" allowed)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
foreach(file ${installed})
    if(NOT file MATCHES "^(${allowed})$")
        fault("${file} does not belong in the package")
    endif()
endforeach()

# What it must hold: the files around the program, all that the build made for it, and all of content/ but what
# only authors and the build read.
set(wanted bin/unit4 share/applications/unit4.desktop share/icons/hicolor/scalable/apps/unit4.svg
           share/doc/unit4/copyright)
file(GLOB_RECURSE made LIST_DIRECTORIES false RELATIVE ${BUILD} ${BUILD}/share/unit4/*)
list(FILTER made EXCLUDE REGEX "^share/unit4/content(/|$)|\\.(tsv|stamp)$")
file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE ${SOURCE} ${SOURCE}/content/*)
list(FILTER written EXCLUDE REGEX "^content/(recordings/|voices\\.yaml$)|\\.(abc|md)$")
list(TRANSFORM written PREPEND share/unit4/)
foreach(file ${wanted} ${made} ${written})
    if(NOT EXISTS ${prefix}/${file})
        fault("${file} is missing")
    endif()
endforeach()
foreach(folder emoji films sounds voices)
    if(NOT made MATCHES "share/unit4/${folder}/")
        fault("the build made nothing in share/unit4/${folder}")
    endif()
endforeach()

# The desktop entry starts the program under the name it is installed as, and shows the icon.
file(STRINGS ${prefix}/share/applications/unit4.desktop entry)
foreach(line "Exec=unit4" "Icon=unit4")
    if(NOT line IN_LIST entry)
        fault("the desktop entry has no line ${line}")
    endif()
endforeach()

# The program opens its course and the login screen at once, and says so and stops if anything is missing. Still
# running after some seconds, from a folder of no meaning to it, it has found its content.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{HOME} ${SCRATCH}/home)
set(ENV{XDG_DATA_HOME} ${SCRATCH}/home/data)
file(MAKE_DIRECTORY ${SCRATCH}/home)
execute_process(COMMAND ${prefix}/bin/unit4 WORKING_DIRECTORY / TIMEOUT 4 RESULT_VARIABLE result ERROR_VARIABLE error
                OUTPUT_QUIET)
if(NOT result MATCHES "timeout")
    string(REGEX MATCHALL "unit4: [^\n]*" said "${error}")
    fault("the installed program stopped (${result}) at once: ${said}")
endif()

if(faults)
    message(FATAL_ERROR "The installed tree in ${prefix} is wrong:${faults}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
