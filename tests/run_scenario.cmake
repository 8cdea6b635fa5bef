# Plays one scenario script through the real game, headless, on a fresh store.
# -DEXE=<tankwaves> -DSCRIPT=<file.txt> -DWORK=<folder for its store and outputs>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${EXE} --headless --seed 1 --fixed-dt 0.0166667 --data-dir ${WORK} --replay ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${result}):\n${err}\n${out}")
endif()
