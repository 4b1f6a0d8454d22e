# libmorvo.so, which the Java host loads: the game and the engine, seen from outside only through the exported
# entries that the version script lets through.

set(MORVO_EXPORTS_MAP ${PROJECT_SOURCE_DIR}/core/bridge/java/exports.map)

# The library's own entries, as a target of their own so that the JVM test's library can take them too.
add_library(morvo_java_entries OBJECT ${java_sources})
target_include_directories(morvo_java_entries PUBLIC ${JNI_INCLUDE_DIRS})
target_link_libraries(morvo_java_entries PUBLIC morvo_game)

# Links the entries and the game into a shared library whose exports are the Java entries alone.
function(morvo_java_library name)
    add_library(${name} SHARED ${ARGN})
    target_link_libraries(${name} PRIVATE morvo_java_entries morvo_game)
    target_link_options(${name} PRIVATE -Wl,--version-script=${MORVO_EXPORTS_MAP} -Wl,--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${MORVO_EXPORTS_MAP})
endfunction()

morvo_java_library(morvo)
