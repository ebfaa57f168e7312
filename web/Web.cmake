# The browser build (WebAssembly through Emscripten), configured by scripts/web.sh with emcmake:
# the same engine, game and SDL backend sources as the desktop, linked against libraries built for the
# browser into a prefix (SNACK_WEB_PREFIX, made by web/build-libs.sh), plus the thin web host.
# Included from the top CMakeLists.txt only when EMSCRIPTEN is set; the desktop build never reads it.

set(SNACK_WEB_PREFIX "" CACHE PATH "Prefix holding SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype, SQLite for Emscripten")
set(SNACK_WEB_SITE_DATA "" CACHE PATH "Folder whose content/ and usr/ are preloaded into the module's file system")
if(NOT SNACK_WEB_PREFIX)
  message(FATAL_ERROR "SNACK_WEB_PREFIX is not set: run ./scripts/web.sh")
endif()

set(WEB_COMPAT ${CMAKE_SOURCE_DIR}/web/compat)
set(WEB_INC ${SNACK_WEB_PREFIX}/include)
set(WEB_LIB ${SNACK_WEB_PREFIX}/lib)

# clang 14 and libc++ 13 lack a few C++20 pieces; web/compat fills them (see its headers).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# CLI11 is header-only (game/app's flag checks name its types): Debian's copy, on its own include path.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11)
file(CREATE_LINK /usr/include/CLI ${CMAKE_BINARY_DIR}/cli11/CLI SYMBOLIC)

add_library(web_deps INTERFACE)
# Plain -I, not -isystem: the SDL2 headers must come before the old SDL headers of Emscripten's sysroot.
target_include_directories(web_deps INTERFACE ${WEB_COMPAT} ${WEB_INC} ${WEB_INC}/SDL2 ${CMAKE_BINARY_DIR}/cli11)
target_link_libraries(web_deps INTERFACE
  ${WEB_LIB}/libSDL2_image.a ${WEB_LIB}/libSDL2_ttf.a ${WEB_LIB}/libSDL2_mixer.a ${WEB_LIB}/libfreetype.a
  ${WEB_LIB}/libSDL2.a ${WEB_LIB}/libsqlite3.a)

# One engine library holding the SDL and web backends too: only the browser module links it.
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(engine PUBLIC web_deps)
target_compile_definitions(engine PUBLIC SNACK_VERSION="${PROJECT_VERSION}" SNACK_SOURCE_DIR="/")

# Every game layer in one library here (the desktop build links them one by one and checks their order),
# game/autoplayer too: the page's test hook (snack_web_query) finds what to tap with AutoplayerEyes.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/game/app/main\\.cpp$")
add_library(game STATIC ${GAME_SOURCES})
target_link_libraries(game PUBLIC engine)

# The module: one .js and one .wasm; the page (web/site/index.html) is ours.
set(WEB_LINK_FLAGS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,ccall,UTF8ToString
  -sEXPORTED_FUNCTIONS=_main,_snack_web_focus,_snack_web_back,_snack_web_status,_snack_web_safe_area,_snack_web_query
  -sENVIRONMENT=web -sMODULARIZE=0 -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sTOTAL_STACK=1MB
  # SDL's audio and timer glue call these JS helpers, which only Emscripten's own SDL port pulls in.
  # (Their names start with '$', which the shell would eat: they are read from a file.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json")
add_executable(snacktown ${CMAKE_SOURCE_DIR}/web/src/main.cpp)
target_include_directories(snacktown PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(snacktown PRIVATE game web_deps)
target_link_options(snacktown PRIVATE ${WEB_LINK_FLAGS}
  "--preload-file=${SNACK_WEB_SITE_DATA}/content@/content"
  "--preload-file=${SNACK_WEB_SITE_DATA}/usr@/usr")
# The preloaded files are no link input CMake knows of: their stamp is.
set_target_properties(snacktown PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                      LINK_DEPENDS ${SNACK_WEB_SITE_DATA}/stamp)

# The unit tests, run under node with the real file system (NODERAWFS).
option(SNACK_WEB_TESTS "Build the unit tests for node" OFF)
if(SNACK_WEB_TESTS)
  file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  # tests/TestMain.cpp is the one main (the desktop host tests have their own on the desktop).
  list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/desktop/DesktopTestMain\\.cpp$")
  add_library(web_gtest STATIC /usr/src/googletest/googletest/src/gtest-all.cc
                               /usr/src/googletest/googlemock/src/gmock-all.cc)
  target_include_directories(web_gtest PUBLIC
    /usr/src/googletest/googletest/include /usr/src/googletest/googlemock/include
    PRIVATE /usr/src/googletest/googletest /usr/src/googletest/googlemock)
  add_executable(unit_tests ${TEST_SOURCES})
  target_include_directories(unit_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(unit_tests PRIVATE game web_deps web_gtest)
  target_compile_definitions(unit_tests PRIVATE SNACK_GAME_BINARY="/nonexistent/snacktown")
  target_link_options(unit_tests PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
                      -sENVIRONMENT=node -sTOTAL_STACK=4MB)
  set_target_properties(unit_tests PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
