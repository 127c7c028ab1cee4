# Writes the service worker (OUTPUT) from its template: the page's files, and a
# digest of their content that names the cache, so that each build whose files
# differ replaces what browsers keep.
# cmake -DSITE=dir -DFILES="a;b" -DTEMPLATE=sw.js.in -DOUTPUT=sw.js -DPROJECT_VERSION=x -P service_worker.cmake
set(digests "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND names "'${file}'")
endforeach()
string(SHA256 TOVREL_WEB_DIGEST "${digests}")
string(SUBSTRING ${TOVREL_WEB_DIGEST} 0 16 TOVREL_WEB_DIGEST)
list(JOIN names ", " TOVREL_WEB_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
