# The few functions that every folder's CMakeLists.txt is written with.

# Adds the C++ files of the calling folder and its sub-folders to a target.
function(mirufo_add_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the standard library, fmt and picojson for a target, with any further headers given.
function(mirufo_precompile target)
    set(headers <algorithm> <any> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
        <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <picojson.h>
        ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    target_link_libraries(${target} PUBLIC fmt::fmt)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
    # GCC never writes the same precompiled header twice, so ccache is told what went into it instead.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${headers} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION}")
endfunction()
