// The host's entries for server messages and for the reports of its connection, login layer and ping.

#include <jni.h>

#include "core/bridge/Entries.h"
#include "core/bridge/java/JavaCalls.h"
#include "core/bridge/java/JavaText.h"

using namespace morvo;
using morvo::entries::MessageEntry;

namespace {

// Shared body of the processKeyValue exports below: each adds only the MessageEntry that tells
// entries::processKeyValue which class the host addressed. Key and value go through unexamined,
// and a null Java string arrives as empty text, so the game cannot tell the two apart on this
// path.
void receive(JNIEnv* env, MessageEntry entry, jint key, jstring value) {
    // The string is read inside the lambda, not before it, so that the conversion runs under the
    // same guard as the entry. An argument converted outside would be evaluated before guarded is
    // entered.
    java::guarded(env, "processKeyValue",
                  [&] { entries::processKeyValue(entry, key, java::toTextOrEmpty(env, value)); });
}

/// Passes a text that the game tells apart from null.
template <class Entry>
void withNullableText(JNIEnv* env, std::string_view name, jstring text, Entry entry) {
    // As in receive, reading the Java string is part of the guarded work. The name passed on is
    // the Java method's, so each export hands in its own.
    java::guarded(env, name, [&] {
        // This optional owns the characters that the entry sees through a bare pointer. It must
        // stay a named local that outlives the call; a pointer taken from a temporary would
        // dangle.
        const std::optional<std::string> read = java::toText(env, text);
        // An empty optional becomes nullptr, while an empty string becomes a pointer to a lone
        // terminator: for "" the entry gets a non-null pointer of length 0. The pointer is valid
        // only until the lambda returns, so an entry that keeps the text must copy it.
        entry(read ? read->c_str() : nullptr);
    });
}

}  // namespace

extern "C" {

// The JVM finds a native method by this symbol, built from package, class and method name, and
// extern "C" keeps it unmangled. Renaming or moving the Java method without changing the symbol
// still compiles, but breaks the lookup. The jclass parameter marks the Java method as static;
// nothing here uses it.
JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_GameData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                            jstring value) {
    receive(env, MessageEntry::GameData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_AchieveData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                               jstring value) {
    receive(env, MessageEntry::AchieveData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_InviteData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                              jstring value) {
    receive(env, MessageEntry::InviteData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_LobbyAction_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                               jstring value) {
    receive(env, MessageEntry::LobbyAction, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_LobbyInfo_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                             jstring value) {
    receive(env, MessageEntry::LobbyInfo, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_FriendData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                              jstring value) {
    receive(env, MessageEntry::FriendData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ProfileData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                               jstring value) {
    receive(env, MessageEntry::ProfileData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_ShopData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                            jstring value) {
    receive(env, MessageEntry::ShopData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_SettingData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                               jstring value) {
    receive(env, MessageEntry::SettingData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_PurchaseData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                                jstring value) {
    receive(env, MessageEntry::PurchaseData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_CompeteData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                               jstring value) {
    receive(env, MessageEntry::CompeteData, key, value);
}

// DataModal has no member named after this entry, unlike the other message classes here, so where
// its messages go is settled entirely by entries::processKeyValue.
JNIEXPORT void JNICALL Java_com_brisvel_morvo_Data_DesktopData_processKeyValue(JNIEnv* env, jclass, jint key,
                                                                               jstring value) {
    receive(env, MessageEntry::DesktopData, key, value);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Communication_DataProcess_notifyTargetSocketResult(JNIEnv* env, jclass,
                                                                                                 jstring text) {
    // Unlike the message exports, this one keeps a null text distinct from an empty one, so the
    // entry must accept nullptr.
    withNullableText(env, "notifyTargetSocketResult", text, entries::notifyTargetSocketResult);
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_Communication_GetHost_notifyTargetLoginResult(JNIEnv* env, jclass,
                                                                                            jstring text) {
    withNullableText(env, "notifyTargetLoginResult", text, entries::notifyTargetLoginResult);
}

// One of the few entries that answer the host: the URL goes in as text, null being read as empty,
// and the entry's answer goes back as a new Java string.
JNIEXPORT jstring JNICALL Java_com_brisvel_morvo_Communication_GetHost_getChangeUrl(JNIEnv* env, jclass, jstring url) {
    // The null jstring sits beside the lambda as the value for the case where no answer is made,
    // so Java callers should expect null as well as text.
    return java::guarded(env, "getChangeUrl", jstring{},
                         [&] { return java::toJava(env, entries::getChangeUrl(java::toTextOrEmpty(env, url))); });
}

// The ping reports carry no data, so the entry itself is handed to guarded and needs no lambda.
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
    // The guard gets the Java name with its native prefix, while the entry has none; a search for
    // one spelling misses the other.
    java::guarded(env, "nativeTwitterDidLogin", entries::twitterDidLogin);
}

}  // extern "C"
