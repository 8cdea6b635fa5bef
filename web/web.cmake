# The browser build (emscripten): the same game with the libraries that tools/web.sh built from
# Debian's sources; included by the top CMakeLists.txt after its find_package calls.
#
# No threads: the store copies its log inline (TANKWAVES_NO_THREADS). The page is
# web/shell.html with web/page.js; the Latin and Cyrillic font is packaged with the page, the
# Japanese one is fetched when a Japanese text is first drawn.

set(TANKWAVES_WEB_FONT_DIR "" CACHE PATH "folder with DejaVuSans-Bold.ttf, ipag.ttf and their licences (tools/web.sh fills it)")

# The static libraries carry the names their packages give them; the game links the plain ones.
foreach(pair "SDL2::SDL2=SDL2::SDL2-static" "SDL2_mixer::SDL2_mixer=SDL2_mixer::SDL2_mixer-static"
             "SDL2_ttf::SDL2_ttf=SDL2_ttf::SDL2_ttf-static" "SDL2_image::SDL2_image=SDL2_image::SDL2_image-static")
  string(REPLACE "=" ";" names "${pair}")
  list(GET names 0 plain)
  list(GET names 1 static)
  if(NOT TARGET ${plain})
    add_library(${plain} INTERFACE IMPORTED)
    set_target_properties(${plain} PROPERTIES INTERFACE_LINK_LIBRARIES ${static})
  endif()
endforeach()
# No libcurl (the page fetches with the browser) and no threads.
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# emcc puts its own SDL 1 headers on the system include path: the libraries' headers must come
# first, as plain include directories.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)

add_compile_definitions(TANKWAVES_NO_THREADS=1)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
