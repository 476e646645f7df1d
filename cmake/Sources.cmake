# ds_library(name dir...) builds every .cpp below the given folders into one static library.
# New files are picked up without editing CMake, so each subsystem owns only its folder.
function(ds_library name)
  set(sources "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A subsystem with no code yet still links, so the others need not know.
    set(empty ${CMAKE_BINARY_DIR}/generated/empty_${name}.cpp)
    file(WRITE ${empty} "")
    set(sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
endfunction()

# ds_test_suite(name dir libs...) makes one GoogleTest binary from the .cpp files in dir.
function(ds_test_suite name dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    DS_PACKAGED_DIR="${CMAKE_BINARY_DIR}/packaged"
    DS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    DS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
