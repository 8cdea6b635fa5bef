# Fails when a class-wide field of the game (a `static inline` field of a file of src/, outside
# the engine) is missing from the list in src/scenes/class_wide_list.h: the reset and the
# snapshots copy the fields through that list, so a field left out would carry one test's
# leftovers into the next and the menu's demo battle into the game.
#
#   cmake -DROOT=<source dir> -P check_class_wide_reset.cmake
#
# The list names each field with its class (`GameManager::Music` and `SoundHandler::Music` are
# two fields). A reference field is another name for part of a listed field (a sound channel is
# an element of `SoundHandler::channels`): the field it refers to must be listed instead.

set(LIST src/scenes/class_wide_list.h)
file(READ ${ROOT}/${LIST} list)
file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
set(missing "")
set(fields 0)
set(id "[A-Za-z_][A-Za-z0-9_]*")
foreach(f IN LISTS files)
  file(RELATIVE_PATH name ${ROOT} ${f})
  if(name MATCHES "^src/engine/")
    continue()
  endif()
  # Class heads and class-wide fields, in file order: a field belongs to the class opened last.
  file(STRINGS ${f} lines REGEX "^[ \t]*(class|struct)[ \t]|^[ \t]*static[ \t]+inline[ \t]")
  set(class "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(class|struct)[ \t]+(${id})[^;]*$")
      set(class ${CMAKE_MATCH_2})
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*static" OR line MATCHES "constexpr" OR line MATCHES "\\(")
      continue()  # declarations of classes, constants and functions
    endif()
    if(line MATCHES "&[ \t]*${id}[ \t]*=[ \t]*(${id})")
      set(field ${CMAKE_MATCH_1})  # a reference: its target
    elseif(line MATCHES "(${id})[ \t]*(=|;|{)")
      set(field ${CMAKE_MATCH_1})
    else()
      list(APPEND missing "${name}: cannot read the field of: ${line}")
      continue()
    endif()
    math(EXPR fields "${fields} + 1")
    if(NOT list MATCHES "[^A-Za-z0-9_]${class}::${field}[^A-Za-z0-9_]")
      list(APPEND missing "${name}: ${class}::${field}")
    endif()
  endforeach()
endforeach()

if(fields EQUAL 0)
  message(FATAL_ERROR "no class-wide field found under ${ROOT}/src: the pattern no longer matches")
endif()
if(missing)
  list(REMOVE_DUPLICATES missing)
  list(JOIN missing "\n  " report)
  message(FATAL_ERROR "class-wide fields that ${LIST} does not name:\n  ${report}")
endif()
