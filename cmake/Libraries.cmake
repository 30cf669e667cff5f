# One static library per folder, and its tests.

# Files made by the build (res/Version.h), included as "res/Version.h" too.
set(HUEMIX_GENERATED ${PROJECT_BINARY_DIR}/generated)

# Qt's strict macros for the program's own code: no implicit conversions
# between text and bytes, no Q_FOREACH, no narrowing in connect().
set(HUEMIX_QT_STRICT
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# huemix_strict(TARGET): the program's target keeps Qt's strict macros.
function(huemix_strict target)
  target_compile_definitions(${target} PRIVATE ${HUEMIX_QT_STRICT})
endfunction()

# The layering is the libraries' LINKS: each folder's library is huemix_FOLDER,
# and the huemix_ libraries it links are the folders it may include. They are
# recorded here, written out by huemix_write_layers, and read by the layering
# test and the README's check, so the three cannot disagree.
function(huemix_record_uses name)
  string(REGEX REPLACE "^huemix_" "" folder "${name}")
  file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT here STREQUAL folder)
    message(FATAL_ERROR "${name} belongs in ${folder}/, not in ${here}/")
  endif()
  set(uses "")
  foreach(link IN LISTS ARGN)
    if(link MATCHES "^huemix_(.+)$")
      list(APPEND uses ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY HUEMIX_LAYER_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY HUEMIX_USES_${folder} "${uses}")
endfunction()

# huemix_add_library(NAME SOURCES... [LINKS libs...]): a library whose headers
# are included as "folder/File.h" from the top of the tree.
function(huemix_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${HUEMIX_GENERATED})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  huemix_strict(${name})
  huemix_record_uses(${name} ${L_LINKS})
endfunction()

# huemix_add_headers(NAME [LINKS libs...]): a folder of headers alone.
function(huemix_add_headers name)
  cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${HUEMIX_GENERATED})
  target_link_libraries(${name} INTERFACE ${L_LINKS})
  huemix_record_uses(${name} ${L_LINKS})
endfunction()

# huemix_write_layers(FILE): the recorded folders and their uses, as a script
# that the layering test and the README's check include.
function(huemix_write_layers file)
  get_property(folders GLOBAL PROPERTY HUEMIX_LAYER_FOLDERS)
  set(text "# Made by the build from the libraries' LINKS.\nset(HUEMIX_LAYER_FOLDERS ${folders})\n")
  foreach(folder IN LISTS folders)
    get_property(uses GLOBAL PROPERTY HUEMIX_USES_${folder})
    string(APPEND text "set(HUEMIX_USES_${folder} ${uses})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()

# What every test runs in: the C locale, whose texts are the program's own,
# whatever the language of the shell that runs the tests.
set(HUEMIX_TEST_LOCALE "LANGUAGE=" "LC_ALL=C.UTF-8")

# huemix_add_test(NAME [UNPRIVILEGED] SOURCES... LINKS libs...): a QtTest
# executable run by CTest on Qt's offscreen platform, in the C locale;
# UNPRIVILEGED runs it as an unprivileged user where the tests run as root
# (root writes through any permission bits), skipped where no such user can.
function(huemix_add_test name)
  cmake_parse_arguments(T "UNPRIVILEGED" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LINKS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  if(T_UNPRIVILEGED)
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/unprivileged.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
                        "QT_QPA_PLATFORM=offscreen;${HUEMIX_TEST_LOCALE};${HUEMIX_TEST_ENVIRONMENT}")
endfunction()
