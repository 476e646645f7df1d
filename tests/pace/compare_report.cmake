# Runs the simulator and compares its report with the golden file, printing both on a
# difference.
execute_process(COMMAND ${DRAGONSHAFT} simulate ${ARGS} --packaged-dir ${PACKAGED}
                OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dragonshaft simulate failed with ${status}")
endif()
file(READ ${GOLDEN} expected)
file(READ ${OUT} actual)
if(NOT expected STREQUAL actual)
  message(FATAL_ERROR "the pace moved.\n--- expected (${GOLDEN})\n${expected}\n--- now (${OUT})\n${actual}\n"
                      "If the new pace is intended: bash scripts/pace-report.sh --record-golden")
endif()
