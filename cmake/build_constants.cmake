# Turns deployment.json into the constants the shell is built with.
function(ruvo_generate_deployment json_file out_file)
  file(READ "${json_file}" text)
  string(JSON DEP_WEB_SITE GET "${text}" web_site)
  string(JSON DEP_UPDATE_ENDPOINT_BASE GET "${text}" updater endpoint_base)
  string(JSON DEP_UPDATE_PUBKEY GET "${text}" updater pubkey)
  foreach(key ipc_origin web_domain api_host cloud_platform_domain payment_api_host geocoder_host tile_domain)
    string(TOUPPER "${key}" upper)
    string(JSON DEP_${upper} GET "${text}" security_policy ${key})
  endforeach()
  set(RUVO_DEPLOYMENT_FILE "${json_file}")
  configure_file(${CMAKE_SOURCE_DIR}/context/deployment.cpp.in "${out_file}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${json_file}")
endfunction()

# Turns the raw 32 x 32 RGBA window icon into the bytes the context carries.
function(ruvo_generate_default_icon rgba_file out_file)
  file(READ "${rgba_file}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  if(NOT hex_length EQUAL 8192)
    message(FATAL_ERROR "${rgba_file} must hold 4096 bytes of 32 x 32 RGBA")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(WRITE "${out_file}.tmp"
    "// Generated from ${rgba_file}; run icons/make-icons.sh to change it.\n"
    "#include \"context/app_config.hpp\"\n\nnamespace ruvo::context {\n\n"
    "DefaultIcon default_icon() {\n  return DefaultIcon{{${bytes}}};\n}\n\n}  // namespace ruvo::context\n")
  file(COPY_FILE "${out_file}.tmp" "${out_file}" ONLY_IF_DIFFERENT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${rgba_file}")
endfunction()
