# Read by cpack for each generator. Archives and packages take their file times from
# SOURCE_DATE_EPOCH, so that two builds of one commit give the same bytes.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SOURCE_DATE_EPOCH})
