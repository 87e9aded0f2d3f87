find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Format REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
                  sdl2 x11 glesv2 libpng zlib libcrypto freetype2 fribidi libcurl imgui stb)

# What every file of the game sees. The precompiled header is shared, so all of them must get the same definitions.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY _REENTRANT _GLIBCXX_ASSERTIONS)
target_link_libraries(common INTERFACE PkgConfig::Format Threads::Threads)

# What only the engine sees.
add_library(platform INTERFACE)
target_include_directories(platform SYSTEM INTERFACE ${Platform_INCLUDE_DIRS})
target_link_libraries(platform INTERFACE ${Platform_LINK_LIBRARIES})
