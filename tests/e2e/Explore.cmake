# cmake -DSIZZLE=... -DWORK=DIR -DSEED=N -DSTEPS=N [-DONLINE=1] -P Explore.cmake
# The random explorer from a fresh save: every step checked, no violation allowed. A failure leaves the
# replay file of the steps that led to it in WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(mode)
if(ONLINE)
  set(mode --online)
endif()
execute_process(COMMAND "${SIZZLE}" --headless --explore ${STEPS} --seed ${SEED} ${mode} --data-dir "${WORK}/data"
                WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "\\[error\\][^\n]*" errors "${err}")
  message(FATAL_ERROR "the explorer exited with ${rc}; replay file in ${WORK}\n${errors}")
endif()
if(NOT out MATCHES "explore: seed ${SEED}, [a-z]+, ${STEPS} steps")
  message(FATAL_ERROR "the explorer did not take its ${STEPS} steps")
endif()
