/*
 * Draws a strip with two choices and covers it with a panel that carries a snapshot of the page,
 * then slides the panel down to uncover them. `init` builds all the parts and starts the slide;
 * `becomeOpen` sets `open_` at its end, and `close` does nothing before that. One touch at a time
 * is tracked: the menu gets it if it wants it, otherwise a tap closes the chooser. Closing plays
 * the slide backwards and then removes the layer, while the dim on the base page, which is not
 * this layer's child, removes itself.
 */
#include "lobby/pages/LobbyClipLayer.h"

#include <cmath>

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/PushLayer.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/guides/EntertainmentIntroLayer.h"
#include "lobby/pages/CasinoGate.h"
#include "lobby/pages/MessageNode.h"
#include "lobby/pages/RoomLayer.h"

namespace morvo {
namespace {

constexpr int kTitleZ = 9;
constexpr int kMenuZ = 9;
constexpr int kPanelZ = 10;
constexpr int kTappedZ = 11;
/// The strip is laid of narrow tiles, each a little wider than its step so that no seam shows.
constexpr float kTileStep = 16;
constexpr float kTileScale = 1.1f;
/// The top of the strip, where the shadow hangs and where the panel's cut ends, above the extra height.
constexpr float kStripTop = 62;
constexpr float kArrowAlphaThreshold = 0.5f;
constexpr Point kTitleAt{160, 0};
constexpr float kTitleSize = 14;
// Measured from the menu's origin, which `init` raises by `bottom`.
constexpr std::array<Point, 2> kChoicePlaces{Point{217, 31}, Point{319, 31}};

struct ChoicePictures {
    std::string_view frame;
    std::array<std::string_view, 2> words;
};

ChoicePictures picturesFor(TableSelect select) {
    if (select == TableSelect::Tournaments) {
        return {"btn_table_tournament.png", {"btn_table_tournament_word_01.png", "btn_table_tournament_word_02.png"}};
    }
    // Every selection other than tournaments gets the room pictures.
    return {"btn_table_room.png", {"btn_table_room_word_01.png", "btn_table_room_word_02.png"}};
}

/// A choice's face: the frame with its word over it.
Ref<Node> choiceFace(std::string_view frame, std::string_view word, Color tint) {
    Ref<Sprite> face = Sprite::create(frame);
    Ref<Sprite> words = Sprite::create(word);
    face->setColor(tint);
    words->setColor(tint);
    face->addChild(words, face->getContentSize().center());
    return face;
}

/// A tag on a choice's face, standing on its top edge in the face's own tint.
Ref<MessageNode> addRunningTag(Node& face, Color tint) {
    Ref<MessageNode> tag = MessageNode::createWithRunningTag();
    if (!tag) return nullptr;
    tag->setCascadeColor(true);
    tag->setColor(tint);
    const Size size = face.getContentSize();
    face.addChild(tag, Point{size.width / 2, size.height});
    return tag;
}

/// The profile shows the tournament tag without a start time: a tournament is running now.
bool tournamentRunning() {
    const ProfileParam& profile = ownProfile();
    return profile.getIsShowTournamentTag() && profile.getTournamentTag().empty();
}

// The node itself is checked too, so a chooser on a hidden page leaves touches to others.
bool everyAncestorVisible(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible()) return false;
    }
    return true;
}

}  // namespace

Ref<LobbyClipLayer> LobbyClipLayer::createWithBaseLayer(Node& base, const LobbyTableSelectParam& param) {
    Ref<LobbyClipLayer> chooser = make<LobbyClipLayer>();
    return chooser->init(base, param) ? chooser : nullptr;
}

LobbyClipLayer::~LobbyClipLayer() {
    // The dim hangs on the base page and would stay there after this layer; the weak reference is
    // null if it has already gone.
    if (ColorLayer* dim = baseDim_.get()) dim->removeFromParent();
}

bool LobbyClipLayer::init(Node& base, const LobbyTableSelectParam& param) {
    tableSelect_ = param.getTableSelect();
    const float bottom = CodeUtility::nScreen_Bonus_Height / 2;
    setContentSize(visibleSize());
    enableTouches(kTouchPriority, true);

    // The strip comes first because it sets `stripHeight_`, which the title's place and the slide
    // need. The arrow must exist before `addPanel`, which reads its height and position, and the
    // menu before `addChoices`.
    addStrip(bottom);
    arrow_ = Sprite::create("clip_arrow.png");
    addChild(arrow_, Point{param.getTablePosition().x, bottom}, anchor::Bottom);

    title_ = Label::create(localized("請選擇玩法:", Table::Lobby),
                           {.size = kTitleSize, .font = CodeUtility::getDefaultFontname(true)});
    addChild(title_, Point{kTitleAt.x, bottom + stripHeight_ / 2}, anchor::Right, kTitleZ);
    menu_ = Menu::create();
    addChild(menu_, Point{0, bottom}, kMenuZ);

    addPanel(base, bottom);
    addChoices(param.getTablePosition());
    backKey_.claim();
    slideOpen();
    return true;
}

