# Writes SCRIPT, which hands the page the core's WebAssembly (WASM) in base64
# by the event tovrel:core-wasm: a page opened from disk may load a script,
# but may fetch nothing.
# cmake -DWASM=tovrel-core.wasm -DSCRIPT=tovrel-core-wasm.js -P wasm_script.cmake
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w0 ${WASM} OUTPUT_VARIABLE encoded COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${SCRIPT} "document.dispatchEvent(new CustomEvent('tovrel:core-wasm', { detail: '${encoded}' }));\n")
