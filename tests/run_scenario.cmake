# Plays one scenario script through the real game, headless, on a fresh store.
# -DEXE=<tankwaves> -DSCRIPT=<file.txt> -DWORK=<folder for its store and outputs>
# A first line "# options: ..." adds those command-line options to the run (for example
# "# options: --ads finished"); the script's steps cannot pass options themselves.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(options "")
if(first MATCHES "^# options:(.*)$")
  separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND ${EXE} --headless --seed 1 --fixed-dt 0.0166667 --data-dir ${WORK} ${options} --replay ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${result}):\n${err}\n${out}")
endif()
