# The browser build as an installable app that plays offline (included by web/page.cmake):
# target tankwaves_web_app writes into ${PROJECT_BINARY_DIR}/app/, which tools/web.sh copies
# beside the page:
#   tankwaves.webmanifest, app.css       from web/ as they are
#   icons/tankwaves-192.png, -512.png    the game's icon, drawn by tools/icons/make_icons.cpp
#   icons/tankwaves-maskable-192.png, -512.png   built for node and run at build time
#   service_worker.js                    web/service_worker.js with the build's file list
#                                        (web/app_files.mjs, which tools/web.sh then runs again
#                                        for the precompressed copies of the whole page)
# web/install.js, which registers the worker, is part of tankwaves.js (a --pre-js of page.cmake).
#
# The manifest's colours are the game's: theme_color the icon badge's navy (art::colour::kNavy,
# also the maskable icons' ground), background_color the menus' backdrop (scenes::ui::kBackdrop).

find_program(TANKWAVES_NODE NAMES node nodejs REQUIRED)

# web/install.js after web/page.js in tankwaves.js ("SHELL:": CMake would merge the two --pre-js).
set(TANKWAVES_WEB_APP_GLUE ${CMAKE_CURRENT_SOURCE_DIR}/web/install.js)
target_link_options(tankwaves PRIVATE "SHELL:--pre-js ${TANKWAVES_WEB_APP_GLUE}")
set_property(TARGET tankwaves APPEND PROPERTY LINK_DEPENDS ${TANKWAVES_WEB_APP_GLUE})

set(TANKWAVES_APP_DIR ${PROJECT_BINARY_DIR}/app)
set(TANKWAVES_APP_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/web)

# The icon tool, for node: it writes the PNG files straight to the disk. One file, the wasm
# inside: this emscripten would fetch() a separate one, which a newer node takes for an address.
add_executable(tankwaves_web_icons tools/icons/make_icons.cpp)
target_link_libraries(tankwaves_web_icons PRIVATE tw_game SDL2_image::SDL2_image)
target_link_options(tankwaves_web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)

set(icon_work ${PROJECT_BINARY_DIR}/web-icons)
set(icon_files)
set(icon_commands)
foreach(size 192 512)
  set(side ${size}x${size})
  list(APPEND icon_files ${TANKWAVES_APP_DIR}/icons/tankwaves-${size}.png ${TANKWAVES_APP_DIR}/icons/tankwaves-maskable-${size}.png)
  list(APPEND icon_commands
       COMMAND ${CMAKE_COMMAND} -E copy ${icon_work}/${side}/apps/tankwaves.png ${TANKWAVES_APP_DIR}/icons/tankwaves-${size}.png
       COMMAND ${CMAKE_COMMAND} -E copy ${icon_work}/${side}/apps/tankwaves-maskable.png
               ${TANKWAVES_APP_DIR}/icons/tankwaves-maskable-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${TANKWAVES_APP_DIR}/icons
                   COMMAND ${TANKWAVES_NODE} $<TARGET_FILE:tankwaves_web_icons> ${icon_work} 192 512 maskable:192 maskable:512
                   ${icon_commands}
                   DEPENDS tankwaves_web_icons
                   COMMENT "Drawing the web app's icons")

set(static_files tankwaves.webmanifest app.css)
set(static_outputs)
foreach(name IN LISTS static_files)
  add_custom_command(OUTPUT ${TANKWAVES_APP_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${TANKWAVES_APP_SOURCES}/${name} ${TANKWAVES_APP_DIR}/${name}
                     DEPENDS ${TANKWAVES_APP_SOURCES}/${name})
  list(APPEND static_outputs ${TANKWAVES_APP_DIR}/${name})
endforeach()

# What the worker stores when it installs (everything the game needs to start and to install
# again), and what it stores when the page first asks for it.
set(startup_specs)
foreach(name tankwaves.html tankwaves.js tankwaves.wasm tankwaves.data)
  list(APPEND startup_specs startup:${name}=${PROJECT_BINARY_DIR}/${name})
endforeach()
foreach(file IN LISTS static_outputs icon_files)
  file(RELATIVE_PATH name ${TANKWAVES_APP_DIR} ${file})
  list(APPEND startup_specs startup:${name}=${file})
endforeach()
set(ondemand_specs ondemand:fonts/ipag.ttf=${TANKWAVES_WEB_FONT_DIR}/ipag.ttf)

# Runs after every link of the game: its files' hashes are the build's version.
add_custom_target(tankwaves_web_app ALL
                  COMMAND ${TANKWAVES_NODE} ${TANKWAVES_APP_SOURCES}/app_files.mjs build ${TANKWAVES_APP_DIR}
                          ${TANKWAVES_APP_SOURCES}/service_worker.js ${startup_specs} ${ondemand_specs}
                  DEPENDS ${static_outputs} ${icon_files} ${TANKWAVES_APP_SOURCES}/service_worker.js
                          ${TANKWAVES_APP_SOURCES}/app_files.mjs
                  COMMENT "Writing the service worker's file list")
add_dependencies(tankwaves_web_app tankwaves)
