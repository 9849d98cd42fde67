# Fills share/unit4 with what the program shows and plays: content/ itself, and what is fetched or made from it.

# The sanitized build lies inside the usual one and shares its content, which it would take far longer to make.
if(UNIT4_SANITIZE)
    file(CREATE_LINK ${CMAKE_BINARY_DIR}/../share ${CMAKE_BINARY_DIR}/share SYMBOLIC)
    add_custom_target(content)
    return()
endif()

file(MAKE_DIRECTORY ${UNIT4_DATA})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${UNIT4_DATA}/content SYMBOLIC)

add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/emoji/package/icons.json
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_BINARY_DIR}/emoji -P ${PROJECT_SOURCE_DIR}/cmake/FetchEmoji.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/FetchEmoji.cmake
    COMMENT "Fetching the emoji pictures"
    VERBATIM)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/emoji.stamp
    COMMAND emojimaker ${CMAKE_BINARY_DIR}/emoji/package/icons.json ${UNIT4_DATA}/emoji
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/emoji.stamp
    DEPENDS emojimaker ${CMAKE_BINARY_DIR}/emoji/package/icons.json
    COMMENT "Unpacking the emoji pictures"
    VERBATIM)

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
# The list is a dependency too, so that a file that goes away is noticed.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/content.list CONTENT "${content_files}")
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
    COMMAND contentmaker
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
    DEPENDS contentmaker ${content_files} ${CMAKE_BINARY_DIR}/content.list ${CMAKE_BINARY_DIR}/emoji.stamp
    COMMENT "Checking the content and making its sound and films"
    USES_TERMINAL
    VERBATIM)
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)
