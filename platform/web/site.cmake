# Makes the site around the built game (cmake -P, from CMakeLists.txt):
#   -DSOURCE_DIR=platform/web -DSITE_DIR=<site> -DICON_DIR=<the drawn icons>
# SITE_DIR already holds kelvarin.js and kelvarin.wasm. The page's files
# are copied in, page.js told the size of kelvarin.wasm (for its loading
# bar), the icons put beside them, the service worker told the site's files
# and a version drawn from their contents; then every file that compresses
# is kept gzipped beside itself (NAME.gz), for servers that send it as it is.
foreach(name index.html sound_worklet.js manifest.webmanifest)
  file(COPY_FILE ${SOURCE_DIR}/${name} ${SITE_DIR}/${name} ONLY_IF_DIFFERENT)
endforeach()
foreach(size 48 192 512)
  file(COPY_FILE ${ICON_DIR}/kelvarin-${size}.png ${SITE_DIR}/icon-${size}.png ONLY_IF_DIFFERENT)
endforeach()

file(SIZE ${SITE_DIR}/kelvarin.wasm WASM_BYTES)
configure_file(${SOURCE_DIR}/page.js ${SITE_DIR}/page.js @ONLY)

set(files index.html page.js sound_worklet.js manifest.webmanifest kelvarin.js kelvarin.wasm
  icon-48.png icon-192.png icon-512.png)
set(hashes "")
set(SITE_FILES "'./'")
foreach(name ${files})
  file(SHA256 ${SITE_DIR}/${name} hash)
  string(APPEND hashes "${hash} ${name}\n")
  string(APPEND SITE_FILES ", '${name}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
configure_file(${SOURCE_DIR}/service_worker.js ${SITE_DIR}/service_worker.js @ONLY)

foreach(name index.html page.js sound_worklet.js manifest.webmanifest kelvarin.js kelvarin.wasm service_worker.js)
  execute_process(COMMAND gzip -9 -n -k -f ${SITE_DIR}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
