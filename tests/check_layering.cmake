# Fails when a file of src/, app/ or server/ includes a header of a folder it may not reach.
#
# Every folder has a floor; a file may include its own folder and the folders of lower floors,
# never a folder of its own floor or above, except where the last column says otherwise:
#   only  the folders it may include besides its own (nothing else, whatever the floor)
#   also  folders it may include besides the lower floors
# Both include forms count ("folder/x.h" and <folder/x.h>), and so do relative paths
# ("../folder/x.h"). A folder of src/ that is not in the table fails too, so a new folder gets
# its floor here before it gets files.
#
#   cmake -DROOT=<source dir> -P check_layering.cmake

set(floors
  #  folder       floor  rule
  "engine        0"
  "state         1"
  "core          2"
  "text          3"
  "levels        4"
  "settings      4"
  "actors        5"
  "battle        6"
  "progression   7"
  "online        7"
  "panel         7"
  "autoplay      7"
  "editor        7"
  "scenes        8      also=art"
  "art           8      only=engine"
  "app           9"
  "server        9")

foreach(row IN LISTS floors)
  string(REGEX MATCHALL "[^ ]+" cells "${row}")
  list(GET cells 0 folder)
  list(GET cells 1 floor)
  set(floor_${folder} ${floor})
  set(also_${folder} "")
  unset(only_${folder})
  list(LENGTH cells n)
  if(n GREATER 2)
    list(GET cells 2 rule)
    if(rule MATCHES "^(also|only)=(.*)$")
      string(REPLACE "," ";" names "${CMAKE_MATCH_2}")
      set(${CMAKE_MATCH_1}_${folder} ${names})
    endif()
  endif()
endforeach()

# The folder of a path under ROOT: the one below src/, or app, or server; empty outside them.
function(folder_of path out)
  file(RELATIVE_PATH rel ${ROOT} ${path})
  if(rel MATCHES "^src/([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(rel MATCHES "^app/")
    set(${out} app PARENT_SCOPE)
  elseif(rel MATCHES "^server/")
    set(${out} server PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/server/*.h
     ${ROOT}/server/*.cpp)
set(bad "")
foreach(f IN LISTS files)
  file(RELATIVE_PATH name ${ROOT} ${f})
  folder_of(${f} from)
  if(from STREQUAL "" OR NOT DEFINED floor_${from})
    list(APPEND bad "${name}: its folder has no floor in the table")
    continue()
  endif()
  get_filename_component(dir ${f} DIRECTORY)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${line}")
    set(to "")
    if(inc MATCHES "^\\.\\.?/")
      get_filename_component(target ${dir}/${inc} ABSOLUTE)
      folder_of(${target} to)
      if(to STREQUAL "")
        list(APPEND bad "${name}: ${inc} lies outside src/, app/ and server/")
        continue()
      endif()
    elseif(inc MATCHES "^([^/]+)/")
      set(top ${CMAKE_MATCH_1})
      if(DEFINED floor_${top})
        set(to ${top})
      elseif(IS_DIRECTORY ${ROOT}/src/${top})
        list(APPEND bad "${name}: ${inc} is in a folder with no floor in the table")
        continue()
      endif()
    endif()
    # A bare name is a header of the file's own folder or of a library; others are libraries.
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(DEFINED only_${from})
      list(FIND only_${from} ${to} at)
      if(at LESS 0)
        list(APPEND bad "${name}: ${inc} (${from} may include only ${only_${from}})")
      endif()
      continue()
    endif()
    list(FIND also_${from} ${to} at)
    if(at LESS 0 AND NOT floor_${to} LESS floor_${from})
      list(APPEND bad "${name}: ${inc} (${to}, floor ${floor_${to}}, from ${from}, floor ${floor_${from}})")
    endif()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n  " report)
  message(FATAL_ERROR "includes against the layering:\n  ${report}")
endif()
