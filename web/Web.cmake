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
# The page's content is preloaded at /content; the unit tests under node read the clone's own.
target_compile_definitions(engine PUBLIC SNACK_VERSION="${PROJECT_VERSION}" PRIVATE SNACK_SOURCE_DIR="/")

# Every game layer in one library here (the desktop build links them one by one and checks their order).
# The autoplayer is no part of the game: only the tests' module (its queries find what to tap with
# AutoplayerEyes), the unit tests and the benchmark link it.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/game/app/main\\.cpp$|/game/autoplayer/")
add_library(game STATIC ${GAME_SOURCES})
target_link_libraries(game PUBLIC engine)
target_compile_definitions(game PRIVATE SNACK_SOURCE_DIR="/")
file(GLOB_RECURSE AUTOPLAYER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/autoplayer/*.cpp)
add_library(autoplayer STATIC ${AUTOPLAYER_SOURCES})
target_link_libraries(autoplayer PUBLIC game)

# Classes are registered by explicit lists (RegisterGameTypes), so plain links keep what is used.
set(WEB_LIBS game engine)
set(WEB_TOOL_LIBS autoplayer game engine)

# The module: one .js and one .wasm; the page (web/site/index.html) is ours. Two links of the same
# objects: `snacktown` is what ships (build-web/snacktown.*); `snacktown-test` adds the browser tests'
# queries (web/src/TestHooks.cpp: where a control is, a saved value, and setting one) and goes to
# build-web/test-module/snacktown.* so its site has the same file names. The shipped module exports
# nothing that sets a saved value.
set(WEB_EXPORTS _main,_snack_web_focus,_snack_web_back,_snack_web_status,_snack_web_safe_area)
set(WEB_LINK_FLAGS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sMODULARIZE=0 -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sTOTAL_STACK=1MB
  # SDL's audio and timer glue call these JS helpers, which only Emscripten's own SDL port pulls in.
  # (Their names start with '$', which the shell would eat: they are read from a file.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
  "--preload-file=${SNACK_WEB_SITE_DATA}/content@/content"
  "--preload-file=${SNACK_WEB_SITE_DATA}/usr@/usr")
function(snack_web_module target output_dir exports runtime libs)
  add_executable(${target} ${ARGN})
  add_dependencies(${target} game engine)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${libs} web_deps)
  target_link_options(${target} PRIVATE ${WEB_LINK_FLAGS} "-sEXPORTED_FUNCTIONS=${exports}"
                      "-sEXPORTED_RUNTIME_METHODS=${runtime}")
  # The preloaded files are no link input CMake knows of: their stamp is.
  set_target_properties(${target} PROPERTIES OUTPUT_NAME snacktown SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${output_dir}
                        LINK_DEPENDS ${SNACK_WEB_SITE_DATA}/stamp)
endfunction()
set(WEB_RUNTIME FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString)
snack_web_module(snacktown ${CMAKE_BINARY_DIR} "${WEB_EXPORTS}" "${WEB_RUNTIME}" "${WEB_LIBS}"
                 ${CMAKE_SOURCE_DIR}/web/src/main.cpp)
snack_web_module(snacktown-test ${CMAKE_BINARY_DIR}/test-module "${WEB_EXPORTS},_snack_web_query" "${WEB_RUNTIME},ccall"
                 "${WEB_TOOL_LIBS}" ${CMAKE_SOURCE_DIR}/web/src/main.cpp ${CMAKE_SOURCE_DIR}/web/src/TestHooks.cpp)
add_dependencies(snacktown-test autoplayer)
set_target_properties(snacktown-test PROPERTIES EXCLUDE_FROM_ALL ON)

# The unit tests, run under node with the real file system (NODERAWFS) on the same engine and game
# libraries as the page (scripts/test-web.sh builds and runs them; the few that need a second process
# are left to the native run, see there). The desktop window's own tests stay native.
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/desktop/")
set(GTEST_SRC /usr/src/googletest)
add_library(web_gtest STATIC EXCLUDE_FROM_ALL ${GTEST_SRC}/googletest/src/gtest-all.cc
                             ${GTEST_SRC}/googlemock/src/gmock-all.cc)
target_include_directories(web_gtest PUBLIC ${GTEST_SRC}/googletest/include ${GTEST_SRC}/googlemock/include
                           PRIVATE ${GTEST_SRC}/googletest ${GTEST_SRC}/googlemock)
add_executable(unit_tests EXCLUDE_FROM_ALL ${TEST_SOURCES})
add_dependencies(unit_tests autoplayer game engine)
target_include_directories(unit_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(unit_tests PRIVATE ${WEB_TOOL_LIBS} web_deps web_gtest)
# No game binary beside the tests: the tests of a built tool skip themselves.
target_compile_definitions(unit_tests PRIVATE SNACK_GAME_BINARY="/nonexistent/snacktown"
                           SNACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# CLI11 reports a bad flag by throwing; the flag tests catch it (the game itself never catches, and the
# page parses no flags), so only that file and this link take exceptions.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/game/app/FlagCheckTest.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
target_link_options(unit_tests PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
                    -sENVIRONMENT=node -sTOTAL_STACK=4MB -fexceptions
                    "--pre-js=${CMAKE_SOURCE_DIR}/web/src/node-env.js")
set_target_properties(unit_tests PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/node-env.js)
set_target_properties(unit_tests PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The rendered-frame benchmark under node (web/bench.sh), beside the native one: Google Benchmark built
# for the browser build (web/build-libs.sh --bench) in SNACK_WEB_BENCH_PREFIX.
set(SNACK_WEB_BENCH_PREFIX "" CACHE PATH "Prefix holding Google Benchmark for Emscripten (web/bench.sh sets it)")
if(SNACK_WEB_BENCH_PREFIX)
  # valgrind's client header only (its macros do nothing on WebAssembly), on its own include path.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/valgrind)
  file(CREATE_LINK /usr/include/valgrind ${CMAKE_BINARY_DIR}/valgrind/valgrind SYMBOLIC)
  # The benchmarks' own main registers the content's classes before any benchmark loads content.
  add_executable(benchmarks EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/BenchMain.cpp
                 ${CMAKE_SOURCE_DIR}/bench/RenderedFrameBench.cpp)
  add_dependencies(benchmarks autoplayer game engine)
  target_include_directories(benchmarks PRIVATE ${CMAKE_SOURCE_DIR} ${SNACK_WEB_BENCH_PREFIX}/include
                             ${CMAKE_BINARY_DIR}/valgrind)
  target_link_libraries(benchmarks PRIVATE ${WEB_TOOL_LIBS} web_deps ${SNACK_WEB_BENCH_PREFIX}/lib/libbenchmark.a)
  target_compile_definitions(benchmarks PRIVATE SNACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_options(benchmarks PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
                      -sENVIRONMENT=node -sTOTAL_STACK=4MB)
  set_target_properties(benchmarks PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
