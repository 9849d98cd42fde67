# Read by cpack before it packages: refuses a build that was made for the stand-in.

if(CPACK_UNIT4_FOR_STANDIN)
    message(FATAL_ERROR "This build talks to the stand-in platform on this computer. Configure one with "
                        "UNIT4_LOCATOR_HOST set to the school's platform and package that, as README.md says.")
endif()
