# The product's name, version, publisher and copyright line, read from
# src/support/Product.h, where the programs take them from too:
# KV_PRODUCT_NAME, KV_PRODUCT_VERSION ("2.00"), KV_PRODUCT_PUBLISHER,
# KV_PRODUCT_COPYRIGHT and KV_PRODUCT_VERSION_COMMAS ("2,0,0,0", as
# a version resource's numbers write it).
set(kv_product_header ${PROJECT_SOURCE_DIR}/src/support/Product.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kv_product_header})
file(READ ${kv_product_header} kv_product_text)
foreach(field Name Version Publisher Copyright)
  if(NOT kv_product_text MATCHES "Product${field} = \"([^\"]+)\"")
    message(FATAL_ERROR "src/support/Product.h: no Product${field}")
  endif()
  string(TOUPPER ${field} upper)
  set(KV_PRODUCT_${upper} ${CMAKE_MATCH_1})
endforeach()
if(NOT KV_PRODUCT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "src/support/Product.h: ProductVersion ${KV_PRODUCT_VERSION} is not MAJOR.MINOR")
endif()
math(EXPR kv_minor "${CMAKE_MATCH_2}")
set(KV_PRODUCT_VERSION_COMMAS "${CMAKE_MATCH_1},${kv_minor},0,0")

# Gives a program its version resource; description is its FileDescription.
function(kv_version_resource target description)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  get_target_property(suffix ${target} SUFFIX)
  if(NOT suffix)
    set(suffix ${CMAKE_EXECUTABLE_SUFFIX})
  endif()
  set(KV_INTERNAL_NAME ${name})
  set(KV_ORIGINAL_FILENAME ${name}${suffix})
  set(KV_FILE_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_Version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/src/win32/res/Version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
