# The page's texts for the build (the simplified ones, texts.zh-CN.json, are
# the only ones written by hand; the traditional ones OpenCC makes from them).
# Three things come from the core: the entertainment notice of each language
# (its texts, CORE_TEXTS, in the order of the languages), the matters asked
# with their names (its catalogues of the plum-blossom book's words, MATTERS,
# in the same order) and the years of the calendar's table (CALENDAR,
# lunar_calendar.hpp), written where a text says {first_year} and {last_year}.
#  - with SCRIPT and NAME, writes the texts of one part of the page (its FILES,
#    of the LANGUAGES in order) into one module as they are: NAME, by
#    language tag;
#  - with SCRIPT alone, writes all languages' texts into one module: kPageTexts, by
#    language tag (the LANGUAGES, whose texts are the FILES, in order), each
#    with its "matters" ({ id: name } in the book's order), and the page's
#    VERSION, kVersion;
#  - with HTML, writes the page (index.html) from its TEMPLATE, each
#    @TEXT_key@ the key's simplified text, escaped for HTML, @FIRST_YEAR@
#    and @LAST_YEAR@ the table's years, @MATTER_OPTIONS@ the matters as the
#    options of a <select>, money chosen, @MATTER_CHOICES@ the same with
#    none chosen, @STYLE_SHEET@ the style sheet STYLE and @STYLE_DIGEST@ its
#    SHA-256 digest in base64, as a content security policy names it.
# cmake -DSCRIPT=texts.js "-DLANGUAGES=zh-CN;zh-TW" "-DFILES=a.json;b.json" "-DCORE_TEXTS=a.inc;b.inc"
#       "-DMATTERS=a.inc;b.inc" -DCALENDAR=lunar_calendar.hpp -DVERSION=1.3.2 -P page_texts.cmake
# cmake -DSCRIPT=journal_texts.js -DNAME=kJournalTexts "-DLANGUAGES=zh-CN;zh-TW" "-DFILES=a.json;b.json" -P page_texts.cmake
# cmake -DHTML=index.html -DTEMPLATE=index.html.in -DTEXTS=texts.zh-CN.json -DCORE_TEXTS=zh-CN.inc
#       -DMATTERS=matters.zh-CN.inc -DCALENDAR=lunar_calendar.hpp -DSTYLE=style.css -P page_texts.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/table_years.cmake)
if(NOT NAME)
  tovrel_table_years(${CALENDAR} FIRST_YEAR LAST_YEAR)
endif()

# The matters of the catalogue `inc` as JSON ({ id: name }), and as options,
# money chosen.
function(matters_of inc json_out options_out)
  file(STRINGS ${inc} lines REGEX "^ *\\{\"[a-z]+\", u\"" ENCODING UTF-8)
  set(json "{}")
  set(options "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\\{\"([a-z]+)\", u\"([^\"]*)\"" found "${line}")
    string(JSON json SET "${json}" ${CMAKE_MATCH_1} "\"${CMAKE_MATCH_2}\"")
    set(selected "")
    if(CMAKE_MATCH_1 STREQUAL "money")
      set(selected " selected")
    endif()
    string(APPEND options "<option value=\"${CMAKE_MATCH_1}\"${selected}>${CMAKE_MATCH_2}</option>")
  endforeach()
  set(${json_out} "${json}" PARENT_SCOPE)
  set(${options_out} "${options}" PARENT_SCOPE)
endfunction()

# The base64 form of a digest written in hexadecimal `hex`.
function(base64_of_hex hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(base64 "")
  # Three bytes (six digits) at a time, four characters each; the last group
  # of one or two bytes padded with '='.
  foreach(begin RANGE 0 ${length} 6)
    if(begin EQUAL length)
      break()
    endif()
    string(SUBSTRING "${hex}" ${begin} 6 group)
    string(LENGTH "${group}" digits)
    math(EXPR value "0x${group} << (4 * (6 - ${digits}))")
    math(EXPR characters "${digits} / 2 + 1")
    foreach(shift 18 12 6 0)
      if(characters GREATER 0)
        math(EXPR index "(${value} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 character)
        string(APPEND base64 "${character}")
        math(EXPR characters "${characters} - 1")
      else()
        string(APPEND base64 "=")
      endif()
    endforeach()
  endforeach()
  set(${out} "${base64}" PARENT_SCOPE)
endfunction()

# The texts of `file` (JSON) with the core's notice from `core_texts`, the
# matters of `matters` and the years.
function(page_texts file core_texts matters out)
  file(READ ${file} texts)
  file(READ ${core_texts} core)
  if(NOT core MATCHES "\\.notice = u\"([^\"\\\\]*)\"")
    message(FATAL_ERROR "${core_texts} has no notice")
  endif()
  string(JSON texts SET "${texts}" notice "\"${CMAKE_MATCH_1}\"")
  matters_of(${matters} matters_json options)
  string(JSON texts SET "${texts}" matters "${matters_json}")
  string(REPLACE "{first_year}" "${FIRST_YEAR}" texts "${texts}")
  string(REPLACE "{last_year}" "${LAST_YEAR}" texts "${texts}")
  set(${out} "${texts}" PARENT_SCOPE)
endfunction()

if(SCRIPT AND NAME)
  # A part's own texts (NAME, such as the journal's kJournalTexts), by language
  # tag, as they are.
  set(script "// The texts of a part of the page in each language, made from its texts.zh-CN.json when the page was built.\n")
  string(APPEND script "export const ${NAME} = {\n")
  foreach(language file IN ZIP_LISTS LANGUAGES FILES)
    file(READ ${file} texts)
    string(STRIP "${texts}" texts)
    string(APPEND script "  '${language}': ${texts},\n")
  endforeach()
  file(WRITE ${SCRIPT} "${script}};\n")
elseif(SCRIPT)
  set(script "// The page's texts in each language, made from texts.zh-CN.json when the page was built.\n")
  string(APPEND script "export const kPageTexts = {\n")
  foreach(language file core_texts matters IN ZIP_LISTS LANGUAGES FILES CORE_TEXTS MATTERS)
    page_texts(${file} ${core_texts} ${matters} texts)
    string(STRIP "${texts}" texts)
    string(APPEND script "  '${language}': ${texts},\n")
  endforeach()
  string(APPEND script "};\n\n// The version of the page.\nexport const kVersion = '${VERSION}';\n")
  file(WRITE ${SCRIPT} "${script}")
else()
  page_texts(${TEXTS} ${CORE_TEXTS} ${MATTERS} texts)
  matters_of(${MATTERS} matters_json MATTER_OPTIONS)
  string(REPLACE " selected>" ">" MATTER_CHOICES "${MATTER_OPTIONS}")
  file(READ ${STYLE} STYLE_SHEET)
  string(STRIP "${STYLE_SHEET}" STYLE_SHEET)
  string(SHA256 digest "${STYLE_SHEET}")
  base64_of_hex(${digest} STYLE_DIGEST)
  string(JSON count LENGTH "${texts}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${texts}" ${i})
    string(JSON type TYPE "${texts}" ${key})
    if(type STREQUAL "STRING")
      string(JSON value GET "${texts}" ${key})
      string(REPLACE "&" "&amp;" value "${value}")
      string(REPLACE "<" "&lt;" value "${value}")
      string(REPLACE ">" "&gt;" value "${value}")
      string(REPLACE "\"" "&quot;" value "${value}")
      set(TEXT_${key} "${value}")
    endif()
  endforeach()
  configure_file(${TEMPLATE} ${HTML} @ONLY)
endif()
