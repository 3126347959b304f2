set(BRIVANE_PRECOMPILED_HEADERS
    <QAbstractListModel> <QColor> <QEasingCurve> <QHash> <QLoggingCategory> <QMetaProperty> <QObject>
    <QPointF> <QString> <QUrl> <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <functional>
    <map> <memory> <optional> <ranges> <set> <span> <variant> <vector>)

# A target that exists only to compile the common headers, and those given, for others to reuse.
function(brivane_add_precompiled_header target)
    file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Quick)
    target_precompile_headers(${target} PRIVATE ${BRIVANE_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

function(brivane_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    list(FILTER sources EXCLUDE REGEX "/src/[a-z]+/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library made of everything in the current folder. The arguments are what it links to.
function(brivane_add_library name)
    brivane_glob_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_library(brivane_${name} STATIC ${sources})
    target_include_directories(brivane_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(brivane_${name} PUBLIC ${ARGN})
endfunction()

# The first resource format has no timestamps, so an unchanged resource stays in the compiler cache.
function(brivane_add_resources target name prefix)
    qt_add_resources(${target} ${name} PREFIX ${prefix} FILES ${ARGN} OPTIONS --format-version 1 --no-compress)
endfunction()

# Laid out afresh at every configure, so that a deleted view leaves nothing behind.
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/qml)

# The current folder's QML files, as the QML module Brivane.<Name>. They see each other without an import.
function(brivane_add_qml target name)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.qml")
    if(NOT views)
        return()
    endif()
    string(SUBSTRING ${name} 0 1 initial)
    string(TOUPPER ${initial} initial)
    string(SUBSTRING ${name} 1 -1 rest)
    set(module ${initial}${rest})

    # The same module is laid out in the build folder for qmllint.
    set(folder "${CMAKE_BINARY_DIR}/qml/Brivane/${module}")
    file(MAKE_DIRECTORY ${folder})
    set(qmldir "module Brivane.${module}\n")
    foreach(view ${views})
        get_filename_component(type ${view} NAME_WE)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${type}.qml)
        file(CREATE_LINK ${view} ${folder}/${type}.qml SYMBOLIC)
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            string(APPEND qmldir "singleton ")
        endif()
        string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
    endforeach()
    file(CONFIGURE OUTPUT qmldir CONTENT ${qmldir})
    file(COPY ${CMAKE_CURRENT_BINARY_DIR}/qmldir DESTINATION ${folder})
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/qmldir PROPERTIES QT_RESOURCE_ALIAS qmldir)
    brivane_add_resources(${target} ${name}_qml /qml/Brivane/${module} ${views} ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
endfunction()

# A module of the game: a library with Qt, its views and the shared precompiled header.
function(brivane_add_module name)
    brivane_add_library(${name} Qt6::Quick ${ARGN})
    set_target_properties(brivane_${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    target_precompile_headers(brivane_${name} REUSE_FROM brivane_precompiled)
    brivane_add_qml(brivane_${name} ${name})
endfunction()

# An executable made of the current folder, with the game and its test harness.
function(brivane_add_harness_executable target)
    brivane_glob_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE brivane_harness ${ARGN})
    target_precompile_headers(${target} REUSE_FROM brivane_test_precompiled)
endfunction()

function(brivane_add_tests target)
    brivane_add_harness_executable(${target} brivane_test_main ${ARGN})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Every folder here that has a CMakeLists.txt, but for the harness, which has to come before them all.
function(brivane_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    list(FILTER lists EXCLUDE REGEX "/tests/support/")
    foreach(list ${lists})
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()
