function(brivane_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library made of everything in the current folder. The arguments are what it links to.
function(brivane_add_library name)
    brivane_glob_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_library(brivane_${name} STATIC ${sources})
    target_include_directories(brivane_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(brivane_${name} PUBLIC ${ARGN})
endfunction()
