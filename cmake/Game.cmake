# The game's floors form one archive, because the seams of core/app are defined by the floors above it.

morvo_sources(game_sources core login lobby table casino)
morvo_sources(java_sources core/bridge/java)
list(REMOVE_ITEM game_sources ${java_sources})

add_library(morvo_game STATIC ${game_sources})
target_link_libraries(morvo_game PUBLIC morvo_engine PkgConfig::Json PRIVATE PkgConfig::Zip PkgConfig::Crypto)
target_precompile_headers(morvo_game PRIVATE ${MORVO_STANDARD_HEADERS} <json/json.h> <engine/Engine.h>)
