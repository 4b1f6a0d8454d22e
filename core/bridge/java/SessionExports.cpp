// The host's entries for downloads, the own profile, notifications, pickers and commands.

#include <jni.h>

#include "core/bridge/Entries.h"
#include "core/bridge/java/JavaCalls.h"
#include "core/bridge/java/JavaText.h"

using namespace morvo;

namespace {

/// Calls an entry that takes one text, with null read as the empty text.
template <class Entry>
void withText(JNIEnv* env, std::string_view name, jstring text, Entry entry) {
    // Callers pass the entry as a plain function, and the template accepts whatever text parameter
    // it declares. The converted string is a temporary that lives until the entry returns, so an
    // entry that takes a view must not keep it.
    java::guarded(env, name, [&] { entry(java::toTextOrEmpty(env, text)); });
}

// Runs an entry without arguments and turns its std::string into a Java string, inside the guard
// for both steps. The null jstring stands for the case where no answer is made, which differs from
// an empty text. The parameter is a bare function pointer, so an entry that needs arguments cannot
// use this helper.
jstring answerText(JNIEnv* env, std::string_view name, std::string (*entry)()) {
    return java::guarded(env, name, jstring{}, [&] { return java::toJava(env, entry()); });
}

}  // namespace

extern "C" {

// Ends a download into memory, such as the one LobbyBannerParam::goGetImage asks for with itself
// as target and owner. Both handles travel as jlong and are passed on unchanged.
JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeNotifyReadFileFromHttpURL(JNIEnv* env, jclass,
                                                                                           jbyteArray data,
                                                                                           jlong length, jlong target,
                                                                                           jlong owner) {
    java::guarded(env, "nativeNotifyReadFileFromHttpURL", [&] {
        // The copy lives only during the call, as the target is told.
        const std::vector<std::uint8_t> bytes = java::toBytes(env, data).value_or(std::vector<std::uint8_t>());
        // A null array still reaches the entry, as zero bytes, so that the target hears of the end
        // of its request. The host's length goes along as given and is not derived from the copy:
        // for a null array it may be a number other than 0.
        entries::readFileDone(bytes, length, target, owner);
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeNotifyWriteFileFromHttpURL(JNIEnv* env, jclass,
                                                                                            jint ok, jlong target,
                                                                                            jlong owner) {
    // Only the outcome and the two handles come back here, since the content went to a file. The
    // outcome is passed as the host's integer, without being turned into a bool.
    java::guarded(env, "nativeNotifyWriteFileFromHttpURL", [&] { entries::writeFileDone(ok, target, owner); });
}

JNIEXPORT jstring JNICALL Java_com_brisvel_morvo_Data_ProfileData_getAccount(JNIEnv* env, jclass) {
    return answerText(env, "getAccount", entries::getAccount);
}

JNIEXPORT jstring JNICALL Java_com_brisvel_morvo_Data_ProfileData_getSessionKey(JNIEnv* env, jclass) {
    return answerText(env, "getSessionKey", entries::getSessionKey);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_setSessionKey(JNIEnv* env, jclass, jstring key) {
    withText(env, "setSessionKey", key, entries::setSessionKey);
}

JNIEXPORT jstring JNICALL Java_com_brisvel_morvo_Data_ProfileData_getFaceBookOldSessionKey(JNIEnv* env, jclass) {
    return answerText(env, "getFaceBookOldSessionKey", entries::getFaceBookOldSessionKey);
}

// jlong keeps the amount at 64 bits on the way in; narrowing it to int would cut amounts above
// 2,147,483,647.
JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_setTMoney(JNIEnv* env, jclass, jlong money) {
    java::guarded(env, "setTMoney", [&] { entries::setTMoney(money); });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_setPlayerPhotoImageData(JNIEnv* env, jclass,
                                                                                       jbyteArray data, jint size) {
    java::guarded(env, "setPlayerPhotoImageData", [&] {
        const std::optional<std::vector<std::uint8_t>> bytes = java::toBytes(env, data);
        // A null array ends here without a call, unlike a finished download, whose target is told
        // even then. An empty but non-null array does go through, as an empty span beside the
        // host's own size. The span views the local copy, so it is valid only during the call.
        if (bytes) entries::setPlayerPhotoImageData(std::span<const std::uint8_t>(*bytes), size);
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_postNotificationMessage(JNIEnv* env, jclass,
                                                                                       jstring name) {
    withText(env, "postNotificationMessage", name, entries::postNotificationMessage);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_postNotificationMessageWithValue(JNIEnv* env, jclass,
                                                                                                jstring name,
                                                                                                jstring value) {
    // The two texts treat null differently: a null name becomes the empty name, while a null value
    // stays null, so the entry can tell a missing value from an empty one. That is why withText
    // does not serve here.
    java::guarded(env, "postNotificationMessageWithValue", [&] {
        const std::optional<std::string> text = java::toText(env, value);
        // The value's characters belong to the local optional and the name to a temporary; both
        // are gone once this call returns.
        entries::postNotificationMessageWithValue(java::toTextOrEmpty(env, name), text ? text->c_str() : nullptr);
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_datePickerChange(JNIEnv* env, jclass, jstring date) {
    withText(env, "datePickerChange", date, entries::datePickerChange);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_countryChange(JNIEnv* env, jclass, jstring country) {
    withText(env, "countryChange", country, entries::countryChange);
}

// Despite the get in its name, this passes the code from the host to the game and returns nothing.
JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_getVerifySMS(JNIEnv* env, jclass, jstring code) {
    withText(env, "getVerifySMS", code, entries::getVerifySMS);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_goQuickPlay(JNIEnv* env, jclass) {
    java::guarded(env, "goQuickPlay", entries::goQuickPlay);
}

// The switch is an integer, as is GameGlobal::IsEnableAutoLogin, and is passed on without being
// reduced to 0 or 1.
JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_setIsEnableAutoLogin(JNIEnv* env, jclass, jint on) {
    java::guarded(env, "setIsEnableAutoLogin", [&] { entries::setIsEnableAutoLogin(on); });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_setNeedRefreshLobby(JNIEnv* env, jclass, jint need) {
    java::guarded(env, "setNeedRefreshLobby", [&] { entries::setNeedRefreshLobby(need); });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeExitGame(JNIEnv* env, jclass) {
    java::guarded(env, "nativeExitGame", entries::exitGame);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeSwitchToLobbyScene(JNIEnv* env, jclass) {
    java::guarded(env, "nativeSwitchToLobbyScene", entries::switchToLobbyScene);
}

}  // extern "C"
