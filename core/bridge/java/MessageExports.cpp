// The host's entries for server messages and for the reports of its connection, login layer and ping.

#include <jni.h>

#include "core/bridge/Entries.h"
#include "core/bridge/java/JavaCalls.h"
#include "core/bridge/java/JavaText.h"

using namespace morvo;
using morvo::entries::MessageEntry;

namespace {

void receive(JNIEnv* env, MessageEntry entry, jint key, jstring value) {
    java::guarded(env, "processKeyValue",
                  [&] { entries::processKeyValue(entry, key, java::toTextOrEmpty(env, value)); });
}

/// Passes a text that the game tells apart from null.
template <class Entry>
void withNullableText(JNIEnv* env, std::string_view name, jstring text, Entry entry) {
    java::guarded(env, name, [&] {
        const std::optional<std::string> read = java::toText(env, text);
        entry(read ? read->c_str() : nullptr);
    });
}

}  // namespace

#define MORVO_MESSAGE_ENTRY(Class)                                                                                     \
    extern "C" JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_##Class##_processKeyValue(JNIEnv* env, jclass,       \
                                                                                            jint key, jstring value) { \
        receive(env, MessageEntry::Class, key, value);                                                                 \
    }

MORVO_MESSAGE_ENTRY(GameData)
MORVO_MESSAGE_ENTRY(AchieveData)
MORVO_MESSAGE_ENTRY(InviteData)
MORVO_MESSAGE_ENTRY(LobbyAction)
MORVO_MESSAGE_ENTRY(LobbyInfo)
MORVO_MESSAGE_ENTRY(FriendData)
MORVO_MESSAGE_ENTRY(ProfileData)
MORVO_MESSAGE_ENTRY(ShopData)
MORVO_MESSAGE_ENTRY(SettingData)
MORVO_MESSAGE_ENTRY(PurchaseData)
MORVO_MESSAGE_ENTRY(CompeteData)
MORVO_MESSAGE_ENTRY(DesktopData)

#undef MORVO_MESSAGE_ENTRY

extern "C" {

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Communication_DataProcess_notifyTargetSocketResult(JNIEnv* env, jclass,
                                                                                                 jstring text) {
    withNullableText(env, "notifyTargetSocketResult", text, entries::notifyTargetSocketResult);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Communication_GetHost_notifyTargetLoginResult(JNIEnv* env, jclass,
                                                                                            jstring text) {
    withNullableText(env, "notifyTargetLoginResult", text, entries::notifyTargetLoginResult);
}

JNIEXPORT jstring JNICALL Java_com_brisvel_morvo_Communication_GetHost_getChangeUrl(JNIEnv* env, jclass, jstring url) {
    return java::guarded(env, "getChangeUrl", jstring{},
                         [&] { return java::toJava(env, entries::getChangeUrl(java::toTextOrEmpty(env, url))); });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_PingData_notifyTargetUpdateNetwork(JNIEnv* env, jclass) {
    java::guarded(env, "notifyTargetUpdateNetwork", entries::notifyTargetUpdateNetwork);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_PingData_notifyTargetUpdateLag(JNIEnv* env, jclass) {
    java::guarded(env, "notifyTargetUpdateLag", entries::notifyTargetUpdateLag);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_PingData_notifyTargetUpdateTimeout(JNIEnv* env, jclass) {
    java::guarded(env, "notifyTargetUpdateTimeout", entries::notifyTargetUpdateTimeout);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_facebookDidLogin(JNIEnv* env, jclass) {
    java::guarded(env, "facebookDidLogin", entries::facebookDidLogin);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeTwitterDidLogin(JNIEnv* env, jclass) {
    java::guarded(env, "nativeTwitterDidLogin", entries::twitterDidLogin);
}

}  // extern "C"
