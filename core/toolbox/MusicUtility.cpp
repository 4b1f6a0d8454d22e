/*
 * Lets a request for sound through to the audio engine only when the master switches and the
 * player's own settings allow it, and builds the paths for effects and voice lines. Background
 * music is steered by two shared variables: the name of the track last started here and the flag
 * that music was paused here. Code that pauses sets the flag, and code that resumes, stops or
 * shuts down clears it, so a later call can tell a resume from a fresh start. Effects, voice lines
 * and emoticons keep no state: when they are switched off, the request is dropped and not made up
 * for later.
 */
#include "core/toolbox/MusicUtility.h"

#include <array>
#include <string_view>
#include <vector>

namespace morvo {
namespace {

constexpr std::string_view kEffectFolder = "Music/Effect/";
/// Longer paths are cut, as a fixed buffer would.
constexpr std::size_t kLongestEffectPath = 254;

// Bare names: addEffects puts the folder in front and ".mp3" behind, so "flop" becomes
// "Music/Effect/flop.mp3".
constexpr std::array kTableEffects{"Allin",      "check",        "chipone",     "chippool",   "chipwin",
                                   "clockhurry", "e_youturn",    "flop",        "levelUp",    "light_ring",
                                   "playwin",    "pre_showdown", "showwincard", "turn_river", "win_mark"};

// clang-format off
constexpr std::array kVoiceLines{
    "allin", "call", "check", "chipIn", "flop", "flushWin", "fold", "fourKindWin", "fullHouseWin", "gameStart",
    "highCardWin", "matchStart", "onePairWin", "raise", "river", "royalFlushWin", "straightFlushWin", "straightWin",
    "threeKindWin", "turn", "twoPairWin", "welcome"};
// clang-format on
constexpr std::array kVoiceFolders{"female", "male"};

/// Each emoticon set has ten sounds; the files of the last set are numbered from 12.
constexpr int kEmoticonSounds = 10;
constexpr int kLastSetStart = 12;

constexpr std::array kCasinoEffects{"slot_big_reward", "slot_coin",  "slot_go",   "slot_listen",
                                    "slot_reward",     "slot_start", "slot_stop", "chineseFirework"};
constexpr std::array kBlackJackEffects{"blackJack_bigWin", "blackJack_lose", "blackJack_draw", "blackJack_win",
                                       "blackJack_btn1",   "blackJack_btn2", "blackJack_btn3"};

bool silenced() {
    return !MusicUtility::bCanPlayAllMusic || MusicUtility::bReconnectNotPlayAnything;
}

// The list's type is left open because the arrays passed in differ in length, and the length is
// part of a std::array's type.
void addEffects(std::vector<std::string>& paths, auto names) {
    for (const char* name : names) paths.push_back(fmt::format("{}{}.mp3", kEffectFolder, name));
}

/// Every effect and voice line that a table, a casino game or an emoticon plays.
std::vector<std::string> preloadList() {
    std::vector<std::string> paths;
    addEffects(paths, kTableEffects);
    for (const char* line : kVoiceLines) {
        for (const char* folder : kVoiceFolders) paths.push_back(fmt::format("Music/Voice/{}/{}.mp3", folder, line));
    }
    // For i = 3 this adds face_n_03, face_vip_03, face_s_11003 and face_h_11015; the last set
    // therefore runs from 11012 to 11021.
    for (int i = 0; i < kEmoticonSounds; ++i) {
        paths.push_back(fmt::format("{}face_n_{:02}.mp3", kEffectFolder, i));
        paths.push_back(fmt::format("{}face_vip_{:02}.mp3", kEffectFolder, i));
        paths.push_back(fmt::format("{}face_s_110{:02}.mp3", kEffectFolder, i));
        paths.push_back(fmt::format("{}face_h_110{:02}.mp3", kEffectFolder, i + kLastSetStart));
    }
    addEffects(paths, kCasinoEffects);
    addEffects(paths, kBlackJackEffects);
    return paths;
}

/// Music that is switched off still starts, paused, so that switching it on later resumes the scene's own track.
void holdMusic(const char* name, bool loop) {
    if (!audio().isMusicPlaying()) audio().playMusic(name, loop);
    audio().pauseMusic();
    MusicUtility::bPauseBackgroundMusic = true;
}

// Does nothing when the music is on and was not paused here, so repeated calls are harmless and a
// stopped track is not started again.
void musicSwitchChanged() {
    if (MusicUtility::canPlayBackgrondMusic()) {
        if (MusicUtility::bPauseBackgroundMusic) {
            audio().resumeMusic();
            MusicUtility::bPauseBackgroundMusic = false;
        }
    } else if (audio().isMusicPlaying()) {
        audio().pauseMusic();
        MusicUtility::bPauseBackgroundMusic = true;
    }
}

}  // namespace

void MusicUtility::setCanPlayMusic(bool can) {
    bCanPlayAllMusic = can;
}

void MusicUtility::setReconnectNotPlayAnything(bool silent) {
    bReconnectNotPlayAnything = silent;
}

bool MusicUtility::canPlayBackgrondMusic() {
    return UserDefaultMusic.get();
}

bool MusicUtility::canPlayMusicEffect() {
    return UserDefaultEfect.get();
}

bool MusicUtility::canPlayMusicVoice() {
    return UserDefaultVoice.get();
}

void MusicUtility::playBackgroundMusic(const char* name, bool play, bool loop) {
    // While silenced, even a stop or a change of the switch is passed over, and the track and the
    // flag stay as they are.
    if (silenced()) return;
    // Tested before `play`, so a null name never stops the music, whatever the other arguments
    // say.
    if (!name) {
        musicSwitchChanged();
        return;
    }
    if (!play) {
        // A flag left set would make the next start resume a track that has been stopped.
        bPauseBackgroundMusic = false;
        audio().stopMusic();
        // With the name kept, the next request for this same track would look like a repeat and
        // start nothing.
        szOldPlayBGMusicName.clear();
        return;
    }
    if (!canPlayBackgrondMusic()) {
        holdMusic(name, loop);
        return;
    }
    if (bPauseBackgroundMusic) {
        audio().resumeMusic();
    } else if (szOldPlayBGMusicName != name) {
        // Reached only for a different name, so a scene may ask again for the track already
        // started here without sending it back to its beginning.
        szOldPlayBGMusicName = name;
        audio().playMusic(name, loop);
    }
    bPauseBackgroundMusic = false;
}

EffectId MusicUtility::playMusicEffect(const char* file, bool loop) {
    if (silenced() || !canPlayMusicEffect() || !file) return 0;
    std::string path = fmt::format("{}{}", kEffectFolder, file);
    // The folder takes 13 characters, which leaves 241 for the file; the cut falls at the end, so
    // a longer name loses its extension first.
    if (path.size() > kLongestEffectPath) path.resize(kLongestEffectPath);
    return audio().playEffect(path, loop);
}

void MusicUtility::playMusicVoice(const char* file, const char* folder) {
    if (silenced() || !canPlayMusicVoice() || !file || !folder) return;
    audio().playEffect(fmt::format("Music/Voice/{}/{}", folder, file));
}

// Emoticons obey the voice switch, not the one for effects.
void MusicUtility::playMusicEmotions(const char* path) {
    if (silenced() || !canPlayMusicVoice() || !path) return;
    const std::string resolved = files().resolve(path);
    // An empty result means that the search found nothing; the path is then handed on as it was
    // given.
    audio().playEffect(resolved.empty() ? std::string(path) : resolved);
}

void MusicUtility::preloadAllMusic() {
    audio().stopAllEffects();
    audio().preloadEffects(preloadList());
}

void MusicUtility::unloadAllMusic() {
    bPauseBackgroundMusic = false;
    audio().shutDown();
}

}  // namespace morvo
