# Writes SITE/sw.js from TEMPLATE, naming its cache for the content of every other file of SITE,
# so that any change to any of them, in a fresh build or an incremental one, gives browsers a new
# worker and with it the new release.
# Usage: cmake -DSITE=folder -DTEMPLATE=sw.js.in -P stamp_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(contents "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
endforeach()
string(SHA256 release "${contents}")
string(SUBSTRING ${release} 0 16 KELVARO_WEB_RELEASE)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
