# Copies the page PAGE to OUT with the style sheet's address carrying its content's hash: Firefox
# keeps a style sheet in memory by its address and may use it again, past the worker, for as long
# as the host's caching lets it, so a new release's styles need an address of their own.
# Usage: cmake -DPAGE=index.html -DSTYLES=kelvaro.css -DOUT=folder/index.html -P style_address.cmake
file(SHA256 ${STYLES} hash)
string(SUBSTRING ${hash} 0 16 hash)
file(READ ${PAGE} page)
string(REGEX REPLACE "href=\"kelvaro\\.css[?0-9a-f]*\"" "href=\"kelvaro.css?${hash}\"" styled
  "${page}")
if(NOT styled MATCHES "kelvaro\\.css\\?${hash}")
  message(FATAL_ERROR "${PAGE} has no href=\"kelvaro.css\" to give the styles' hash")
endif()
file(WRITE ${OUT} "${styled}")
