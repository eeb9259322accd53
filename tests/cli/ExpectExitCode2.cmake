# A wrong command line ends keyvane-cli with exit code 2 and a line on standard error.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --no-such-option RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "unknown option --no-such-option")
  message(FATAL_ERROR "expected exit code 2 and a message, got ${code}: ${err}")
endif()
