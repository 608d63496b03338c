# Turns a text into a C++ string literal made only of \x escapes, so that any text a
# user passes at configure time (quotes, semicolons, backslashes, accents) reaches the
# program byte for byte.
function(tarsola_letterale_cpp uscita testo)
  string(HEX "${testo}" esadecimale)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escape "${esadecimale}")
  set(${uscita} "\"${escape}\"" PARENT_SCOPE)
endfunction()

# Writes a header with the three build-time texts of the information boxes.
function(tarsola_testi_costruzione file_uscita autore sito posta)
  tarsola_letterale_cpp(TARSOLA_AUTORE_CPP "${autore}")
  tarsola_letterale_cpp(TARSOLA_SITO_CPP "${sito}")
  tarsola_letterale_cpp(TARSOLA_POSTA_CPP "${posta}")
  configure_file(${PROJECT_SOURCE_DIR}/src/app/testi_costruzione.h.in ${file_uscita} @ONLY)
endfunction()
