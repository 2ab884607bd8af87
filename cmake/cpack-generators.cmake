# Read by cpack for each generator. Archives and packages take their file times from
# SOURCE_DATE_EPOCH, so that two builds of one commit give the same bytes.
if(CPACK_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SOURCE_DATE_EPOCH})
endif()

# CPack's NSIS installer is 32-bit unless told otherwise, and a 32-bit installer writes nothing
# into a 64-bit Program Files.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-XTarget\\ amd64-unicode")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
