# This version's release notes from NEWS.md: its heading "## VERSION (DATE)"
# gives TOVREL_RELEASE_DATE (YYYY-MM-DD), and its points, one "- " item each,
# TOVREL_RELEASE_POINTS (a list, each point on one line). The release's date
# and points are written in NEWS.md alone; the Debian changelog, the AppStream
# metadata and the manual pages take them.
set(news ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
file(READ ${news} text)
string(REGEX MATCH "\n## ${PROJECT_VERSION} \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)\n" heading "${text}")
if(NOT heading)
  message(FATAL_ERROR "NEWS.md has no section \"## ${PROJECT_VERSION} (YYYY-MM-DD)\" for this version")
endif()
set(TOVREL_RELEASE_DATE ${CMAKE_MATCH_1})
# The section runs from its heading to the next one.
string(FIND "${text}" "${heading}" start)
string(LENGTH "${heading}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${text}" ${start} -1 section)
string(FIND "${section}" "\n## " end)
string(SUBSTRING "${section}" 0 ${end} section)
string(STRIP "${section}" points)
if(points MATCHES ";")
  message(FATAL_ERROR "NEWS.md: write the points of ${PROJECT_VERSION} without semicolons")
endif()
string(REGEX REPLACE "\n[ ]+" " " points "${points}")
string(REGEX REPLACE "\n- " ";" points "${points}")
string(REGEX REPLACE "^- " "" points "${points}")
set(TOVREL_RELEASE_POINTS "${points}")
