# How the release builds are compiled and linked.
#
# On Linux, as Debian builds its packages: the flags dpkg-buildflags gives with
# every hardening feature (fortified functions, the stack protector, format
# checks, RELRO and immediate binding), with -g -O2 and the source folder mapped
# out of the binaries, plus the stack clash and control-flow protection that
# Debian 12's dpkg does not add yet; PIE everywhere.
# On Windows: ASLR with high entropy, DEP, the stack protector, and no link time
# in the executable, so two builds give the same bytes.
option(TOVREL_HARDENED "Compile and link as the release does (dpkg-buildflags on Linux)" OFF)
if(NOT TOVREL_HARDENED)
  return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
# Paths under the source folder (the presets' build folders too) are written
# relative to it; a build folder elsewhere is written as "build".
set(prefix_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${PROJECT_BINARY_DIR} inside)
if(NOT inside)
  list(APPEND prefix_maps -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

if(WIN32)
  add_compile_options(-fstack-protector-strong ${prefix_maps})
  add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat
                   LINKER:--no-insert-timestamp)
  return()
endif()

find_program(TOVREL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${TOVREL_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
endforeach()
set(missing -fstack-clash-protection -fcf-protection)
list(REMOVE_ITEM missing ${debian_CXXFLAGS})
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS} ${missing} ${prefix_maps})
add_link_options(${debian_LDFLAGS})
