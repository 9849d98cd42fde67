# Read by cpack before it packages: refuses a build that was made for the stand-in, or one that writes the pupils'
# answers to its terminal.

if(CPACK_UNIT4_FOR_STANDIN)
    message(FATAL_ERROR "This build talks to the stand-in platform on this computer. Configure one with "
                        "UNIT4_LOCATOR_HOST set to the school's platform and package that, as README.md says.")
endif()
if(CPACK_UNIT4_DEBUG)
    message(FATAL_ERROR "This build writes the documents' debug output, the pupils' answers among it. Configure one "
                        "with UNIT4_DEBUG off and package that.")
endif()
