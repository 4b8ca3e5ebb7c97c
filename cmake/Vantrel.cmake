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
# A test may carry further ctest properties in the variable <name>_PROPERTIES (set before its
# folder's vantrel_folder_tests), e.g. a COST that starts a long test first.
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
    PROPERTIES TIMEOUT ${A_TIMEOUT} ${${name}_PROPERTIES})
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

# Whether a test source needs a GUI application: it includes a Qt Gui or Widgets header, a
# header of a widgets/ folder, or a test helper that does.
function(vantrel_test_gui out src)
  if(NOT DEFINED CACHE{VANTREL_GUI_HEADERS})
    set(h)
    foreach(qt Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
      get_target_property(dirs ${qt} INTERFACE_INCLUDE_DIRECTORIES)
      foreach(d ${dirs})
        if(d MATCHES "/Qt(Gui|Widgets|PrintSupport)$" AND IS_DIRECTORY ${d})
          file(GLOB names RELATIVE ${d} ${d}/Q*)
          list(APPEND h ${names})
        endif()
      endforeach()
    endforeach()
    set(VANTREL_GUI_HEADERS ${h} CACHE INTERNAL "")
  endif()
  file(GLOB widget_headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/*/widgets/*.h ${PROJECT_SOURCE_DIR}/tests/*/helpers/*.h ${PROJECT_SOURCE_DIR}/tests/common/*.h)
  set(gui OFF)
  file(STRINGS ${src} lines REGEX "^#include [<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^#include [<\"]([^>\"]+)[>\"].*" "\\1" inc "${line}")
    if(inc IN_LIST VANTREL_GUI_HEADERS OR inc MATCHES "^Qt(Gui|Widgets|PrintSupport)/")
      set(gui ON)
    else()
      foreach(w ${widget_headers})
        get_filename_component(wn ${w} NAME)
        if(wn STREQUAL inc)
          if(w MATCHES "/widgets/")
            set(gui ON)
          elseif(NOT src STREQUAL ${PROJECT_SOURCE_DIR}/${w})
            vantrel_test_gui(helper_gui ${PROJECT_SOURCE_DIR}/${w}) # a helper: what it includes
            if(helper_gui)
              set(gui ON)
            endif()
          endif()
        endif()
      endforeach()
    endif()
    if(gui)
      break()
    endif()
  endforeach()
  set(${out} ${gui} PARENT_SCOPE)
endfunction()

# vantrel_folder_tests(LIBS ... WIDGET_LIBS ...): every test_*.cpp of the folder is its own test
# executable, so one unfinished test file never stops the others from building. A test that
# needs no GUI (vantrel_test_gui) runs on a QCoreApplication and links LIBS alone, so its build
# proves the logic does without widgets; the others also get WIDGET_LIBS and a QApplication.
function(vantrel_folder_tests prefix)
  cmake_parse_arguments(A "" "TIMEOUT" "LIBS;WIDGET_LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.h)
  foreach(t ${tests})
    get_filename_component(stem ${t} NAME_WE)
    vantrel_test_gui(gui ${t})
    if(gui)
      set(libs ${A_LIBS} ${A_WIDGET_LIBS} vantrel_test_main)
    else()
      set(libs ${A_LIBS} vantrel_test_main_core)
    endif()
    vantrel_test(${prefix}_${stem} SOURCES ${t} ${helpers} LIBS ${libs} TIMEOUT ${A_TIMEOUT})
    target_include_directories(${prefix}_${stem} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/helpers)
  endforeach()
endfunction()