void LobbyClipLayer::addStrip(float bottom) {
    const float width = visibleSize().width;
    // Adding 15 before the cut rounds whole widths up: 432 gives 27 tiles and 433 gives 28. The
    // count uses `kTileStep` but the places use the picture's own width, so the two must agree.
    const int tiles = static_cast<int>((width + 15) / kTileStep);
    for (int tile = 0; tile < tiles; ++tile) {
        Ref<Sprite> piece = Sprite::create("clip_bg.png");
        piece->setScaleX(kTileScale);
        // The extra point matches the tile's start one point below `bottom`.
        stripHeight_ = piece->getContentSize().height + 1;
        addChild(piece, Point{-0.5f + static_cast<float>(tile) * piece->getContentSize().width, bottom - 1},
                 anchor::BottomLeft);
    }
    Ref<Sprite> shadow = Sprite::create("clip_shadow.png");
    // The check avoids a division by zero. The shadow reaches 5 points past both edges: on a width
    // of 432 it runs from -5 to 437.
    if (const float shadowWidth = shadow->getContentSize().width; shadowWidth > 0) {
        shadow->setScaleX((width + 10) / shadowWidth);
    }
    addChild(shadow, Point{-5, bottom + kStripTop}, anchor::TopLeft);
}

void LobbyClipLayer::addPanel(Node& base, float bottom) {
    const float width = visibleSize().width;
    const float arrowHeight = arrow_->getContentSize().height;

    // The part of the page under the strip, cut by the strip's top and the arrow, slides down to uncover the strip.
    Ref<Node> stencil = Node::create();
    stencil->addChild(Sprite::createSolid({width, bottom + kStripTop}), Point{}, anchor::BottomLeft);
    arrowCopy_ = Sprite::create("clip_arrow.png");
    stencil->addChild(arrowCopy_, arrow_->getPosition(), anchor::Bottom);
    panel_ = ClippingNode::createWithStencil(stencil);
    // The arrow's picture is a tab with a clear body: only its point cuts the panel.
    panel_->setAlphaThreshold(kArrowAlphaThreshold);
    addChild(panel_, Point{}, kPanelZ);

    const Size snapshotSize{width, bottom + arrowHeight};
    // The snapshot is taken before the dim is added to the base. If no texture can be made, the
    // panel has only its dim.
    if (Ref<RenderTexture> snapshot = RenderTexture::create(snapshotSize)) {
        snapshot->paint(base);
        panel_->addChild(snapshot, snapshotSize.center());
    }
    panelDim_ = ColorLayer::create(kBlack, 0, visibleSize());
    panel_->addChild(panelDim_);

    Ref<ColorLayer> baseDim = ColorLayer::create(kBlack, 0, visibleSize());
    baseDim_ = base.addChild(baseDim, kBaseDimZ);
}

void LobbyClipLayer::addChoices(Point tapped) {
    const std::array<std::string_view, 4> buttonPictures{"btn_table_01.png", "btn_table_02.png", "",
                                                         "btn_table_04.png"};
    // The table is indexed by the enum's value, so its order must follow `TableSelect`. The button
    // is drawn again above the panel, which keeps it out of the panel's dim; an empty name draws
    // none.
    const std::string_view tappedPicture = buttonPictures[static_cast<std::size_t>(tableSelect_)];
    if (!tappedPicture.empty()) addChild(Sprite::create(tappedPicture), tapped, kTappedZ);

    const ChoicePictures pictures = picturesFor(tableSelect_);
    for (std::size_t index = 0; index < choices_.size(); ++index) {
        Ref<Node> normal = choiceFace(pictures.frame, pictures.words[index], kWhite);
        // Each face is a node of its own, since the tint is set on the sprites themselves.
        Ref<Node> pressed = choiceFace(pictures.frame, pictures.words[index], Buttons::kPressedTint);
        // The tournaments choice says when one is running.
        if (index == 0 && tableSelect_ == TableSelect::Tournaments && tournamentRunning()) {
            runningTags_ = {addRunningTag(*normal, kWhite), addRunningTag(*pressed, Buttons::kPressedTint)};
        }
        Ref<MenuButton> choice = MenuButton::create({.normal = normal, .pressed = pressed},
                                                    [this, index](MenuItem&) { choose(static_cast<int>(index)); });
        choices_[index] = menu_->addChild(choice, kChoicePlaces[index]);
    }
}

