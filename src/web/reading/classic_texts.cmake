# The classic's words for the page, from the core's own texts of them
# (classic.LANGUAGE.inc: for each of the 64 hexagrams in the King Wen order its
# judgement, then its six line texts from the bottom up), written as the module
# classic_texts.js: kClassicTexts, by language tag, each an array of the 64
# hexagrams as [judgement, [six line texts]]. The page's answer from the core
# names the hexagrams and lines; their words come with the page's later part.
# cmake -DSCRIPT=classic_texts.js "-DLANGUAGES=zh-CN;zh-TW" "-DFILES=a.inc;b.inc" -P classic_texts.cmake
set(languages ${LANGUAGES})
set(body "")
foreach(file ${FILES})
  list(POP_FRONT languages language)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(hexagrams "")
  set(count 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *//" OR line STREQUAL "")
      continue()
    endif()
    # Each text is a u"…" literal of the C++ initialiser; the braces around a
    # hexagram and its lines become a JavaScript array's brackets.
    if(line MATCHES "[\\\\`$]")
      message(FATAL_ERROR "${file}: a text holds a character this script does not write: ${line}")
    endif()
    string(REGEX MATCHALL "u\"[^\"]*\"|[{}]" tokens "${line}")
    foreach(token IN LISTS tokens)
      if(token STREQUAL "{")
        string(APPEND hexagrams "[")
      elseif(token STREQUAL "}")
        string(APPEND hexagrams "],")
      else()
        string(SUBSTRING "${token}" 1 -1 text)
        string(APPEND hexagrams "${text},")
      endif()
    endforeach()
    if(line MATCHES "^{u\"")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(NOT count EQUAL 64)
    message(FATAL_ERROR "${file}: ${count} hexagrams, not 64")
  endif()
  string(APPEND body "  '${language}': [${hexagrams}],\n")
endforeach()
file(WRITE ${SCRIPT} "// The classic's words in each language, made from the core's texts of them when the page was built.\n"
                     "export const kClassicTexts = {\n${body}};\n")
