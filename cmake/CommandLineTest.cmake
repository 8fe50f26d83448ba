# Checks how a command answers its command line: --help prints the usage on stdout and exits
# 0; an unknown option is named on stderr and the command fails (our own exit 2), with nothing
# written to the current folder. Run with cmake -P -DCOMMAND=<program> [-DBAD=<unknown option or command>]
# from an empty working folder.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED BAD)
  set(BAD --no-such-option)
endif()

execute_process(COMMAND "${COMMAND}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TOLOWER "${out}" lower_out)
if(NOT rc EQUAL 0 OR NOT lower_out MATCHES "usage")
  message(FATAL_ERROR "${COMMAND} --help: exit ${rc}, stdout '${out}', stderr '${err}'")
endif()

execute_process(COMMAND "${COMMAND}" "${BAD}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "${BAD}" named)
if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$" OR named EQUAL -1)
  message(FATAL_ERROR "${COMMAND} ${BAD}: exit ${rc}, stdout '${out}', stderr '${err}'")
endif()

file(GLOB left_behind "*")
if(left_behind)
  message(FATAL_ERROR "${COMMAND} left files behind: ${left_behind}")
endif()
