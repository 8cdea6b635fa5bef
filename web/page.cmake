# The page of the browser build: tankwaves.html (web/shell.html with web/page_texts.js and
# web/page.js before the game's own JavaScript), tankwaves.js, tankwaves.wasm and tankwaves.data (the Latin and
# Cyrillic font). The Japanese font is not packaged: the page fetches fonts/ipag.ttf when the
# game first draws a Japanese text (tools/web.sh puts it beside the page).
set_target_properties(tankwaves PROPERTIES SUFFIX ".html")
set(TANKWAVES_WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
set(TANKWAVES_WEB_TEXTS ${CMAKE_CURRENT_SOURCE_DIR}/web/page_texts.js)
set(TANKWAVES_WEB_GLUE ${CMAKE_CURRENT_SOURCE_DIR}/web/page.js)
# CMake would double the "$" of these names on a command line: a response file keeps them.
file(WRITE ${PROJECT_BINARY_DIR}/web_link_flags.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
target_link_options(tankwaves PRIVATE
  "@${PROJECT_BINARY_DIR}/web_link_flags.rsp"
  --shell-file ${TANKWAVES_WEB_SHELL}
  # SHELL: keeps the repeated --pre-js, which CMake would otherwise fold into one.
  "SHELL:--pre-js ${TANKWAVES_WEB_TEXTS}" "SHELL:--pre-js ${TANKWAVES_WEB_GLUE}"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_tankwaves_dump','_tankwaves_font_arrived','_tankwaves_wake','_tankwaves_http_answer']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','ccall','addRunDependency','removeRunDependency']"
  -sMINIFY_HTML=0
  --preload-file ${TANKWAVES_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set_property(TARGET tankwaves APPEND PROPERTY LINK_DEPENDS ${TANKWAVES_WEB_SHELL} ${TANKWAVES_WEB_TEXTS} ${TANKWAVES_WEB_GLUE})
# The page glue encodes the game icon as a PNG for the tab, and hears a sound end.
target_link_libraries(tankwaves PRIVATE SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
include(${CMAKE_CURRENT_SOURCE_DIR}/web/app.cmake)  # the installed app: manifest, icons, service worker
