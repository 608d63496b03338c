# Writes beside each of FILE (comma-separated, in SITO) its gzip and brotli copies, for a
# server that sends a file compressed as it stands (make serve-web); any other host serves
# the folder as it is.
foreach(v SITO FILE GZIP BROTLI)
  if(NOT ${v})
    message(FATAL_ERROR "comprimi.cmake needs ${v}")
  endif()
endforeach()
string(REPLACE "," ";" file "${FILE}")
foreach(f ${file})
  execute_process(COMMAND ${GZIP} -9 -n -c ${SITO}/${f} OUTPUT_FILE ${SITO}/${f}.gz COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -f -o ${SITO}/${f}.br ${SITO}/${f} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
