# Library targets are made from the .cpp files of their folders, so adding a file needs no edit
# here. Every target includes from the source root: #include "core/memory/object_pool.h".

# helixor_library(<name> FOLDERS <dir>... [DEPS <target>...])
function(helixor_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The environment every test runs in: no display, no sound card.
set(HELIXOR_TEST_ENVIRONMENT
    "SDL_VIDEODRIVER=offscreen"
    "SDL_AUDIODRIVER=dummy"
    "ALSOFT_DRIVERS=null"
    "LP_NUM_THREADS=2"
    "HELIXOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
