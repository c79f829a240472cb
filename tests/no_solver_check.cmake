# Fails when PROGRAM loads a solver library (CBC, CLP, LAPACK, BLAS, Fortran runtime) at start-up.
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE listed OUTPUT_VARIABLE libraries)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "[^\n]*(Cbc|Clp|Cgl|Osi|CoinUtils|lapack|blas|gfortran)[^\n]*" solvers
       "${libraries}")
if(solvers)
  message(FATAL_ERROR "${PROGRAM} loads solver libraries at start-up:\n${solvers}")
endif()
