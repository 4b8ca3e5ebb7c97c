# Shared build settings for the project's own targets.

if(VANTREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VANTREL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(VANTREL_FUZZ)
  # Coverage feedback from every library; only the fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for our code only; Qt and system headers come in as SYSTEM includes. They are
# errors where the test command asks for it (VANTREL_WERROR), never in a package build, where
# a newer compiler's new warning must not stop the build.
function(vantrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(VANTREL_WERROR AND NOT VANTREL_FUZZ) # the fuzz build uses another compiler
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The version in one generated source file (vantrel_version): nothing else sees it, so a new
# version recompiles one file instead of every library.
configure_file(${CMAKE_CURRENT_LIST_DIR}/NumerWersji.cpp.in ${PROJECT_BINARY_DIR}/generated/NumerWersji.cpp @ONLY)
add_library(vantrel_version STATIC ${PROJECT_BINARY_DIR}/generated/NumerWersji.cpp)
target_include_directories(vantrel_version PUBLIC ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(vantrel_version PROPERTIES AUTOMOC OFF)
vantrel_warnings(vantrel_version)

# vantrel_library(name SOURCES ... LIBS ...): one folder = one library.
function(vantrel_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  vantrel_warnings(${name})
endfunction()

# vantrel_test(name SOURCES ... LIBS ... [QT]): a GoogleTest executable registered with CTest.
# Every test runs without a display (offscreen platform).
function(vantrel_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  vantrel_warnings(${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${A_TIMEOUT})
endfunction()

# vantrel_folder(name LIBS ... WIDGET_LIBS ...): the folder's *.cpp form the headless library
# vantrel_<name> (QtCore only), its widgets/*.cpp the library vantrel_<name>_widgets.
# Sources are globbed, so adding a file needs no edit here.
function(vantrel_folder name)
  cmake_parse_arguments(A "" "" "LIBS;WIDGET_LIBS;EXCLUDE" ${ARGN})
  file(GLOB logic_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM logic_src ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  set(lib vantrel_${name})
  if(logic_src MATCHES "\\.cpp")
    vantrel_library(${lib} SOURCES ${logic_src} LIBS Qt6::Core ${A_LIBS})
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${lib} INTERFACE Qt6::Core ${A_LIBS})
  endif()
  file(GLOB widget_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/widgets/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/widgets/*.h)
  set(wlib vantrel_${name}_widgets)
  if(widget_src MATCHES "\\.cpp")
    vantrel_library(${wlib} SOURCES ${widget_src} LIBS ${lib} Qt6::Widgets ${A_WIDGET_LIBS})
    target_include_directories(${wlib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/widgets)
  else()
    add_library(${wlib} INTERFACE)
    target_include_directories(${wlib} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/widgets)
    target_link_libraries(${wlib} INTERFACE ${lib} Qt6::Widgets ${A_WIDGET_LIBS})
  endif()
endfunction()

# vantrel_folder_tests(LIBS ...): every test_*.cpp of the folder is its own test executable,
# so one unfinished test file never stops the others from building.
function(vantrel_folder_tests prefix)
  cmake_parse_arguments(A "" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.h)
  foreach(t ${tests})
    get_filename_component(stem ${t} NAME_WE)
    vantrel_test(${prefix}_${stem} SOURCES ${t} ${helpers} LIBS ${A_LIBS} vantrel_test_main TIMEOUT ${A_TIMEOUT})
    target_include_directories(${prefix}_${stem} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/helpers)
  endforeach()
endfunction()
