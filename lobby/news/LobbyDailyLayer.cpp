/*
 * Runs the daily draw as a dialog driven by one request and one answer. init builds the boxes and
 * listens for the award; a tap stores the box index, locks the boxes and sends the request. The
 * answer's code then decides whether the dialog closes, waits for the close button or reveals the
 * prizes. The reveal places the drawn award at the stored index and fills the other boxes, partly
 * with random amounts, before a timed close. createPrizeNode serves both the real award and the
 * others.
 */
#include "lobby/news/LobbyDailyLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopParam.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/TmMultipleColorLabel.h"
#include "lobby/shop/ShopNode.h"

namespace morvo {
namespace {

using namespace CodeUtility;

// These values are compared with the "type" number in the server's answer, so they must keep
// matching it.
enum AwardType { kCoins = 1, kItem = 2, kExperience = 3, kEmoticon = 4 };

/// The two looks of the dialog: the everyday gift boxes and the birthday cakes.
struct Look {
    std::string_view frame;
    Size frameSize;
    std::string_view title;
    std::string_view boxPrefix;
};
constexpr Look kDaily{"bg_slim.png", {270, 172}, "word_daily.png", "daily_gift_"};
constexpr Look kBirthday{"bg_thick_gold.png", {274, 178}, "word_birthday.png", "birthday_cake_"};

// Places in the 432 x 288 frame, which the panel is.
constexpr Point kTitleAt{202, 204};
constexpr Point kCloseAt{337, 215};
constexpr Point kFirstBoxAt{130, 140};
constexpr float kBoxStep = 86;
constexpr Opacity kPressedBoxOpacity = 150;
constexpr float kLightScaleX = 8, kLightScaleY = 3.2f;
constexpr Opacity kLightOpacity = 200;
constexpr Point kTipsOffset{0, -65};
constexpr float kTipsSize = 12;
/// A shop item's card stands a little under its box's centre.
constexpr float kItemCardDrop = 14;
constexpr Point kItemNameAt{0, -22};

constexpr Point kPrizeLabelAt{0, -36};
constexpr float kPrizeLabelSize = 16;
/// The amounts that the other boxes pretend to have held.
constexpr int kFewestCoins = 500, kMostCoins = 10'000;
constexpr int kLeastExperience = 100, kMostExperience = 1'000;

constexpr std::string_view kGlowParticles = "lobby/dailyStar.plist";
constexpr float kGlowLightScale = 2;
constexpr float kGlowTurnSeconds = 0.4f, kGlowTurnDegrees = 20;
constexpr int kBalloonZ = 10;
constexpr float kBalloonSpeed = 1.6f;
// One box of the three is the chosen one, which leaves two to fill.
constexpr std::size_t kOtherPrizes = 2;

constexpr Color kYellow{255, 255, 0}, kGreen{145, 205, 80}, kBlue{105, 215, 255}, kAmber{255, 190, 0};

Ref<Label> boldLabel(std::string_view text, float size) {
    return Label::create(text, {.size = size, .font = getDefaultFontname(true)});
}

std::string randomAmount(int lowest, int highest) {
    return std::to_string(engine::randomInt(lowest, highest));
}

}  // namespace

bool LobbyDailyLayer::init() {
    if (!GameGlobal::dataModal || !ModalDialog::init(kBaseSize)) return false;
    birthday_ = ownProfile().getBirthday_Star() >= 1;
    const Look& look = birthday_ ? kBirthday : kDaily;

    Node& panel = *getPanel();
    // Frame and light share z -1: the light is added second to lie over the frame, and both stay
    // behind the title.
    panel.addChild(NineSlice::create(look.frame, look.frameSize), kBaseSize.center(), -1);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(kLightScaleX, kLightScaleY);
    light->setOpacity(kLightOpacity);
    panel.addChild(light, kBaseSize.center(), -1);
    panel.addChild(Sprite::create(look.title), kTitleAt);

    closeItem_ = addButton(Buttons::tinted(
                               "btn_close_on.png", [this](MenuItem&) { closeDialog(); }, "btn_close_down.png"),
                           kCloseAt);
    // Stays hidden until an answer with a nonzero code arrives, so this button cannot end the
    // dialog while the draw is pending.
    closeItem_->setVisible(false);
    for (int i = 0; i < kBoxCount; ++i) {
        // Frame names count from 01, box indices from 0: box 0 of the daily look uses
        // daily_gift_01.png.
        const std::string frame = fmt::format("{}{:02}.png", look.boxPrefix, i + 1);
        Ref<Sprite> pressed = Sprite::create(frame);
        pressed->setOpacity(kPressedBoxOpacity);
        boxes_[static_cast<std::size_t>(i)] =
            addButton(MenuButton::create({.normal = Sprite::create(frame), .pressed = pressed},
                                         [this, i](MenuItem&) { prizeMenuClick(i); }),
                      boxCentre(i));
    }
    observe(GetDailyAward, [this](Text* answer) { notifyGetDailyAward(answer); });
    return true;
}

LobbyDailyLayer::~LobbyDailyLayer() {
    // Only a dialog that got its balloon loaded the animation file, so only that one unloads it.
    if (balloon_) AnimationPlayer::unloadFile(kBalloonFile);
}

Point LobbyDailyLayer::boxCentre(int index) const {
    // Gives x 130, 216 and 302 for indices 0 to 2, all at y 140; 216 is the middle of the 432 wide
    // panel.
    return kFirstBoxAt + Point{kBoxStep * static_cast<float>(index), 0};
}

void LobbyDailyLayer::prizeMenuClick(int index) {
    // The boxes are locked together, so the first one stands for all three: after one accepted
    // tap, a second one ends here and no second draw is requested.
    if (isClosing() || !boxes_[0]->isEnabled()) return;
    // Stored before the request goes out, because reveal reads it to place the award and the other
    // prizes.
    chosenIndex_ = index;
    for (MenuItem* box : boxes_) box->setEnabled(false);
    DataProcess::sendString("get_daily_award");
    DataProcess::sendString("session_status [1]");
}

// A null answer, text that is no JSON object, or code 0 closes the dialog at once. A positive code
// shows the close button and the prizes; a negative one shows only the close button, with the
// boxes still locked.
void LobbyDailyLayer::notifyGetDailyAward(const Text* answer) {
    if (isClosing()) return;
    const std::optional<Json::Value> parsed = answer ? parseJson(answer->value) : std::nullopt;
    if (!parsed || !parsed->isObject()) return closeDialog();
    const int code = getIntValueByJsonValue(jsonMember(*parsed, "code"));
    if (code == 0) return closeDialog();
    closeItem_->setVisible(true);
    if (code > 0) reveal(*parsed);
}

void LobbyDailyLayer::reveal(const Json::Value& answer) {
    // Collects the prizes under one node, whose cascading opacity lets the single fade-in below
    // act on those inside it.
    Ref<Node> result = Node::create();
    result->setCascadeOpacity(true);
    result->setCascadeColor(true);
    showChosenPrize(jsonMember(answer, "award_info"), *result, boxCentre(chosenIndex_));

    const Json::Value& others = jsonMember(answer, "award_info_other");
    if (others.isArray()) {
        for (Json::ArrayIndex j = 0; j < std::min<Json::ArrayIndex>(others.size(), kOtherPrizes); ++j) {
            const Json::Value& other = others[j];
            const Json::Value& typeValue = jsonMember(other, "type");
            // A null type counts as coins.
            const int type = typeValue.isNull() ? kCoins : getIntValueByJsonValue(typeValue);
            // Only an emoticon needs its serial here. The other kinds pass an empty text, which
            // makes createPrizeNode invent an amount.
            const std::string serial = type == kEmoticon ? getStringValueByJsonValue(jsonMember(other, "serial")) : "";
            // Walks on from the chosen box and wraps round. With box 1 chosen, the entries land in
            // boxes 2 and 0; with box 2 chosen, in 0 and 1. As j + 1 is 1 or 2, the chosen box is
            // never hit.
            const int box = (static_cast<int>(j) + chosenIndex_ + 1) % kBoxCount;
            result->addChild(createPrizeNode(type, serial), boxCentre(box));
        }
    }

    getPanel()->addChild(result);
    // Starts transparent, fades in for 0.5 seconds and stays for 5, so the dialog closes itself
    // about 5.5 seconds after the reveal. The boxes fade out during the same first half second.
    result->setOpacity(0);
    result->runAction(
        act::sequence({act::fadeIn(kRevealSeconds), act::delay(kShowSeconds), act::call([this] { closeDialog(); })}));
    for (MenuItem* box : boxes_) box->runAction(act::fadeOut(kRevealSeconds));
    if (birthday_) showBalloon();
}

// The shape of "patch" depends on the type: a number for coins and experience, an object with
// "name" and "serial" for an item, and one with "serial" for an emoticon. An unknown type shows
// just the glow, without a tips line.
void LobbyDailyLayer::showChosenPrize(const Json::Value& award, Node& result, Point at) {
    const int type = getIntValueByJsonValue(jsonMember(award, "type"));
    const Json::Value& patch = jsonMember(award, "patch");
    switch (type) {
    case kCoins:
    case kExperience:
        result.addChild(createPrizeNode(type, getCurrencyString(getLongIntValueByJsonValue(patch))), at);
        addGlow(result, at);
        if (type == kCoins) {
            addTips({{"Tips:恭喜獲得", kWhite}, {"免費德撲幣", kYellow}});
        } else {
            addTips({{"Tips:恭喜獲得", kWhite}, {"經驗值", kBlue}});
        }
        return;
    case kItem: {
        // With the boxes at y 140 the card stands at 126; the glow takes the same point to stay
        // behind it.
        const Point cardAt = at - Point{0, kItemCardDrop};
        Ref<ShopParam> item = ShopParam::create();
        item->setType(ShopType::PictureOnly);
        const std::string name = getURLDecodedString(getStringValueByJsonValue(jsonMember(patch, "name")));
        item->setName(name);
        item->setSerial(getStringValueByJsonValue(jsonMember(patch, "serial")));
        Ref<ShopNode> card = ShopNode::create(item);
        // Without a card there is neither glow nor tips, but the rest of the reveal and its timed
        // close go on.
        if (!card) return;
        card->addChild(boldLabel(name, kTipsSize), kItemNameAt);
        result.addChild(card, cardAt);
        addGlow(result, cardAt);
        addTips({{"Tips:抽到", kWhite},
                 {"物品", kGreen},
                 {"或", kWhite},
                 {"互動道具", kGreen},
                 {"都可在遊戲中使用唷!", kWhite}});
        return;
    }
    case kEmoticon:
        result.addChild(createPrizeNode(type, getStringValueByJsonValue(jsonMember(patch, "serial"))), at);
        addGlow(result, at);
        addTips({{"Tips:抽到", kWhite}, {"表情符號", kAmber}, {"都可在遊戲中使用唷!", kWhite}});
        return;
    default:
        result.addChild(createPrizeNode(type, ""), at);
        addGlow(result, at);
        return;
    }
}

void LobbyDailyLayer::addGlow(Node& result, Point at) {
    // Stars at z -1 and light at -2 both lie behind the prize. If the particle file gives no
    // emitter, the turning light is shown alone.
    if (Ref<ParticleEmitter> stars = ParticleEmitter::create(kGlowParticles)) result.addChild(stars, at, -1);
    Ref<Sprite> light = Sprite::create("daily_light.png");
    light->setScale(kGlowLightScale);
    light->runAction(act::forever(act::rotateBy(kGlowTurnSeconds, kGlowTurnDegrees)));
    result.addChild(light, at, -2);
}

void LobbyDailyLayer::addTips(std::initializer_list<std::pair<std::string_view, Color>> pieces) {
    Ref<TmMultipleColorLabel> tips = TmMultipleColorLabel::create();
    // Each piece is translated by itself, since each has its own colour; the pieces keep the
    // caller's order.
    for (const auto& [text, color] : pieces) tips->addLabel(boldLabel(localized(text, Table::Lobby), kTipsSize), color);
    // Added to the panel rather than to the result node, so the line does not take part in its
    // fade-in. It sits at (216, 79).
    getPanel()->addChild(tips, kBaseSize.center() + kTipsOffset);
}

// For coins, items and experience the text is the caption, and an empty one is replaced by a
// random amount. For an emoticon it is the serial that selects the picture.
Ref<Node> LobbyDailyLayer::createPrizeNode(int type, std::string_view text) {
    Ref<Node> prize = Node::create();
    prize->setCascadeOpacity(true);
    prize->setCascadeColor(true);
    std::string picture;
    std::string caption(text);
    switch (type) {
    case kCoins:
    // An item from the list of other prizes has no card of its own: it looks like coins, with an
    // amount drawn from the range 500 to 10000.
    case kItem:
        picture = "daily_chips.png";
        if (caption.empty()) caption = randomAmount(kFewestCoins, kMostCoins);
        break;
    case kExperience:
        picture = "daily_exp.png";
        if (caption.empty()) caption = randomAmount(kLeastExperience, kMostExperience);
        break;
    case kEmoticon:
        // An emoticon's serial names a frame; one that could step out of its name shows no picture.
        if (isSafePathName(text)) picture = fmt::format("lobby_face_{}.png", text);
        // Replaces the serial copied into the caption above, which is not meant for display.
        caption = localized("表情", Table::Achievements);
        break;
    // The bare node is still valid, so callers can add it without a check.
    default: return prize;
    }
    if (!picture.empty()) prize->addChild(Sprite::create(picture));
    prize->addChild(boldLabel(caption, kPrizeLabelSize), kPrizeLabelAt);
    return prize;
}

void LobbyDailyLayer::showBalloon() {
    // At most one balloon per dialog. When loading fails, balloon_ stays null, so the destructor
    // has nothing to unload.
    if (balloon_) return;
    Ref<AnimationPlayer> balloon = AnimationPlayer::create(kBalloonFile);
    if (!balloon) return;
    balloon->setSpeed(kBalloonSpeed);
    balloon->play("ball");
    // A child of the dialog itself, not of the panel, and therefore placed by the screen's centre.
    addChild(balloon, screenCenter(), kBalloonZ);
    balloon_ = balloon;
}

}  // namespace morvo
