# Compiling to WebAssembly with the installed Emscripten: its own toolchain
# file, found beside the emcc on the PATH.
find_program(TOVREL_EMCC emcc REQUIRED)
file(REAL_PATH ${TOVREL_EMCC} emcc)
cmake_path(GET emcc PARENT_PATH emscripten_root)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
# Header-only libraries of the build machine (nlohmann-json) are read from its
# /usr; everything else is looked up in Emscripten's own system root.
list(APPEND CMAKE_SYSTEM_PREFIX_PATH /usr)
