#include "lobby/pages/LobbyBackDialogLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/BannerAction.h"
#include "lobby/LobbyDialogLayer.h"

namespace morvo {
namespace {

// Places in the 432 x 288 frame, which the panel is.
constexpr Size kButton{100, 30};
constexpr float kButtonTextSize = 14;

// Without an advert: the message box's backdrop with its crest a little lower, a title and the question.
constexpr Point kPatternAt{216, 208};
constexpr Point kTitleAt{260, 200};
constexpr Point kQuestionAt{260, 140};
constexpr Point kPlainLogOutAt{195, 70};
constexpr Point kPlainCancelAt{306, 70};
constexpr float kTitleSize = 18, kQuestionSize = 13;

// With an advert: a low panel under the advert's frame, the heading above it and the question beside the buttons.
constexpr Size kAdPanel{382, 115};
constexpr Point kAdPanelAt{216, 130};
constexpr Opacity kAdPanelOpacity = 100;
constexpr Point kHeadingAt{216, 229};
constexpr Size kAdFrame{392, 105};
constexpr Size kAdPicture{377, 90};
/// The picture sits 2 points left of and above the frame's centre, under the frame.
constexpr Point kAdPictureAt{194, 54.5f};
constexpr Point kAdAt{216, 154};
constexpr Point kAdQuestionAt{98, 75};
constexpr Point kAdLogOutAt{234, 75};
constexpr Point kAdCancelAt{354, 75};
constexpr float kAdQuestionSize = 12;

constexpr int kBehind = -1;

Ref<Label> label(std::string_view text, float size) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(true)});
}

/// The advert's command, when the advert has a serial to name it by.
void sendAdCommand(std::string_view command, const LobbyBannerParam& advert) {
    if (advert.getSerialString().empty()) return;
    Json::Value serials(Json::arrayValue);
    serials.append(advert.getSerialString());
    DataProcess::sendString(CodeUtility::commandLine(command, serials));
}

}  // namespace

bool LobbyBackDialogLayer::init() {
    if (!GameGlobal::dataModal || !ModalDialog::init(kBaseSize, CloseOn::Buttons, kTouchPriority, kDimOpacity)) {
        return false;
    }
    if (!checkExistAd()) checkNoExistAd();
    return true;
}

LobbyBannerParam* LobbyBackDialogLayer::currentAd() {
    const std::vector<Ref<LobbyBannerParam>>& adverts = GameGlobal::dataModal->lobbyInfo->getLobbyBackAdArray();
    if (adverts.empty()) return nullptr;
    // A later list may be shorter than the index: the turn starts again at its first advert.
    if (logoutAdCont < 0 || static_cast<std::size_t>(logoutAdCont) >= adverts.size()) logoutAdCont = 0;
    return adverts[static_cast<std::size_t>(logoutAdCont)];
}

bool LobbyBackDialogLayer::checkExistAd() {
    LobbyBannerParam* advert = currentAd();
    if (!advert) return false;
    const std::string path = advert->getPicturePath();
    // A picture that has not arrived, or is no picture, leaves the plain dialog; the advert is not shown.
    Ref<Sprite> picture = path.empty() ? nullptr : Sprite::createFromFile(path);
    if (!picture) return false;
    advert_ = advert;

    Node& panel = *getPanel();
    Ref<NineSlice> background = NineSlice::create("logout_dialog_bg_01.png", kAdPanel);
    background->setOpacity(kAdPanelOpacity);
    panel.addChild(background, kAdPanelAt, kBehind);
    panel.addChild(Sprite::create("word_recommend.png"), kHeadingAt);

    Ref<NineSlice> frame = NineSlice::create("logout_dialog_bg_02.png", kAdFrame);
    frame->setCascadeOpacity(true);
    picture->scaleToSize(kAdPicture);
    frame->addChild(picture, kAdPictureAt, kBehind);
    addButton(MenuButton::create({.normal = frame}, [this](MenuItem&) { onClickBackAdDone(); }), kAdAt);

    panel.addChild(label(localized("確定要返回登入畫面嗎?", Table::Lobby), kAdQuestionSize), kAdQuestionAt);
    addButtons(kAdLogOutAt, kAdCancelAt);
    sendAdCommand("lobby_logout_ad_show", *advert);
    return true;
}

void LobbyBackDialogLayer::checkNoExistAd() {
    Node& panel = *getPanel();
    addMessageBoxBackdrop(panel, kPatternAt);
    panel.addChild(label(localized("貼心提醒", Table::Game), kTitleSize), kTitleAt);
    panel.addChild(label(localized("確定要返回登入畫面嗎?", Table::Lobby), kQuestionSize), kQuestionAt);
    addButtons(kPlainLogOutAt, kPlainCancelAt);
}

void LobbyBackDialogLayer::addButtons(Point logOut, Point cancel) {
    const TextStyle caption{.size = kButtonTextSize, .font = CodeUtility::getDefaultFontname(true)};
    const auto button = [&](std::string_view title, void (LobbyBackDialogLayer::*click)()) {
        return Buttons::labelled(
            "btn_style_02_on.png", kButton, localized(title, Table::Common), caption,
            [this, click](MenuItem&) { (this->*click)(); }, "btn_style_02_down.png");
    };
    addButton(button("確定", &LobbyBackDialogLayer::onClickBackLogOut), logOut);
    addButton(button("取消", &LobbyBackDialogLayer::onClickRightButton), cancel);
}

void LobbyBackDialogLayer::onClickBackLogOut() {
    if (!IsRecordPassword.get()) {
        std::string account;
        NativeInterface::getAccount(account);
        NativeInterface::updateIDPW(account, "");
    }
    GameGlobal::dataModal->profileData->logoutFacebook();
    DataProcess::sendString("logout");
    NativeInterface::DataProcess_disconnect();
    // The dialog goes with the lobby.
    post(BackToLogin);
}

void LobbyBackDialogLayer::onClickRightButton() {
    closeDialog();
}

void LobbyBackDialogLayer::closeDialog() {
    if (isClosing()) return;
    refreshAdImage();
    close();
}

void LobbyBackDialogLayer::onClickBackAdDone() {
    // The tap acts on the advert that is shown, whatever the list has become since.
    if (!advert_ || !LayerPushScene::running() || isClosing()) return;
    // The action may replace the scene; the dialog lives until it is done.
    const Ref<LobbyBackDialogLayer> keep(this);
    const Ref<LobbyBannerParam> shown = advert_;
    runBannerMode(shown->getBannerClickType(), shown->link, BannerSource::Item);
    sendAdCommand("lobby_logout_ad_click", *shown);
    closeDialog();
}

void LobbyBackDialogLayer::refreshAdImage() {
    const int count = GameGlobal::dataModal->lobbyInfo->getIsBackAdCont();
    // An index the count does not reach stays; the next dialog shows what the list holds there, or its first advert.
    if (logoutAdCont >= count) return;
    if (++logoutAdCont == count) logoutAdCont = 0;
}

}  // namespace morvo
