find_program(WIDL NAMES x86_64-w64-mingw32-widl widl REQUIRED)

# Finds the folder of a file that a Debian package installs, unless the cache variable already names one.
function(find_package_folder variable package file)
  if(NOT ${variable})
    execute_process(COMMAND dpkg -L ${package} OUTPUT_VARIABLE listing ERROR_QUIET)
    if(NOT listing MATCHES "([^\n]*)/${file}\n")
      message(FATAL_ERROR "${file} not found: install ${package}, or set ${variable} to its folder")
    endif()
    set(${variable} ${CMAKE_MATCH_1} CACHE PATH "The folder of ${file}" FORCE)
  endif()
endfunction()

find_package_folder(SYSTEM_IDL_DIR libwine-dev oaidl.idl)
find_package_folder(SYSTEM_TLB_DIR libwine stdole2.tlb)

# add_idl(<name> DIRECTORY <folder of IDL files> OUTPUT <folder>)
#
# <name>.idl holds the library block and imports the folder's other files, which hold the definitions. Generates a
# header for each file and <name>.tlb in OUTPUT, and defines:
#   <name>_ids      the interface ids; linking it makes the headers available as "<OUTPUT's last name>/<file>.h"
#   <name>_proxy    the proxy/stub, whose entry points have the prefix Proxy
#   <name>_typelib  the type library as the resource TYPELIB 1
function(add_idl name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY;OUTPUT" "")
  set(out ${arg_OUTPUT})
  file(MAKE_DIRECTORY ${out})
  file(GLOB files CONFIGURE_DEPENDS ${arg_DIRECTORY}/*.idl)
  set(widl ${WIDL} --win64 -I ${arg_DIRECTORY} -I ${SYSTEM_IDL_DIR} -L ${SYSTEM_TLB_DIR})

  list(TRANSFORM files REPLACE ".*/(.*)\\.idl" "\\1" OUTPUT_VARIABLE stems)
  list(JOIN stems "|" any_stem)
  foreach(stem IN LISTS stems)
    set(file ${arg_DIRECTORY}/${stem}.idl)
    # The headers are made to include each other by quoted name, so that their folder need not be on an include path,
    # where they would hide system headers. An unchanged header keeps its date and causes no rebuild.
    add_custom_command(OUTPUT ${out}/${stem}.h DEPENDS ${files} WORKING_DIRECTORY ${out} VERBATIM
      COMMAND ${CMAKE_COMMAND} -E make_directory new
      COMMAND ${widl} -h -o new/${stem}.h ${file}
      COMMAND sed -i -E "s/^#include <(${any_stem})\\.h>/#include \"\\1.h\"/; 1d" new/${stem}.h
      COMMAND ${CMAKE_COMMAND} -E copy_if_different new/${stem}.h ${stem}.h)
    add_custom_command(OUTPUT ${out}/${stem}_i.c DEPENDS ${file} VERBATIM
      COMMAND ${widl} -u -o ${out}/${stem}_i.c ${file})
    list(APPEND id_sources ${out}/${stem}.h ${out}/${stem}_i.c)

    # One proxy file for each IDL file: a single one would overflow its 64 KiB format string.
    file(STRINGS ${file} interfaces REGEX "^interface .* : ")
    if(interfaces)
      add_custom_command(OUTPUT ${out}/${stem}_p.c DEPENDS ${files} VERBATIM
        COMMAND ${widl} -DPROXY_STUB -Oif -p -o ${out}/${stem}_p.c ${file})
      list(APPEND proxy_sources ${out}/${stem}_p.c)
      list(APPEND proxy_stems ${stem})
    endif()
  endforeach()

  add_library(${name}_ids STATIC ${id_sources})
  cmake_path(GET out PARENT_PATH include_root)
  target_include_directories(${name}_ids SYSTEM PUBLIC ${include_root})
  target_link_libraries(${name}_ids PUBLIC uuid)

  add_custom_command(OUTPUT ${out}/dlldata.c DEPENDS ${files} VERBATIM
    COMMAND ${widl} --dlldata-only -o ${out}/dlldata.c ${proxy_stems})
  add_library(${name}_proxy OBJECT ${proxy_sources} ${out}/dlldata.c)
  target_compile_definitions(${name}_proxy PRIVATE REGISTER_PROXY_DLL PROXY_DELEGATION ENTRY_PREFIX=Proxy)
  target_compile_options(${name}_proxy PRIVATE
    -Werror=overflow -include ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/proxy_prelude.h)
  target_link_libraries(${name}_proxy PUBLIC ${name}_ids rpcrt4 oleaut32 ole32)

  add_custom_command(OUTPUT ${out}/${name}.tlb DEPENDS ${files} VERBATIM
    COMMAND ${widl} -t -o ${out}/${name}.tlb ${arg_DIRECTORY}/${name}.idl)
  file(CONFIGURE OUTPUT ${out}/${name}_typelib.rc CONTENT "1 TYPELIB \"${out}/${name}.tlb\"\n")
  set_source_files_properties(${out}/${name}_typelib.rc PROPERTIES OBJECT_DEPENDS ${out}/${name}.tlb)
  add_library(${name}_typelib OBJECT ${out}/${name}_typelib.rc)
endfunction()
