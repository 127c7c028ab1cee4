# TOVREL_SOURCE_DATE_EPOCH: the one time every artifact's files carry, so that
# two builds of one commit give the same bytes: SOURCE_DATE_EPOCH where the
# environment sets it, else the last commit's time in a Git checkout, else noon
# UTC of the release date (TOVREL_RELEASE_DATE). Configuring again after a
# commit takes the new time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TOVREL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE TOVREL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0 AND EXISTS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
    endif()
  endif()
  if(NOT TOVREL_SOURCE_DATE_EPOCH)
    execute_process(COMMAND date -u -d "${TOVREL_RELEASE_DATE} 12:00" +%s
                    OUTPUT_VARIABLE TOVREL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
if(NOT TOVREL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH '${TOVREL_SOURCE_DATE_EPOCH}' is not a number of seconds")
endif()
