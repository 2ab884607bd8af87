# Cross-compiling for another architecture of Debian, with Debian's cross compilers
# (crossbuild-essential-<arch>) and Debian's own Qt of that architecture, installed beside the
# machine's own through multiarch (qt6-base-dev:<arch>). Included by the toolchain file of each
# architecture, which sets `debian_arch` (Debian's name of it), `triple` (its multiarch name) and
# `qemu` (its qemu-user emulator).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
# The libraries of that architecture are in the multiarch folders of the machine's own root,
# /usr/lib/${triple} and /lib/${triple}; its headers are those of the machine or under
# /usr/include/${triple}; its programs that the build runs are the machine's own.
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

# Qt's tools (moc, rcc, uic, lconvert) are the machine's own, of the same Qt version.
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
  OUTPUT_VARIABLE build_triple OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-architecture, of Debian's dpkg-dev, tells where the machine's Qt is")
endif()
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_triple}/cmake)

# The tests run under qemu-user, with the libraries of that architecture from the machine's root.
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L /)

# dpkg would name the machine's own architecture in the package; it is of the one built for.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_arch})
