find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Unibreak REQUIRED IMPORTED_TARGET libunibreak)
find_package(CURL REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
# Its -D_REENTRANT does nothing with this C library but rule out the precompiled header.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Toml REQUIRED IMPORTED_TARGET tomlplusplus)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
