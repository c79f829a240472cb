# Runs `cmake --install` into PREFIX and the installed reelcut-cli on the sample job, swept and
# optimised (the optimiser module found in MODULE_DIR, relative to PREFIX).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/reelcut-cli ${MODULE_DIR}/reelcut_optimise.so share/reelcut/examples/St.dat)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${BUILD_DIR}/ui/reelcut)
  foreach(file bin/reelcut share/reelcut/Languages/reelcut_nl.qm share/reelcut/Reelcut.pdf
               share/reelcut/Reelcut-German.pdf
               share/applications/reelcut.desktop share/icons/hicolor/64x64/apps/reelcut.png)
    if(NOT EXISTS ${PREFIX}/${file})
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
endif()
execute_process(COMMAND ${PREFIX}/bin/reelcut-cli --ini ${PREFIX}/share/reelcut/examples/Reelcut.ini
                        --stock ${PREFIX}/share/reelcut/examples/St.dat
                        --order ${PREFIX}/share/reelcut/examples/Or.dat --json
                RESULT_VARIABLE ran OUTPUT_VARIABLE out)
if(NOT ran EQUAL 0 OR NOT out MATCHES "\"ran\":true" OR NOT out MATCHES "\"total_calcs\":123771")
  message(FATAL_ERROR "the installed calculator did not give the sample plan: ${out}")
endif()
execute_process(COMMAND ${PREFIX}/bin/reelcut-cli --ini ${PREFIX}/share/reelcut/examples/Reelcut.ini
                        --stock ${PREFIX}/share/reelcut/examples/St.dat
                        --order ${PREFIX}/share/reelcut/examples/Or.dat --json --method optimise
                        --time-limit 5
                RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT ran EQUAL 0 OR NOT out MATCHES "\"ran\":true" OR NOT out MATCHES "\"bound\"")
  message(FATAL_ERROR "the installed calculator did not optimise the sample job: ${out}${err}")
endif()
