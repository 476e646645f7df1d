# The browser build (Emscripten): the libraries the native build finds on the system come
# from the WebAssembly prefix scripts/web-deps.sh fills (DRAGONSHAFT_WEB_PREFIX), under the
# target names the layers link; the header-only ones are Debian's own headers.
set(DRAGONSHAFT_WEB_PREFIX "$ENV{HOME}/.cache/dragonshaft-web/prefix" CACHE PATH "WebAssembly builds of SDL2 and SQLite")
set(DRAGONSHAFT_WEB_PACKAGED "" CACHE PATH "The packaged data folder of a native build")

set(web_prefix ${DRAGONSHAFT_WEB_PREFIX})
foreach(lib sqlite3 SDL2 SDL2_ttf SDL2_image SDL2_mixer freetype)
  if(NOT EXISTS ${web_prefix}/lib/lib${lib}.a)
    message(FATAL_ERROR "${web_prefix}/lib/lib${lib}.a is missing: run scripts/web-deps.sh")
  endif()
endforeach()

# Only the headers of these three packages: all of /usr/include would bring the host's libc.
set(web_host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir fmt nlohmann CLI)
  if(NOT EXISTS ${web_host_headers}/${dir})
    file(MAKE_DIRECTORY ${web_host_headers})
    file(CREATE_LINK /usr/include/${dir} ${web_host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

# What its libc++ 13 lacks of C++20's numbers, in every file: no file need know.
add_compile_options(-include ${CMAKE_SOURCE_DIR}/src/engine/numeric_compat.h)
# No exceptions in the browser unless asked for: the game's errors are exceptions, so
# WebAssembly's own are used; the coroutines' symmetric transfer needs tail calls.
set(web_flags -fwasm-exceptions -mtail-call)
# EM_ASM names its arguments $0, $1...
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_compile_options(${web_flags})
add_link_options(${web_flags})

add_library(web_sqlite INTERFACE)
target_include_directories(web_sqlite SYSTEM INTERFACE ${web_prefix}/include)
target_link_libraries(web_sqlite INTERFACE ${web_prefix}/lib/libsqlite3.a)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${web_host_headers})
target_compile_definitions(web_headers INTERFACE FMT_HEADER_ONLY)
foreach(name fmt::fmt nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${name} ALIAS web_headers)
endforeach()

add_library(web_sdl INTERFACE)
target_include_directories(web_sdl SYSTEM INTERFACE ${web_prefix}/include/SDL2)
target_link_libraries(web_sdl INTERFACE ${web_prefix}/lib/libSDL2_ttf.a ${web_prefix}/lib/libSDL2_image.a
                                        ${web_prefix}/lib/libSDL2_mixer.a ${web_prefix}/lib/libfreetype.a
                                        ${web_prefix}/lib/libSDL2.a)
add_library(PkgConfig::SDL2 ALIAS web_sdl)
# A page sees no fonts of the machine (src/frontend/web_system_fonts.cpp): no fontconfig.
add_library(web_no_fontconfig INTERFACE)
add_library(PkgConfig::FONTCONFIG ALIAS web_no_fontconfig)

# ds_web_page(target): the game as build/web/: our page, the module, its loader and the
# packaged data (with its fonts).
function(ds_web_page target)
  if(NOT EXISTS ${DRAGONSHAFT_WEB_PACKAGED}/scores.sqlite)
    message(FATAL_ERROR "DRAGONSHAFT_WEB_PACKAGED (${DRAGONSHAFT_WEB_PACKAGED}) holds no packaged data")
  endif()
  set(preload "SHELL:--preload-file ${DRAGONSHAFT_WEB_PACKAGED}@/packaged")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME dragonshaft SUFFIX ".js"
                                             LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/save-folder.js;${CMAKE_SOURCE_DIR}/web/sdl-audio-library.js;${CMAKE_SOURCE_DIR}/web/index.html")
  target_link_options(${target} PRIVATE
    ${preload}
    -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/save-folder.js"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sTOTAL_STACK=1MB
    -sEXPORTED_RUNTIME_METHODS=ccall,FS
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/sdl-audio-library.js"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=dragonshaft_sdl_audio
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sFORCE_FILESYSTEM=1)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html $<TARGET_FILE_DIR:${target}>/index.html
    VERBATIM)
endfunction()
