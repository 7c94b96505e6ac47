# Settings every Snapwright target shares: warnings, sanitizers, include root. The
# targets of a later start's hand-over stop here, at Qt Core: that start loads no more.
add_library(snapwright_core_options INTERFACE)
target_include_directories(snapwright_core_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_compile_options(snapwright_core_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_link_libraries(snapwright_core_options INTERFACE Qt6::Core Threads::Threads)

if(SNAPWRIGHT_SANITIZE)
  target_compile_options(snapwright_core_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(snapwright_core_options INTERFACE -fsanitize=address,undefined)
endif()
if(SNAPWRIGHT_TSAN)
  target_compile_options(snapwright_core_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(snapwright_core_options INTERFACE -fsanitize=thread)
endif()
if(CCACHE_PROGRAM)
  # ccache can only cache compilations that use a PCH when the PCH goes through the preprocessor.
  target_compile_options(snapwright_core_options INTERFACE -fpch-preprocess)
endif()

# The rest add Qt's GUI modules and share one precompiled header. Targets that reuse one
# PCH must see identical flags and definitions, so the Qt modules are linked here once for all.
add_library(snapwright_options INTERFACE)
target_link_libraries(snapwright_options INTERFACE
  snapwright_core_options Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Svg)

set(SNAPWRIGHT_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList>
  <QtCore/QHash> <QtCore/QPointer> <QtCore/QRect> <QtGui/QImage> <QtGui/QColor> <QtGui/QPainter>
  <QtWidgets/QWidget> <memory> <string> <vector> <functional> <mutex>)

add_library(snapwright_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(snapwright_pch PUBLIC snapwright_options)
target_precompile_headers(snapwright_pch PRIVATE ${SNAPWRIGHT_PCH_HEADERS})

# The test build makes the subsystem libraries shared, so that each of its many programs
# links only its own objects instead of copying every library with its sanitizers and
# debug information. The program itself is still linked from static archives of the same
# objects, so that it holds what a release holds.
option(SNAPWRIGHT_SHARED_LIBS "Build the subsystem libraries as shared libraries" OFF)
if(SNAPWRIGHT_SHARED_LIBS)
  # Thin archives: the program's archives name the libraries' objects instead of copying them.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

# snapwright_add_library(<name> [QT_CORE_ONLY] SOURCES ... [LIBS ...]): a subsystem
# library. QT_CORE_ONLY: one that links Qt Core alone, compiled without the precompiled
# header, which holds GUI headers.
function(snapwright_add_library name)
  cmake_parse_arguments(ARG "QT_CORE_ONLY" "" "SOURCES;LIBS" ${ARGN})
  set(options snapwright_options)
  if(ARG_QT_CORE_ONLY)
    set(options snapwright_core_options)
  endif()
  if(SNAPWRIGHT_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
    # The objects compile with the very flags of a static library's, so they share its PCH
    # and compiler cache entries: no <name>_EXPORTS, and the -fPIC that Qt asks of every
    # target that uses it in place of CMake's own.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "" POSITION_INDEPENDENT_CODE OFF)
    # A symbol that only a library above this one defines fails here, not at run time.
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
    snapwright_add_static_twin(${name} ${options} ${ARG_LIBS})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PUBLIC ${options} ${ARG_LIBS})
  if(NOT ARG_QT_CORE_ONLY)
    target_precompile_headers(${name} REUSE_FROM snapwright_pch)
  endif()
endfunction()

# Sets <out> to <libs>, each library that has a static twin named by its twin. The twins of
# libraries defined later are known only when the build is generated.
function(snapwright_static_names out)
  set(names)
  foreach(lib IN LISTS ARGN)
    list(APPEND names $<IF:$<TARGET_EXISTS:${lib}_static>,${lib}_static,${lib}>)
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# <name>_static: the objects of the shared library <name> in an archive, linked as a
# static library is, with <options> (the library's settings target). Qt's resource
# objects go to the consumer whole, as Qt links them from a static library, since
# nothing refers to them.
function(snapwright_add_static_twin name options)
  set(objects $<TARGET_OBJECTS:${name}>)
  set(resource_objects "/\\.rcc/")
  add_library(${name}_static STATIC $<FILTER:${objects},EXCLUDE,${resource_objects}>)
  set_target_properties(${name}_static PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  snapwright_static_names(libs ${ARGN})
  target_link_libraries(${name}_static PUBLIC ${options} ${libs}
    INTERFACE $<FILTER:${objects},INCLUDE,${resource_objects}>)
  target_compile_definitions(${name}_static INTERFACE $<TARGET_PROPERTY:${name},INTERFACE_COMPILE_DEFINITIONS>)
  target_include_directories(${name}_static INTERFACE $<TARGET_PROPERTY:${name},INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()

# Links <target> from the static archives of the libraries it names, when they are shared.
function(snapwright_link_statically target)
  if(NOT SNAPWRIGHT_SHARED_LIBS)
    return()
  endif()
  get_target_property(named ${target} LINK_LIBRARIES)
  snapwright_static_names(libs ${named})
  set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
endfunction()
