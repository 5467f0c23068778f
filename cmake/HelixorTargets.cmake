# Library targets are made from the .cpp files of their folders, so adding a file needs no edit
# here. Every target includes from the source root: #include "core/memory/object_pool.h".

option(HELIXOR_PCH "Precompile the headers nearly every source file includes" ON)
# The standard headers most files include. Parsing them is about a fifth of compiling a typical file
# here, so each big target reads them once from a precompiled header.
set(HELIXOR_PCH_STANDARD <algorithm> <cmath> <cstdint> <functional> <memory> <string> <string_view>
                         <unordered_map> <vector>)

# helixor_precompile(<target> [headers...]): the standard headers and the given ones, precompiled.
function(helixor_precompile target)
  if(HELIXOR_PCH)
    target_precompile_headers(${target} PRIVATE ${HELIXOR_PCH_STANDARD} ${ARGN})
  endif()
endfunction()

# helixor_library(<name> FOLDERS <dir>... [DEPS <target>...] [PCH <header>...])
# PCH: project headers (from the source root) precompiled with the standard ones.
function(helixor_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;PCH" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    list(TRANSFORM ARG_PCH PREPEND "${PROJECT_SOURCE_DIR}/")
    helixor_precompile(${name} ${ARG_PCH})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
