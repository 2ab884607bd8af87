# 32-bit ARM Debian with hardware floating point (armhf): Raspberry Pi OS (32-bit) on the Pi 2
# and later.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(debian_arch armhf)
set(triple arm-linux-gnueabihf)
set(qemu qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
