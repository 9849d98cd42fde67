# The program that pupils get, with the platform that it talks to built in.

if(UNIT4_LOCATOR_HOST)
    if(NOT UNIT4_LOCATOR_HOST MATCHES "^([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:]+\\])(:[0-9]+)?$")
        message(FATAL_ERROR "UNIT4_LOCATOR_HOST is \"${UNIT4_LOCATOR_HOST}\", but it must be a host with an optional "
                            "port and nothing else, as platform.school.example or platform.school.example:8443.")
    endif()
    # The file goes into the program as it is, so it must hold certificates and nothing secret.
    if(UNIT4_TRUST)
        if(NOT EXISTS ${UNIT4_TRUST} OR IS_DIRECTORY ${UNIT4_TRUST})
            message(FATAL_ERROR "UNIT4_TRUST names ${UNIT4_TRUST}, which is not a file.")
        endif()
        file(STRINGS ${UNIT4_TRUST} certificates REGEX "^-----BEGIN CERTIFICATE-----")
        file(STRINGS ${UNIT4_TRUST} keys REGEX "PRIVATE KEY")
        if(NOT certificates OR keys)
            message(FATAL_ERROR "UNIT4_TRUST names ${UNIT4_TRUST}, which must hold PEM certificates and no key.")
        endif()
    endif()
    set(host ${UNIT4_LOCATOR_HOST})
    set(trusted ${UNIT4_TRUST})
else()
    if(UNIT4_TRUST)
        message(WARNING "UNIT4_TRUST counts only with UNIT4_LOCATOR_HOST; the stand-in's own certificate is trusted.")
    endif()
    set(host 127.0.0.1:${UNIT4_STANDIN_PORT})
    set(trusted ${CMAKE_BINARY_DIR}/standin/cert.pem)
endif()

# A program with the settings written for it: the locator's host and certificates, and whether the documents' debug
# output reaches standard error.
function(unit4_program name debug)
    if(debug)
        set(debug true)
    else()
        set(debug false)
    endif()
    set(folder ${CMAKE_BINARY_DIR}/settings/${name})
    add_custom_command(
        OUTPUT ${folder}/BuildSettings.h
        COMMAND ${CMAKE_COMMAND} -DHOST=${host} -DTRUSTED=${trusted} -DDEBUG=${debug}
                -DIN=${PROJECT_SOURCE_DIR}/desktop/BuildSettings.h.in -DOUT=${folder}/BuildSettings.h
                -P ${PROJECT_SOURCE_DIR}/cmake/WriteSettings.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/desktop/BuildSettings.h.in ${trusted}
        COMMENT "Writing the build settings of ${name} for ${host}"
        VERBATIM)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/desktop/main.cpp ${folder}/BuildSettings.h)
    target_include_directories(${name} PRIVATE ${folder})
    target_link_libraries(${name} PRIVATE desktop)
    if(NOT UNIT4_LOCATOR_HOST)
        add_dependencies(${name} standin_certificate)
    endif()
endfunction()

unit4_program(unit4 ${UNIT4_DEBUG})
