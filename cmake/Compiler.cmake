set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
if(CMAKE_CXX_FLAGS_RELEASE STREQUAL "-O3 -DNDEBUG")
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
endif()

# GCC 12 reports overlaps and overflows that cannot happen inside std::string and std::vector once they are inlined.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized
                    -Wno-stringop-overflow -Wno-array-bounds)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffp-contract=off)

if(SNIPVALE_SANITIZE)
    add_compile_options(-fsanitize=${SNIPVALE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Instrumented code compiles twice as fast with less optimisation.
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    add_link_options(-fsanitize=${SNIPVALE_SANITIZE})
endif()

# lld links about as fast as mold, and mold 1.10 can begin the range that is made read-only after relocation on a page
# that it leaves unmapped, when the thread-local block is small, and such a program does not start.
find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
