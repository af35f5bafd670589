# Makes the site around the built game (cmake -P, from CMakeLists.txt):
#   -DSOURCE_DIR=host/web -DGAME_DIR=<the linked game> -DSITE_DIR=<site>
#   -DICON_DIR=<the drawn icons>
#   -DBOARD_ADDRESS=<the board the game sends races to; empty: its own>
# GAME_DIR holds kelvarin.js and kelvarin.wasm as the link made them. The
# game and the page's scripts are packed into the site, page.js told the
# size of kelvarin.wasm (for its loading bar), board_client.js the board's
# address, the icons put beside them (the smallest in the page itself),
# the service worker told the site's files and a version drawn from their
# contents; then every file that compresses is kept gzipped beside itself
# (NAME.gz), for servers that send it as it is.
# The scripts go out as terser packs them (compressed, their local names
# shortened, no comments): 5 KB of kelvarin.js's 13 KB gzipped and a
# quarter of the page's; the sources keep their comments and names.
# Debian's terser finds its modules in /usr/share/nodejs whichever node
# runs it.
function(pack_script source target)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
    terser ${source} --compress --mangle --output ${target}.new COMMAND_ERROR_IS_FATAL ANY)
  file(COPY_FILE ${target}.new ${target} ONLY_IF_DIFFERENT)
  file(REMOVE ${target}.new)
endfunction()

file(MAKE_DIRECTORY ${SITE_DIR})
file(COPY_FILE ${GAME_DIR}/kelvarin.wasm ${SITE_DIR}/kelvarin.wasm ONLY_IF_DIFFERENT)
pack_script(${GAME_DIR}/kelvarin.js ${SITE_DIR}/kelvarin.js)
file(COPY_FILE ${SOURCE_DIR}/manifest.webmanifest ${SITE_DIR}/manifest.webmanifest ONLY_IF_DIFFERENT)
pack_script(${SOURCE_DIR}/sound_worklet.js ${SITE_DIR}/sound_worklet.js)
pack_script(${SOURCE_DIR}/replays.js ${SITE_DIR}/replays.js)
configure_file(${SOURCE_DIR}/board_client.js ${SITE_DIR}/board_client.configured.js @ONLY)
pack_script(${SITE_DIR}/board_client.configured.js ${SITE_DIR}/board_client.js)
file(REMOVE ${SITE_DIR}/board_client.configured.js)
# The icons as zopflipng packs them, pixel for pixel the same and a tenth
# smaller (the 48 px one is part of the first visit).
foreach(size 48 192 512)
  if(NOT EXISTS ${SITE_DIR}/icon-${size}.png OR ${ICON_DIR}/kelvarin-${size}.png IS_NEWER_THAN ${SITE_DIR}/icon-${size}.png)
    execute_process(COMMAND zopflipng -y ${ICON_DIR}/kelvarin-${size}.png ${SITE_DIR}/icon-${size}.png
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# The page carries its 48 px icon in itself (a data: address), so that the
# first visit fetches no icon: a browser asks for a page's icon on its own,
# twice in headless Chromium.
execute_process(COMMAND base64 -w 0 ${SITE_DIR}/icon-48.png OUTPUT_VARIABLE icon COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SOURCE_DIR}/index.html page)
string(REPLACE "href=\"icon-48.png\"" "href=\"data:image/png;base64,${icon}\"" page "${page}")
file(WRITE ${SITE_DIR}/index.html.new "${page}")
file(COPY_FILE ${SITE_DIR}/index.html.new ${SITE_DIR}/index.html ONLY_IF_DIFFERENT)
file(REMOVE ${SITE_DIR}/index.html.new)

file(SIZE ${SITE_DIR}/kelvarin.wasm WASM_BYTES)
configure_file(${SOURCE_DIR}/page.js ${SITE_DIR}/page.configured.js @ONLY)
pack_script(${SITE_DIR}/page.configured.js ${SITE_DIR}/page.js)
file(REMOVE ${SITE_DIR}/page.configured.js)

set(files index.html page.js replays.js board_client.js sound_worklet.js manifest.webmanifest kelvarin.js kelvarin.wasm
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
configure_file(${SOURCE_DIR}/service_worker.js ${SITE_DIR}/service_worker.configured.js @ONLY)
pack_script(${SITE_DIR}/service_worker.configured.js ${SITE_DIR}/service_worker.js)
file(REMOVE ${SITE_DIR}/service_worker.configured.js)

# zopfli's gzip streams, which any gzip reader takes, are some 5 % smaller
# than gzip -9's (22 KB of kelvarin.wasm); they carry no name or time.
foreach(name index.html page.js replays.js board_client.js sound_worklet.js manifest.webmanifest kelvarin.js kelvarin.wasm service_worker.js)
  execute_process(COMMAND zopfli ${SITE_DIR}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
