# The program that pupils get, with the platform that it talks to built in.

if(UNIT4_LOCATOR_HOST)
    set(host ${UNIT4_LOCATOR_HOST})
    set(trusted ${UNIT4_TRUST})
else()
    set(host 127.0.0.1:${UNIT4_STANDIN_PORT})
    set(trusted ${CMAKE_BINARY_DIR}/standin/cert.pem)
endif()

set(settings ${CMAKE_BINARY_DIR}/settings/BuildSettings.h)
add_custom_command(
    OUTPUT ${settings}
    COMMAND ${CMAKE_COMMAND} -DHOST=${host} -DTRUSTED=${trusted} -DIN=${PROJECT_SOURCE_DIR}/desktop/BuildSettings.h.in
            -DOUT=${settings} -P ${PROJECT_SOURCE_DIR}/cmake/WriteSettings.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/desktop/BuildSettings.h.in ${trusted}
    COMMENT "Writing the build settings for ${host}"
    VERBATIM)

add_executable(unit4 desktop/main.cpp ${settings})
target_include_directories(unit4 PRIVATE ${CMAKE_BINARY_DIR}/settings)
target_link_libraries(unit4 PRIVATE desktop)
if(NOT UNIT4_LOCATOR_HOST)
    add_dependencies(unit4 standin_certificate)
endif()
