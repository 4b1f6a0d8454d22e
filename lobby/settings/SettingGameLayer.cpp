/*
 * Builds the game options tab as a grid of plates, one node for an option. A node with a stored
 * setting takes its starting state from it, and a tap flips that state, redraws the switch and
 * writes the new value back. The dealer option instead opens the hire dialog on the layer, and the
 * version option has no control at all. The layer skips options that don't suit the device or the
 * account and closes the gap, so an option's place follows from how many were shown before it, not
 * from its flag.
 */
#include "lobby/settings/SettingGameLayer.h"

#include <array>

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/Device.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/settings/SettingEnvironmentLayer.h"
#include "lobby/settings/SettingLayer.h"

namespace morvo {
namespace {

// Indexed by SettingGameFlag, so the order must match the enum. A list that is too short still
// compiles and leaves the last options with empty names. The texts are also the keys for the
// string table.
constexpr std::array<std::string_view, SettingGameNode::kFlagCount> kLabels{"音樂", "音效", "語音",    "優惠通知",
                                                                            "震動", "荷官", "遊戲版本"};

constexpr float kFirstX = 112;
constexpr float kColumnSpacing = 204;
constexpr float kFirstRowBelowTop = 65;
constexpr float kRowSpacing = 54;

constexpr float kPlateWidth = 203;
constexpr float kPlateHeight = 54;
constexpr float kLabelX = -82;
constexpr float kLabelSize = 14;
constexpr float kSwitchX = 74;
constexpr float kHireRight = 87;
constexpr Size kHireSize{62, 30};
constexpr float kHireTitleSize = 15;
constexpr Opacity kHirePressedOpacity = 150;

std::string_view text(std::string_view key) {
    return localized(key, Table::Settings);
}

std::string labelOf(SettingGameNode::SettingGameFlag flag) {
    const std::string_view name = text(kLabels[flag]);
    if (flag != SettingGameNode::kVersion) return std::string(name);
    std::string version;
    NativeInterface::getGameVersion(version);
    return fmt::format("{} {}", name, version);
}

Ref<Sprite> switchFace(bool on, bool pressed) {
    Ref<Sprite> face = Sprite::create(on ? "select_02.png" : "select_01.png");
    if (pressed) face->setColor(Buttons::kPressedTint);
    return face;
}

// Opacity cascades so that the title fades together with the plate in the pressed face.
Ref<NineSlice> hireFace(std::string_view frame, Opacity opacity) {
    Ref<NineSlice> face = NineSlice::create(frame, kHireSize);
    face->setCascadeOpacity(true);
    face->setOpacity(opacity);
    face->addChild(Label::create(text("雇用"), {.size = kHireTitleSize}), face->getContentSize().center());
    return face;
}

}  // namespace

// A null result marks an option without a switch, the dealer button and the version line; init and
// controlSettingClick both choose their branch by it.
const Setting<bool>* SettingGameNode::storedSwitch(SettingGameFlag flag) {
    switch (flag) {
    case kMusic: return &UserDefaultMusic;
    case kEffects: return &UserDefaultEfect;
    case kVoice: return &UserDefaultVoice;
    case kNotify: return &UserDefaultNotify;
    case kVibrate: return &UserDefaultVibrate;
    default: return nullptr;
    }
}

Ref<SettingGameNode> SettingGameNode::create(SettingGameFlag flag, SettingGameLayer& owner) {
    Ref<SettingGameNode> node = make<SettingGameNode>();
    return node->init(flag, owner) ? node : nullptr;
}

bool SettingGameNode::init(SettingGameFlag flag, SettingGameLayer& owner) {
    flag_ = flag;
    owner_ = &owner;
    setCascadeOpacity(true);
    // The plate grows as fast as the column step in SettingGameLayer::init. With a bonus width of
    // 40, plates are 203 + 20 = 223 wide and columns 204 + 20 = 224 apart, so the gap of one
    // stays.
    const Size plate{kPlateWidth + CodeUtility::nScreen_Bonus_Width / 2, kPlateHeight};
    addChild(NineSlice::create("bg_white_20%.png", plate), Point{}, INT_MIN);
    addChild(Label::create(labelOf(flag), {.size = kLabelSize}), Point{kLabelX, 0}, anchor::Left);
    if (const Setting<bool>* stored = storedSwitch(flag)) on_ = stored->get();

    const Ref<Menu> menu = Menu::create();
    menu->setPosition({});
    addChild(menu);
    if (storedSwitch(flag)) {
        // Created without faces: showSwitch puts them on from on_, and it needs control_ to be set
        // already.
        control_ = MenuButton::create({}, [this](MenuItem&) { controlSettingClick(); });
        showSwitch();
        menu->addChild(control_, Point{kSwitchX, 0});
    } else if (flag == kDealer) {
        control_ = MenuButton::create({.normal = hireFace("btn_style_01_on.png", kOpaque),
                                       .pressed = hireFace("btn_style_01_down.png", kHirePressedOpacity)},
                                      [this](MenuItem&) { controlSettingClick(); });
        menu->addChild(control_, Point{kHireRight, 0}, anchor::Right);
    }
    return true;
}

void SettingGameNode::showSwitch() {
    control_->setNormalFace(switchFace(on_, false));
    control_->setPressedFace(switchFace(on_, true));
}

void SettingGameNode::controlSettingClick() {
    if (flag_ == kDealer) {
        // The owner is held weakly, so a tap after the layer is gone opens nothing.
        if (SettingGameLayer* owner = owner_.get())
            owner->addChild(inPage(SettingEnvironmentLayer::create(0)), INT_MAX);
        return;
    }
    const Setting<bool>* stored = storedSwitch(flag_);
    if (!stored) return;
    on_ = !on_;
    showSwitch();
    // Besides being stored, the notice switch is reported by a command: switched on, it sends
    // "allow_notification [1]".
    if (flag_ == kNotify) DataProcess::sendString(fmt::format("allow_notification [{}]", on_ ? 1 : 0));
    stored->set(on_);
    // Comes after the new value is stored, so that whatever reads the music setting from here on
    // finds the new one.
    if (flag_ == kMusic) MusicUtility::playBackgroundMusic(nullptr, true, true);
}

Ref<SettingGameLayer> SettingGameLayer::create() {
    Ref<SettingGameLayer> layer = make<SettingGameLayer>();
    return layer->init() ? layer : nullptr;
}

bool SettingGameLayer::init() {
    setCascadeOpacity(true);
    // Without a data model the account counts as an ordinary one, and ownProfile is not asked.
    const bool blackAccount = GameGlobal::dataModal && ownProfile().getIsBlackAccount();
    const float top = visibleSize().height;
    int shown = 0;
    for (int flag = 0; flag < SettingGameNode::kFlagCount; ++flag) {
        // A skipped option doesn't advance shown. On an iPad the dealer, flag 5, is thus placed
        // with shown at 4: left column, third row, 65 + 2 * 54 = 173 below the top.
        if (flag == SettingGameNode::kVibrate && CodeUtility::deviceIsApplePad()) continue;
        if (flag == SettingGameNode::kDealer && blackAccount) continue;
        const auto column = static_cast<float>(shown % 2);
        const int rowIndex = shown / 2;
        const auto row = static_cast<float>(rowIndex);
        // The bonus width is shared out in quarters: the left column moves by one of them and the
        // right by three, which keeps both centred in their halves.
        const Point at{kFirstX + kColumnSpacing * column + CodeUtility::nScreen_Bonus_Width * (2 * column + 1) / 4,
                       top - kFirstRowBelowTop - kRowSpacing * row};
        Ref<SettingGameNode> option =
            SettingGameNode::create(static_cast<SettingGameNode::SettingGameFlag>(flag), *this);
        addChild(option, at);
        options_.push_back(std::move(option));
        ++shown;
    }
    return true;
}

// Searched by flag, because a skipped option shifts the indices of those after it.
SettingGameNode* SettingGameLayer::getOption(SettingGameNode::SettingGameFlag flag) const {
    for (const Ref<SettingGameNode>& option : options_) {
        if (option->getFlag() == flag) return option.get();
    }
    return nullptr;
}

}  // namespace morvo
