# Writes OUT from the template IN, with the locator's HOST and the certificates in the file TRUSTED, if any.

if(TRUSTED)
    file(READ ${TRUSTED} PEM)
endif()
configure_file(${IN} ${OUT} @ONLY)
