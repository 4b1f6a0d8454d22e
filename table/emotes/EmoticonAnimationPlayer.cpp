/*
 * Turns an emoticon command into a node that plays over a seat and removes itself at the end. The
 * player checks the seat, drops the node still tagged with it, derives the two file names from
 * name and key, and adds a new node under the same tag. Replacement and a change of room both find
 * nodes by that tag alone. Each node counts its file in the shared `EmoticonManage` from a
 * successful load until its destruction.
 */
#include "table/emotes/EmoticonAnimationPlayer.h"

#include <fmt/format.h>

#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/text/SafeName.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/emotes/EmoticonManage.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatRing.h"

namespace morvo {
namespace {

// The dark square behind an emoticon, so that it reads on any felt.
constexpr Size kShade{49.5f, 49.5f};
constexpr Opacity kShadeOpacity = 150;

}  // namespace

// One emoticon

Ref<EmoticonNode> EmoticonNode::createWithFileName(std::string_view file, std::string_view sound) {
    return create(file, sound);
}

bool EmoticonNode::init(std::string_view file, std::string_view sound) {
    animation_ = AnimationPlayer::create(file);
    if (!animation_) return false;
    file_ = file;
    // Counted only after the load succeeded. On failure `file_` stays empty, which tells the
    // destructor that there is nothing to count down.
    EmoticonManage::shared().addPlayFileName(file_);
    setContentSize(animation_->getContentSize());
    setAnchorPoint(anchor::Center);
    Ref<ColorLayer> shade = ColorLayer::create(kBlack, kShadeOpacity, kShade);
    // Half of the leftover size centres the square: a width of 80 leaves 30.5, so x is 15.25.
    addChild(shade, Point{getContentSize().width - kShade.width, getContentSize().height - kShade.height} / 2);
    addChild(animation_, Point{getContentSize().width, getContentSize().height} / 2);
    // Any section that ends ends the emoticon; the node may be the last thing that keeps itself.
    animation_->setEndHandler([this](std::string_view) { removeFromParent(); });
    if (!sound.empty()) effectId_ = MusicUtility::playMusicEffect(std::string(sound).c_str(), false);
    return true;
}

EmoticonNode::~EmoticonNode() {
    // Tests the static pointer instead of calling `shared()`, which would make a new manager just
    // to count down.
    if (!file_.empty() && EmoticonManage::sSharedObj) EmoticonManage::sSharedObj->removePlayFileName(file_);
    if (effectId_ != 0) audio().stopEffect(effectId_);
}

void EmoticonNode::onExit() {
    Node::onExit();
    if (effectId_ != 0) audio().stopEffect(effectId_);
    // Zeroed so that the destructor does not stop the same id again.
    effectId_ = 0;
}

bool EmoticonNode::play() {
    return animation_->play(kPlaySection);
}

// The table's emoticons

EmoticonAnimationPlayer::Files EmoticonAnimationPlayer::filesFor(std::string_view name, SocketKey key) {
    // The name comes from another player's command: it must stay one part of a file name.
    if (!isSafePathName(name)) return {};
    switch (key) {
    case SocketKey::TableMood:
    case SocketKey::BonusMood:
        // The 0 is a fixed part of the name, not padding: "3" gives mood_03.sam, "12" gives
        // mood_012.sam. The camp and store kinds below have no such 0.
        return {fmt::format("SuperAnim/mood/mood_0{}.sam", name), fmt::format("face_n_0{}.mp3", name)};
    case SocketKey::TableVipMood:
    case SocketKey::BonusVipMood:
        return {fmt::format("SuperAnim/vmood/vmood_0{}.sam", name), fmt::format("face_vip_0{}.mp3", name)};
    case SocketKey::TableCampMood:
    case SocketKey::BonusCampMood:
        return {fmt::format("SuperAnim/amood/amood_{}.sam", name), fmt::format("face_s_{}.mp3", name)};
    case SocketKey::TableStoreMood:
    case SocketKey::BonusStoreMood:
        return {fmt::format("SuperAnim/hmood/hmood_{}.sam", name), fmt::format("face_h_{}.mp3", name)};
    default: return {};
    }
}

bool EmoticonAnimationPlayer::init() {
    setCascadeOpacity(true);
    EmoticonManage::shared();
    observe(GameChangeRoom, [this] { notifyChangeRoom(); });
    return true;
}

EmoticonAnimationPlayer::~EmoticonAnimationPlayer() {
    // Nodes that are still children are released after this body and count their files down then,
    // which works because `removeAll` keeps the entries.
    if (EmoticonManage::sSharedObj) EmoticonManage::sSharedObj->removeAll();
}

void EmoticonAnimationPlayer::playFace(std::string_view name, int seat, SocketKey key) {
    // The seat comes from the wire: a number that names no seat must not reach the layer's other children.
    if (!isSeat(seat)) return;
    // The old emoticon goes before the new one is resolved, so a rejected name or an unknown key
    // still clears the seat.
    removeChildByTag(seat);
    const Files files = filesFor(name, key);
    const std::optional<Point> at = emoticonPlace(seat);
    if (files.animation.empty() || !at) return;
    Ref<EmoticonNode> node = EmoticonNode::createWithFileName(files.animation, files.sound);
    if (!node) return;
    node->setTag(seat);
    node->play();
    addChild(node, *at);
}

std::optional<Point> EmoticonAnimationPlayer::emoticonPlace(int seat) const {
    // Without a players layer there is no position to ask for, and `playFace` then shows nothing.
    if (!PlayersLayer::playersLayer()) return std::nullopt;
    return PlayersLayer::getPlayerPosByNum(seat);
}

void EmoticonAnimationPlayer::notifyChangeRoom() {
    for (int seat = 0; seat < kSeatCount; ++seat) removeChildByTag(seat);
}

}  // namespace morvo
