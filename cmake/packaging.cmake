# `cpack` in a build folder: a Debian package on Linux, a portable zip on Windows.
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR "The Kelvaro developers")
set(CPACK_PACKAGE_CONTACT "The Kelvaro developers <kelvaro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn bitwise operations in base 2")
set(CPACK_PACKAGE_DESCRIPTION "\
Kelvaro is a small teaching program about bitwise operations. A pupil types two
numbers and sees both in base 2 and, for Not, Or, And, Xor, Eqv and Imp, the
16-bit result in decimal and in base 2, with the base-2 form of each result.
Six options show the truth table of each operation.

When a value does not fit the width a step needs, the calculation stops at that
step and a message says which value did not fit and in how many bits. The
program's texts are in Bulgarian.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://kelvaro.example.org/)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_DATE_EPOCH ${KELVARO_SOURCE_DATE_EPOCH})
# Settings that depend on the generator, read when cpack runs.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-generators.cmake)

if(WIN32)
  # Windows: the portable zip; the installer is made by the target installer (data/windows).
  set(CPACK_PACKAGE_FILE_NAME kelvaro-${PROJECT_VERSION}-win64)
else()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  # The libraries come from the binary; the window also needs Qt's platform plugins and the
  # metric-compatible stand-in for Times New Roman, and on a Wayland desktop Qt's Wayland plugin.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()

include(CPack)
