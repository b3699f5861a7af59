# cmake -DSIZZLE=... -DWORK=DIR -DSEEDS=N;M;... -DSTEPS=N -P RecordReplay.cmake
# The explorer plays from a fresh save with the recorder on, through a level it loses and an offer it is
# made; the recording is then played back into another fresh folder, which must end with the very same
# files, byte for byte. A recording whose content hash is not this content's is refused with one line.
# The walk must meet what the recording is meant to carry: a lost level and an offer. Which seed's walk
# does so moves with the game's flow, so the seeds are tried in turn until one does.
set(met FALSE)
foreach(seed IN LISTS SEEDS)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  execute_process(COMMAND "${SIZZLE}" --headless --explore ${STEPS} --seed ${seed} --data-dir "${WORK}/played"
                          --record "${WORK}/run.session"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the recorded run of seed ${seed} exited with ${rc}\n${err}")
  endif()
  if(out MATCHES " GameMain/LevelFail=" AND out MATCHES " GameMain/(MoreCustomers|MoreTime|SecondChance)=")
    set(met TRUE)
    break()
  endif()
endforeach()
if(NOT met)
  message(FATAL_ERROR "no recorded walk of seeds ${SEEDS} lost a level with an offer: add a seed")
endif()
execute_process(COMMAND "${SIZZLE}" --headless --replay "${WORK}/run.session" --data-dir "${WORK}/replayed"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the replay exited with ${rc}\n${err}")
endif()
file(GLOB played RELATIVE "${WORK}/played" "${WORK}/played/*")
file(GLOB replayed RELATIVE "${WORK}/replayed" "${WORK}/replayed/*")
list(SORT played)
list(SORT replayed)
if(NOT played STREQUAL replayed)
  message(FATAL_ERROR "the replay left other files: ${replayed} instead of ${played}")
endif()
if(NOT played MATCHES "SaveData.sd")
  message(FATAL_ERROR "the run left no save")
endif()
foreach(f IN LISTS played)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/played/${f}" "${WORK}/replayed/${f}" RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${f} differs after the replay")
  endif()
endforeach()

# The same recording claims other content: refused, and nothing is played into the folder.
file(READ "${WORK}/run.session" text)
string(REGEX REPLACE "\ncontent [0-9a-f]+\n" "\ncontent 0123456789abcdef\n" text "${text}")
file(WRITE "${WORK}/other.session" "${text}")
execute_process(COMMAND "${SIZZLE}" --headless --replay "${WORK}/other.session" --data-dir "${WORK}/refused"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "recording was made with other content")
  message(FATAL_ERROR "a recording of other content was not refused (${rc}): ${err}")
endif()
if(EXISTS "${WORK}/refused/SaveData.sd")
  message(FATAL_ERROR "the refused replay wrote a save")
endif()
# A replay never plays over a folder that holds files.
execute_process(COMMAND "${SIZZLE}" --headless --replay "${WORK}/run.session" --data-dir "${WORK}/played"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "never plays over a data folder")
  message(FATAL_ERROR "a replay over a folder with a save was not refused (${rc}): ${err}")
endif()
