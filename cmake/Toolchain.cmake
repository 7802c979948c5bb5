# Language level, warnings, sanitizers, and what keeps rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")

# One code model for libraries and programs lets them all share one precompiled header.
add_compile_options(-fPIC -fno-semantic-interposition)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave members out on purpose. GCC 12 optimising inlined string and variant code sees
# overlaps, overreads, out-of-bounds copies and unset members that are not there; the sanitized tests watch for them.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-array-bounds -Wno-stringop-overread
    -Wno-stringop-overflow -Wno-maybe-uninitialized)

if(MIRUFO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Each object is dated to its compile's start, so that a header saved during the compile is newer than the object
# and the next build compiles it again.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/dated-compile)
find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the checkout, every clone and work tree on a machine shares one cache.
    # A precompiled header needs pch_defines and time_macros. Headers' times stay checked: a header saved while a
    # compile runs would otherwise have the object of its old text stored under its new one, for every clone. The
    # precompiled header is written before any file that uses it starts, so it is never too new to be cached.
    list(APPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
