# Writes the service worker: its source, after the build's version and every file's digest.
# The version is a digest of all the site's files and of the worker's source, so that it
# changes, and with it the worker the browser compares, whenever anything does. FILE lists
# the site's files, comma-separated, as the build made them.
if(NOT FILE)
  message(FATAL_ERROR "versione.cmake needs FILE, the site's files as the build made them")
endif()
string(REPLACE "," ";" file "${FILE}")
list(REMOVE_ITEM file sw.js)
list(SORT file)
file(READ ${MODELLO} sorgente)
set(tutto "sw.js:${sorgente}\n")
set(elenco "")
foreach(f ${file})
  file(SHA256 ${SITO}/${f} h)
  string(APPEND tutto "${f}:${h}\n")
  string(APPEND elenco "  \"./${f}\": \"${h}\",\n")
  if(f STREQUAL "index.html")
    string(APPEND elenco "  \"./\": \"${h}\",\n")
  endif()
endforeach()
string(SHA256 versione "${tutto}")
string(SUBSTRING ${versione} 0 16 versione)
file(WRITE ${SITO}/sw.js "// Written by the build: the offline cache's name, and what it keeps with each file's SHA-256.
self.TARSOLA_VERSIONE = \"${versione}\";
self.TARSOLA_FILE = {\n${elenco}};
${sorgente}")
