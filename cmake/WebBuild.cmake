# The browser build: the game for WebAssembly on the libraries that scripts/web/deps.sh built
# (found through CMAKE_FIND_ROOT_PATH), with the compiled assets of a host build
# (QUILLORUN_HOST_ASSETS) and the committed replays packed into the page's data. No tools,
# tests or benchmarks: those run on the host.
set(QUILLORUN_HOST_ASSETS "" CACHE PATH "The compiled assets of a host build (build/release/assets)")
if(NOT IS_DIRECTORY "${QUILLORUN_HOST_ASSETS}/atlas")
  message(FATAL_ERROR "QUILLORUN_HOST_ASSETS must name a host build's compiled assets (build/release/assets)")
endif()

# A page is downloaded before it plays: optimised for size, which costs the game's frame
# little (most of it is drawing, which the browser does).
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
add_link_options(-Os)

find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
# The JSON library is headers only; deps.sh copies the host's into the prefix.
find_path(QUILLORUN_JSON_INCLUDE nlohmann/json.hpp REQUIRED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${QUILLORUN_JSON_INCLUDE})

# SDL2_image reads PNG with the stb loader built into it here, yet its package file asks for
# libpng whenever PNG is on; an empty stand-in answers that question.
add_library(PNG::PNG INTERFACE IMPORTED)

# Built as static libraries, SDL's add-ons name their targets "-static"; the desktop's names
# stand for them.
find_package(SDL2 REQUIRED)
foreach(addon SDL2_image SDL2_mixer SDL2_ttf)
  find_package(${addon} REQUIRED)
  add_library(${addon}::${addon} INTERFACE IMPORTED)
  target_link_libraries(${addon}::${addon} INTERFACE ${addon}::${addon}-static)
endforeach()

# Clang, which the browser build compiles with, warns of float-to-double promotions GCC's
# check lets pass (every float handed to a wait in seconds), and of the coroutines' older
# header that this standard library still needs. The desktop build keeps both checks.
target_compile_options(quillorun_warnings INTERFACE -Wno-double-promotion -Wno-deprecated-experimental-coroutine)

add_subdirectory(platform)
add_subdirectory(game)
add_subdirectory(app)
