# make package: a Debian package whose dependencies dpkg-shlibdeps reads off
# the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarumina)
set(CPACK_PACKAGE_VENDOR "The Zarumina developers")
set(CPACK_PACKAGE_CONTACT "The Zarumina developers <developers@zarumina.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a Japanese face the captions fall back to whatever the desktop has.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
set(CPACK_STRIP_FILES ON)
include(CPack)
