# Compiler options shared by every Korvel target, applied through korvel_target_defaults().

# Precompiled headers are off by default: most targets have few sources, so each target's header
# image (130-170 MB) costs about what it saves, and with ccache every compilation must hash it.
# Measured on 2 cores from an empty cache, release, one window test program and its libraries:
# 108 CPU-seconds with them, 99 without.
option(KORVEL_PRECOMPILE_HEADERS "Precompile the Qt and test headers of each target" OFF)
# A unity build compiles the sources of each library in batches, as one source per batch. Names in
# anonymous namespaces then meet across files of a batch, so it is off unless asked for.
option(KORVEL_UNITY_BUILD "Compile the sources of each library in batches" OFF)

# A compiler cache makes rebuilds and fresh clones on the same machine quick; used when present.
# With precompiled headers it needs to be told to accept them (and gcc to name them in its
# preprocessed output), or every compilation that uses one would bypass the cache.
find_program(KORVEL_CCACHE ccache)
if(KORVEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  if(KORVEL_PRECOMPILE_HEADERS)
    set(korvel_launcher ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${KORVEL_CCACHE})
  else()
    set(korvel_launcher ${KORVEL_CCACHE})
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${korvel_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${korvel_launcher})
endif()
if(KORVEL_CCACHE AND KORVEL_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
endif()

# The headers that nearly every source of a target includes, parsed once per target instead of
# once per source: Qt Core everywhere, the widget toolkit where the target uses it, the test
# library in the tests.
set(KORVEL_PCH_CORE <QByteArray> <QString> <QStringList> <QList> <QHash> <QVariant> <QObject>
    <QFile> <QDir> <algorithm> <functional> <memory> <optional> <vector>)
set(KORVEL_PCH_WIDGETS <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QCheckBox>
    <QComboBox> <QBoxLayout> <QApplication> <QKeyEvent>)
set(KORVEL_PCH_TEST <gtest/gtest.h>)

set(KORVEL_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter)

if(KORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz harnesses: every target of ours is built for libFuzzer, with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang only; Qt itself stays as installed).
if(KORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KORVEL_FUZZ needs clang: configure with the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Applies the project's warnings and include roots to a target of ours (never to third-party code).
function(korvel_target_defaults target)
  target_compile_options(${target} PRIVATE ${KORVEL_WARNING_FLAGS})
  if(KORVEL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(KORVEL_PRECOMPILE_HEADERS)
    korvel_precompiled_headers(${target})
  endif()
endfunction()

# Precompiles KORVEL_PCH_CORE; KORVEL_PCH_WIDGETS when the target compiles against the widget
# toolkit (QT_WIDGETS_LIB among its compile definitions, its own or its libraries'); and
# KORVEL_PCH_TEST when it links the test library itself.
function(korvel_precompiled_headers target)
  # A target of one or two sources (a program's main, a fuzz harness) gains nothing.
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources source_count)
  if(source_count LESS 3)
    return()
  endif()
  set(headers ${KORVEL_PCH_CORE})
  # One condition for all the widget headers: the compile definitions of the link closure are
  # given only to the first evaluation. A header's closing '>' would end the condition early and
  # the list's ';' would split it, so both are written as generator expressions.
  string(REPLACE ">" "$<ANGLE-R>" widgets "${KORVEL_PCH_WIDGETS}")
  string(REPLACE ";" "$<SEMICOLON>" widgets "${widgets}")
  list(APPEND headers
       "$<$<IN_LIST:QT_WIDGETS_LIB,$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>>:${widgets}>")
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links AND "GTest::gtest" IN_LIST links)
    list(APPEND headers ${KORVEL_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# A library of one subsystem: korvel_library(NAME korvel_common SOURCES ... LINKS Qt6::Core ...)
function(korvel_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${KORVEL_SOURCE_ROOT})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
  korvel_target_defaults(${ARG_NAME})
  if(KORVEL_UNITY_BUILD)
    set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
