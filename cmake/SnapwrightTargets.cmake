# Settings every Snapwright target shares: warnings, sanitizers, include root and the
# precompiled Qt headers. Targets that reuse one PCH must see identical flags and
# definitions, so the Qt modules are linked here once for all.
add_library(snapwright_options INTERFACE)
target_include_directories(snapwright_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_compile_options(snapwright_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)

target_link_libraries(snapwright_options INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Svg Threads::Threads)

if(SNAPWRIGHT_SANITIZE)
  target_compile_options(snapwright_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(snapwright_options INTERFACE -fsanitize=address,undefined)
endif()
if(SNAPWRIGHT_TSAN)
  target_compile_options(snapwright_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(snapwright_options INTERFACE -fsanitize=thread)
endif()
if(CCACHE_PROGRAM)
  # ccache can only cache compilations that use a PCH when the PCH goes through the preprocessor.
  target_compile_options(snapwright_options INTERFACE -fpch-preprocess)
endif()

set(SNAPWRIGHT_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList>
  <QtCore/QHash> <QtCore/QPointer> <QtCore/QRect> <QtGui/QImage> <QtGui/QColor> <QtGui/QPainter>
  <QtWidgets/QWidget> <memory> <string> <vector> <functional> <mutex>)

add_library(snapwright_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(snapwright_pch PUBLIC snapwright_options)
target_precompile_headers(snapwright_pch PRIVATE ${SNAPWRIGHT_PCH_HEADERS})

# snapwright_add_library(<name> SOURCES ... [LIBS ...]): a subsystem library.
function(snapwright_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC snapwright_options ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM snapwright_pch)
endfunction()
