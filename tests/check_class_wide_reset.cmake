# Fails when a class-wide field of the game (a `static inline` field of a file of src/, outside
# the engine) is missing from resetClassWideFields() in src/scenes/class_wide_fields.cpp: a field
# left out there would carry one test's leftovers into the next.
#
#   cmake -DROOT=<source dir> [-DLIST=<file under ROOT>] -P check_class_wide_reset.cmake
#
# LIST names another file that must name every field the same way (the snapshot beside the reset).

if(NOT DEFINED LIST)
  set(LIST src/scenes/class_wide_fields.cpp)
endif()
file(READ ${ROOT}/${LIST} reset)
file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
set(missing "")
set(fields 0)
foreach(f IN LISTS files)
  file(RELATIVE_PATH name ${ROOT} ${f})
  if(name MATCHES "^src/engine/")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*static[ \t]+inline[ \t]")
  foreach(line IN LISTS lines)
    if(line MATCHES "constexpr" OR line MATCHES "\\(")
      continue()  # constants and functions
    endif()
    if(NOT line MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t]*(=|;|{)")
      list(APPEND missing "${name}: cannot read the field of: ${line}")
      continue()
    endif()
    set(field ${CMAKE_MATCH_1})
    math(EXPR fields "${fields} + 1")
    if(NOT reset MATCHES "::${field}[^A-Za-z0-9_]")
      list(APPEND missing "${name}: ${field}")
    endif()
  endforeach()
endforeach()

if(fields EQUAL 0)
  message(FATAL_ERROR "no class-wide field found under ${ROOT}/src: the pattern no longer matches")
endif()
if(missing)
  list(JOIN missing "\n  " report)
  message(FATAL_ERROR "class-wide fields that ${LIST} does not name:\n  ${report}")
endif()