void LobbyClipLayer::slideOpen() {
    baseDim_->runAction(act::fadeTo(kSlideSeconds, kDimOpacity));
    panelDim_->runAction(act::fadeTo(kSlideSeconds, kDimOpacity));
    // The slide stops 2 points short of the strip's height: a strip of 63 moves the panel down by
    // 61.
    panel_->runAction(
        act::sequence({act::moveBy(kSlideSeconds, {0, 2 - stripHeight_}), act::call([this] { becomeOpen(); })}));
    // The arrow's cut sinks until its point is level with the cut's top edge, so that no corner of the dimmed panel
    // shows below the strip.
    arrowCopy_->runAction(act::moveBy(kSlideSeconds, {0, kStripTop - arrow_->getContentSize().height}));
}

void LobbyClipLayer::becomeOpen() {
    // From here `close` takes effect; the tags wait until now so that they do not appear during
    // the slide.
    open_ = true;
    for (const Ref<MessageNode>& tag : runningTags_) {
        if (tag) tag->show(0, false);
    }
}

void LobbyClipLayer::choose(int index) {
    if (tableSelect_ == TableSelect::Rooms) {
        pushPage(RoomLayer::create(index == 1));
    } else if (tableSelect_ == TableSelect::Tournaments) {
        if (index == 0) {
            pushPage(PushLayer::Tournaments);
        } else {
            DataProcess::sendString("SNGcanplay");
        }
    } else if (tableSelect_ == TableSelect::Casino) {
        chooseCasino(index);
    }
    // This runs whatever the choice did, so a casino choice refused by the gate closes the chooser
    // as well.
    close();
}

void LobbyClipLayer::chooseCasino(int index) {
    if (index == 0) {
        // The gate comes before the loading view, so a refused player is not left waiting for a
        // request that was never sent.
        if (!passCasinoGate(kBonusTableMinimumCoins, "3萬", Table::Bonus)) return;
        CodeUtility::addLoadingView(true);
        DataProcess::sendString("joinBonusP single");
    } else if (index == 2) {
        pushPage(EntertainmentIntroLayer::create());
    }
}

void LobbyClipLayer::close() {
    if (!open_) return;
    // Clearing the flag first makes a second call return at once, and the disabled menu takes no
    // further choice during the slide.
    open_ = false;
    menu_->setEnabled(false);
    backKey_.giveUp();
    title_->runAction(act::fadeTo(kSlideSeconds, 0));
    // The panel was added at the origin, so moving to the zero point undoes the opening slide.
    panel_->runAction(act::moveTo(kSlideSeconds, {}));
    arrowCopy_->runAction(act::moveTo(kSlideSeconds, arrow_->getPosition()));
    if (ColorLayer* dim = baseDim_.get()) {
        dim->runAction(act::sequence({act::fadeTo(kSlideSeconds, 0), act::removeSelf()}));
    }
    panelDim_->runAction(act::fadeTo(kSlideSeconds, 0));
    for (const Ref<MenuItem>& choice : choices_) choice->runAction(act::easeBackIn(act::scaleTo(kSlideSeconds, 0)));
    for (const Ref<MessageNode>& tag : runningTags_) {
        if (tag) tag->close();
    }
    // The delay equals the length of the other actions, so the layer stays until they have played.
    runAction(act::sequence({act::delay(kSlideSeconds), act::removeSelf()}));
}

bool LobbyClipLayer::onTouchBegan(const Touch& touch) {
    if (!everyAncestorVisible(*this)) return false;
    // Further fingers are claimed as well but not tracked; the other handlers ignore them by their
    // id.
    if (!trackedTouch_) {
        trackedTouch_ = touch.id;
        menuTracks_ = menu_->onTouchBegan(touch);
        touchStart_ = touch.location;
        moved_ = false;
    }
    return isVisible();
}

void LobbyClipLayer::onTouchMoved(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    if (menuTracks_) return menu_->onTouchMoved(touch);
    const Point travel = touch.location - touchStart_;
    // The mark stays once set, so a finger that returns to its start still counts as a drag.
    // Exactly 10 points on either axis is still a tap.
    if (std::abs(travel.x) > kTapTravel || std::abs(travel.y) > kTapTravel) moved_ = true;
}

void LobbyClipLayer::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (menuTracks_) {
        // The state is reset before the menu is told, because its callback may run `choose` and
        // close the chooser.
        menuTracks_ = false;
        return menu_->onTouchEnded(touch);
    }
    if (!moved_) close();
}

void LobbyClipLayer::onTouchCancelled(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    // A cancelled touch ends the tracking without closing, so that the next touch can be followed.
    trackedTouch_.reset();
    if (menuTracks_) menu_->onTouchCancelled(touch);
    menuTracks_ = false;
}

}  // namespace morvo
