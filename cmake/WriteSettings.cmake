# Writes OUT from the template IN, with the locator's HOST, the certificates in the file TRUSTED, if any, and whether
# the DEBUG output is written.

if(TRUSTED)
    file(READ ${TRUSTED} PEM)
endif()
configure_file(${IN} ${OUT} @ONLY)
