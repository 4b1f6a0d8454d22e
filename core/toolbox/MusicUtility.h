#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// The player's sound switches, written by the settings page and read on every call.
inline const Setting<bool> UserDefaultMusic{"UserDefaultMusic", true};
inline const Setting<bool> UserDefaultEfect{"UserDefaultEfect", true};
/// The dealer's voice lines and the emoticons' sounds.
inline const Setting<bool> UserDefaultVoice{"UserDefaultVoice", true};

/// The background music, effects, the dealer's voice and emoticon sounds of every scene.
namespace MusicUtility {

/// The master switch: false silences everything.
inline bool bCanPlayAllMusic = true;
/// Set while the table replays what it missed in the background: nothing may sound, nor vibrate.
inline bool bReconnectNotPlayAnything = false;
/// The music was paused here, so it is to be resumed rather than started again.
inline bool bPauseBackgroundMusic = false;
/// The track last started here.
inline std::string szOldPlayBGMusicName;

void setCanPlayMusic(bool can);
void setReconnectNotPlayAnything(bool silent);

bool canPlayBackgrondMusic();
bool canPlayMusicEffect();
bool canPlayMusicVoice();

/// A scene starts its track with `play` true on entering and stops it with false on leaving; a null name means
/// that the music switch has just changed.
void playBackgroundMusic(const char* name, bool play, bool loop);

/// Plays "Music/Effect/" and the file, extension included; the id stops a looping effect later, and 0 means that
/// nothing played.
EffectId playMusicEffect(const char* file, bool loop);

/// Plays a line of the dealer's voice, "female" or "male".
void playMusicVoice(const char* file, const char* folder);

/// Plays an emoticon's sound once, from wherever the file search finds it.
void playMusicEmotions(const char* path);

/// Decodes every effect and voice line of the game in the background, so that each plays at once the first time.
void preloadAllMusic();

void unloadAllMusic();

}  // namespace MusicUtility
}  // namespace morvo
