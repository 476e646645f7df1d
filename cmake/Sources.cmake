# ds_layer(name [PUBLIC libs...]) builds every .cpp below src/<name>/ into the static library
# ds_<name>, linked to the given lower layers. New files are picked up without editing CMake.
function(ds_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  # The browser page's seams: web_NAME.cpp is built only there, in place of NAME.cpp.
  if(EMSCRIPTEN)
    foreach(source IN LISTS sources)
      get_filename_component(file ${source} NAME)
      if(file MATCHES "^web_(.+)$")
        get_filename_component(dir ${source} DIRECTORY)
        list(REMOVE_ITEM sources ${dir}/${CMAKE_MATCH_1})
      endif()
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/web_[^/]*\\.cpp$")
  endif()
  add_library(ds_${name} STATIC ${sources})
  target_include_directories(ds_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(ds_${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY DS_LAYERS ds_${name})
endfunction()

# ds_layer_check() links, for every layer, a program holding the whole layer and only what
# the layer links. A reference from a layer to one above it stays unresolved there, so the
# build fails, even when the game binary happens to link.
function(ds_layer_check)
  get_property(layers GLOBAL PROPERTY DS_LAYERS)
  set(main ${CMAKE_BINARY_DIR}/generated/layer_check_main.cpp)
  file(WRITE ${main} "int main() { return 0; }\n")
  foreach(layer IN LISTS layers)
    add_executable(${layer}_link_check ${main})
    target_link_libraries(${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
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
