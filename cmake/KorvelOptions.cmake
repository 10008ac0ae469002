# Compiler options shared by every Korvel target, applied through korvel_target_defaults().

# A compiler cache makes rebuilds and fresh clones on the same machine quick; used when present.
find_program(KORVEL_CCACHE ccache)
if(KORVEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${KORVEL_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${KORVEL_CCACHE})
endif()

set(KORVEL_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter)

if(KORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Applies the project's warnings and include roots to a target of ours (never to third-party code).
function(korvel_target_defaults target)
  target_compile_options(${target} PRIVATE ${KORVEL_WARNING_FLAGS})
  if(KORVEL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# A library of one subsystem: korvel_library(NAME korvel_common SOURCES ... LINKS Qt6::Core ...)
function(korvel_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${KORVEL_SOURCE_ROOT})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
  korvel_target_defaults(${ARG_NAME})
endfunction()
