# The layer check. Every object of a layer library is compiled through a small launcher
# (Schichtenpruefer.cpp) put in front of the compiler (and of ccache, which still sees the same
# command): after a successful compile it reads the dependency file the compiler wrote, so every
# header the object really read counts, however it was included. The rules are in the launcher.
#
#   lexibor_schicht(<target> <layer> [<subsystem>])
#     layer: domain | platform_qt | widgets | ui <x> | shell | app
#
# Headers are placed by their path below the roots in LEXIBOR_SCHICHTEN_WURZELN (default: src/
# and the generated headers). Needs a compiler that writes dependency files (GCC, Clang) and a
# generator that uses launchers (Ninja, Makefiles); elsewhere (MSVC, Visual Studio, Xcode) the
# check is skipped and the layer only recorded.
include_guard(GLOBAL)

if(NOT DEFINED LEXIBOR_SCHICHTEN_WURZELN)
  set(LEXIBOR_SCHICHTEN_WURZELN "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/src/generiert")
endif()

set(LEXIBOR_SCHICHTENPRUEFUNG OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$" AND NOT CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC"
   AND NOT CMAKE_HOST_WIN32 AND CMAKE_GENERATOR MATCHES "Ninja|Makefiles")
  set(LEXIBOR_SCHICHTENPRUEFUNG ON)
else()
  message(STATUS "Layer check skipped: it needs GCC or Clang with Ninja or Makefiles on a POSIX host")
endif()

if(LEXIBOR_SCHICHTENPRUEFUNG)
  set(_lexibor_pruefer_quelle "${CMAKE_CURRENT_LIST_DIR}/Schichtenpruefer.cpp")
  add_executable(lexibor_schichtenpruefer "${_lexibor_pruefer_quelle}")
  # A build tool, not a piece of the program: none of the program's sanitizer or fuzzing options.
  set_target_properties(lexibor_schichtenpruefer PROPERTIES
    COMPILE_OPTIONS ""
    LINK_OPTIONS ""
    AUTOMOC OFF
    CXX_STANDARD 20
    RUNTIME_OUTPUT_DIRECTORY "$<1:${PROJECT_BINARY_DIR}/werkzeuge>")
  set(LEXIBOR_SCHICHTENPRUEFER "${PROJECT_BINARY_DIR}/werkzeuge/lexibor_schichtenpruefer")
  # The launcher's hash goes into every checked compile command, so a change of the rules
  # recompiles (from ccache) and rechecks every object.
  file(SHA1 "${_lexibor_pruefer_quelle}" _lexibor_pruefer_fassung)
  string(SUBSTRING "${_lexibor_pruefer_fassung}" 0 12 LEXIBOR_SCHICHTENPRUEFER_FASSUNG)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_lexibor_pruefer_quelle}")
endif()

function(lexibor_schicht ziel schicht)
  if(schicht STREQUAL "ui")
    if(NOT ARGC EQUAL 3)
      message(FATAL_ERROR "lexibor_schicht(${ziel} ui <subsystem>): the subsystem is missing")
    endif()
  elseif(NOT schicht MATCHES "^(domain|platform_qt|widgets|shell|app)$" OR NOT ARGC EQUAL 2)
    message(FATAL_ERROR "lexibor_schicht(${ziel} ${schicht}): no such layer")
  endif()
  set_property(TARGET ${ziel} PROPERTY LEXIBOR_SCHICHT "${schicht}")
  if(NOT LEXIBOR_SCHICHTENPRUEFUNG)
    return()
  endif()
  set(pruefer "${LEXIBOR_SCHICHTENPRUEFER}" --ziel ${ziel} --schicht ${schicht})
  if(ARGC EQUAL 3)
    list(APPEND pruefer --subsystem ${ARGV2})
  endif()
  foreach(wurzel IN LISTS LEXIBOR_SCHICHTEN_WURZELN)
    list(APPEND pruefer --wurzel "${wurzel}")
  endforeach()
  # Outside the roots the project's own files (moc and resource output) belong to no layer.
  list(APPEND pruefer --eigen "${PROJECT_SOURCE_DIR}" --eigen "${PROJECT_BINARY_DIR}")
  list(APPEND pruefer --fassung ${LEXIBOR_SCHICHTENPRUEFER_FASSUNG} --)
  # Whatever launcher the target has (ccache) runs inside the check.
  get_target_property(starter ${ziel} CXX_COMPILER_LAUNCHER)
  if(starter)
    list(APPEND pruefer ${starter})
  endif()
  set_property(TARGET ${ziel} PROPERTY CXX_COMPILER_LAUNCHER "${pruefer}")
  add_dependencies(${ziel} lexibor_schichtenpruefer)
endfunction()

# Fails the configuration when a target compiled from a folder below <ordner> has no layer: a
# library nobody gave a layer would not be checked at all.
function(lexibor_schichten_vollstaendig ordner)
  get_property(ziele DIRECTORY "${ordner}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(ziel IN LISTS ziele)
    get_target_property(art ${ziel} TYPE)
    get_target_property(schicht ${ziel} LEXIBOR_SCHICHT)
    if(art MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT schicht)
      message(FATAL_ERROR "${ziel} has no layer: add lexibor_schicht(${ziel} <layer>) in src/CMakeLists.txt")
    endif()
  endforeach()
  get_property(unterordner DIRECTORY "${ordner}" PROPERTY SUBDIRECTORIES)
  foreach(unter IN LISTS unterordner)
    cmake_path(IS_PREFIX ordner "${unter}" darunter)
    if(darunter)
      lexibor_schichten_vollstaendig("${unter}")
    endif()
  endforeach()
endfunction()
