cmake_minimum_required(VERSION 3.25)
# Plays one scenario script through the real game, headless, on a fresh store.
# -DEXE=<tankwaves> -DSCRIPT=<file.txt> -DWORK=<folder for its store and outputs>
# A first line "# options: ..." adds those command-line options to the run (for example
# "# options: --ads finished"); the script's steps cannot pass options themselves.
# A line "# --- the game starts again ---" ends one run of the game and begins the next on the
# same store, to show what outlives the process: the parts are played in turn, each a script of
# its own, with the same options.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(options "")
if(first MATCHES "^# options:(.*)$")
  separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

function(play script run)
  execute_process(
    COMMAND ${EXE} --headless --seed 1 --fixed-dt 0.0166667 --data-dir ${WORK} ${options} --replay ${script}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} ${run}failed (exit ${result}):\n${err}\n${out}")
  endif()
endfunction()

set(marker "\n# --- the game starts again ---\n")
file(READ ${SCRIPT} rest)
string(FIND "${rest}" "${marker}" at)
if(at EQUAL -1)
  play(${SCRIPT} "")
  return()
endif()
string(LENGTH "${marker}" markerLength)
set(run 1)
while(TRUE)
  string(FIND "${rest}" "${marker}" at)
  if(at EQUAL -1)
    set(part "${rest}")
  else()
    string(SUBSTRING "${rest}" 0 ${at} part)
    math(EXPR from "${at} + ${markerLength}")
    string(SUBSTRING "${rest}" ${from} -1 rest)
  endif()
  file(WRITE ${WORK}/run${run}.txt "${part}\n")
  play(${WORK}/run${run}.txt "(run ${run}) ")
  if(at EQUAL -1)
    break()
  endif()
  math(EXPR run "${run} + 1")
endwhile()
