# Runs the random player twice with one seed and fails when the shift lines differ (the summary
# line carries wall-clock figures and is left out).
foreach(run 1 2)
  execute_process(COMMAND ${SIM} --policy random --seed 77 --shifts 1
    OUTPUT_VARIABLE out_${run} ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "doorwatch-sim failed (${rc}):\n${out_${run}}")
  endif()
  string(REGEX REPLACE "\\{\"summary\"[^\n]*\n?" "" out_${run} "${out_${run}}")
  file(WRITE ${OUT}.${run}.jsonl "${out_${run}}")
endforeach()
if(NOT out_1 STREQUAL out_2)
  message(FATAL_ERROR "two runs with seed 77 played different shifts: compare ${OUT}.1.jsonl and ${OUT}.2.jsonl")
endif()
if(out_1 STREQUAL "")
  message(FATAL_ERROR "no shift lines")
endif()
