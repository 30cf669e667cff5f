# One static library per folder, and its tests.

# huemix_add_library(NAME SOURCES... [LINKS libs...]): a library whose headers
# are included as "folder/File.h" from the top of the tree.
function(huemix_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
endfunction()

# huemix_add_test(NAME SOURCES... LINKS libs...): a QtTest executable run by
# CTest on Qt's offscreen platform.
function(huemix_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LINKS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${HUEMIX_TEST_ENVIRONMENT}")
endfunction()
