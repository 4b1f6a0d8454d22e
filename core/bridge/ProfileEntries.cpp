// The host's entries that read or change the own profile and session.

#include "core/bridge/DataProcess.h"
#include "core/bridge/Entries.h"
#include "core/bridge/EntryModel.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"

namespace morvo::entries {
namespace {

ProfileData* profile() {
    DataModal* data = dataModel();
    return data ? data->profileData.get() : nullptr;
}

/// A social login finished on the host: the login scene hears of it once it is up, and picks it up later otherwise.
void socialLoginFinished(const char* socketResult, bool ProfileData::*pending) {
    ProfileData* data = profile();
    if (!data) return;
    if (data->appOpened) {
        GameGlobal::dataModal->dataProcess->notifyTargetSocketResult(socketResult);
    } else {
        data->*pending = true;
    }
}

}  // namespace

void facebookDidLogin() {
    socialLoginFinished("FBLogin", &ProfileData::pendingFacebookLogin);
}

void twitterDidLogin() {
    socialLoginFinished("TWLogin", &ProfileData::pendingTwitterLogin);
}

std::string getAccount() {
    ProfileData* data = profile();
    return data ? data->profileParam->getAccount() : std::string();
}

std::string getSessionKey() {
    ProfileData* data = profile();
    return data ? data->sessionKey : std::string();
}

void setSessionKey(std::string_view key) {
    if (ProfileData* data = profile()) data->sessionKey = key;
}

std::string getFaceBookOldSessionKey() {
    return FacebookLastOldSessionKey.get();
}

void setTMoney(Money money) {
    ProfileData* data = profile();
    if (!data) return;
    data->profileParam->setTMoney(money);
    post(SessionStatusDone);
}

void setPlayerPhotoImageData(std::optional<std::span<const std::uint8_t>> data, int size) {
    ProfileData* owner = profile();
    if (!data || !owner) return;
    // The host's size never reaches past its array.
    const auto length = static_cast<std::size_t>(std::clamp<std::int64_t>(size, 0, std::ssize(*data)));
    owner->profileParam->notifyFileReadDone(data->first(length));
}

}  // namespace morvo::entries
