# The time every generated file and package carries, in seconds since 1970, as
# KELVARO_SOURCE_DATE_EPOCH: the builder's SOURCE_DATE_EPOCH, else the commit's when the sources
# are a git checkout of their own, else the date of the newest entry of data/changelog, which a
# release tarball carries. A tarball unpacked inside another repository must not take that
# repository's commit, hence the look for a .git beside the sources.

include(${CMAKE_CURRENT_LIST_DIR}/changelog_epoch.cmake)

set(KELVARO_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT KELVARO_SOURCE_DATE_EPOCH AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE KELVARO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT KELVARO_SOURCE_DATE_EPOCH)
  kelvaro_changelog_epoch(KELVARO_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR}/data/changelog)
endif()
if(NOT KELVARO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${KELVARO_SOURCE_DATE_EPOCH}\", not a number of "
    "seconds since 1970")
endif()
