# SNAPWRIGHT_HEADER_CHECK: every header of the project compiled alone, in a translation
# unit of its own and without the precompiled headers, so that a header that uses what it
# does not include fails the build instead of compiling by chance. The test script turns
# it on; compiled objects are cached by ccache like any other.
option(SNAPWRIGHT_HEADER_CHECK "Compile every header alone, without the precompiled headers" OFF)
if(NOT SNAPWRIGHT_HEADER_CHECK)
  return()
endif()

set(checked_folders ${SNAPWRIGHT_SUBSYSTEMS} program)
if(SNAPWRIGHT_BUILD_TESTS)
  list(APPEND checked_folders tests)
endif()
if(SNAPWRIGHT_BUILD_BENCH)
  list(APPEND checked_folders bench)
endif()
set(globs)
foreach(folder IN LISTS checked_folders)
  list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${globs})
list(REMOVE_DUPLICATES headers)

set(units)
foreach(header IN LISTS headers)
  set(unit ${PROJECT_BINARY_DIR}/header_check/${header}.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
  list(APPEND units ${unit})
endforeach()

add_library(snapwright_header_check OBJECT ${units})
target_link_libraries(snapwright_header_check PRIVATE snapwright_options pugixml::pugixml X11::X11)
if(SNAPWRIGHT_BUILD_TESTS)
  target_link_libraries(snapwright_header_check PRIVATE GTest::gtest GTest::gmock Qt6::Test)
  # What the update tests build on, as the update library offers it to them.
  target_compile_definitions(snapwright_header_check PRIVATE
    $<TARGET_PROPERTY:snapwright_details_update,INTERFACE_COMPILE_DEFINITIONS>)
endif()
if(SNAPWRIGHT_BUILD_BENCH)
  target_link_libraries(snapwright_header_check PRIVATE benchmark::benchmark)
endif()
# Only whether each header compiles matters: no code or debug information to make.
target_compile_options(snapwright_header_check PRIVATE -O0 -g0)
# Nothing here is to be moc'ed: the headers' own targets do that.
set_target_properties(snapwright_header_check PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
