# Fetches Fluent Emoji Flat (MIT) into FOLDER, pinned by version and checksum.

set(version 1.2.6)
set(checksum 7d064769dee690815f823bc5bcc511d957198caf9f5edd8dd9c1aa48a6aeb175)

set(archive ${FOLDER}/iconify-json-fluent-emoji-flat-${version}.tgz)
file(MAKE_DIRECTORY ${FOLDER})
if(NOT EXISTS ${archive})
    execute_process(COMMAND npm pack --loglevel=error @iconify-json/fluent-emoji-flat@${version}
                    WORKING_DIRECTORY ${FOLDER} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
file(SHA256 ${archive} found)
if(NOT found STREQUAL checksum)
    file(REMOVE ${archive})
    message(FATAL_ERROR "The emoji archive has the checksum ${found}, not ${checksum}.")
endif()
file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${FOLDER} TOUCH)
