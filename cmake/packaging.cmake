# `cpack` in a build folder: a Debian package on Linux, an installer (NSIS) and a portable zip on
# Windows.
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
  # Windows: a 64-bit installer per machine into Program Files, with a Start-menu shortcut whose
  # comment is the Bulgarian description and an entry in Apps and Features; and a zip of the same.
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Kelvaro)
  set(CPACK_PACKAGE_FILE_NAME kelvaro-${PROJECT_VERSION}-win64)
  set(CPACK_NSIS_PACKAGE_NAME Kelvaro)
  set(CPACK_NSIS_DISPLAY_NAME Kelvaro)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/window/icons/kelvaro.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/window/icons/kelvaro.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME kelvaro.exe)
  set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
  set(CPACK_NSIS_CONTACT ${CPACK_PACKAGE_CONTACT})
  set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
  # cpack reads these again from CPackConfig.cmake, hence the doubled escapes.
  set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Kelvaro.lnk' '$INSTDIR\\\\kelvaro.exe' \
'' '$INSTDIR\\\\kelvaro.exe' 0 SW_SHOWNORMAL '' \
'Побитовите операции Not, Or, And, Xor, Eqv и Imp в двоична бройна система'")
  set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Kelvaro.lnk'")
  # The installer keeps its folder under the vendor's key and the uninstaller removes only its
  # own key below it; once that is gone, the vendor's key goes too.
  set(CPACK_NSIS_DEFINES "
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'
FunctionEnd")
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
