# The help file Kestov.hlp, compiled from docs/help/ by tools/helpc.py.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE KV_HELP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/help/*.khs)

# Adds the target kvhelpfile, which writes the help file to output.
function(kv_help_file output)
  add_custom_command(OUTPUT ${output}
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/helpc.py
          ${PROJECT_SOURCE_DIR}/docs/help --hlp ${output}
      DEPENDS ${PROJECT_SOURCE_DIR}/tools/helpc.py ${KV_HELP_SOURCES}
      COMMENT "Compiling the help file")
  add_custom_target(kvhelpfile ALL DEPENDS ${output})
endfunction()
