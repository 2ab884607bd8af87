# 64-bit ARM Debian (arm64): Raspberry Pi OS on the Pi 3, 4, 5, 400 and Zero 2 W.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(debian_arch arm64)
set(triple aarch64-linux-gnu)
set(qemu qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
