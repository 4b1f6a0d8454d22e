/*
 * Builds a news dialog from a record and places the host's web view over the panel for the HTML
 * body. The web view is no child of the panel, so it has to be positioned in screen pixels and
 * taken away by hand. `showBody` puts it up, pauses the engine and sets `webViewShown_`;
 * `closeDialog` undoes this, and the destructor does so for a dialog that goes while the flag is
 * still set. The action button runs the record's action first and closes afterwards.
 */
#include "lobby/news/WebNewsDialog.h"

#include "core/bridge/NativeInterface.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/WebViewLink.h"
#include "lobby/news/NewsAction.h"

namespace morvo {
namespace {

// Places in the 432 x 288 frame, which the panel is.
constexpr Size kFrame{372, 270};
constexpr Point kTitleAt{216, 258};
constexpr float kTitleSize = 21;
constexpr Point kShadowOffset{1, -1};
constexpr Opacity kShadowOpacity = 200;
constexpr float kLightScaleX = 9, kLightScaleY = 7;
constexpr Point kCloseAt{382, 260};
constexpr Point kActionAt{216, 38};
constexpr Size kActionSize{100, 30};
constexpr float kActionTextSize = 14;

// The body's box: above the action button when there is one, down to the frame's foot when there is none.
constexpr float kBodyLeft = 54, kBodyRight = 378, kBodyTop = 237;
constexpr float kBodyBottomOverButton = 63, kBodyBottomAlone = 33;

constexpr int kBehind = -1;

Ref<Label> boldLabel(std::string_view text, float size, Color color = kWhite) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = color});
}

}  // namespace

bool WebNewsDialog::initWithRecord(Record record, bool titleShadow) {
    if (!ModalDialog::init(kBaseSize, CloseOn::Buttons, kTouchPriority)) return false;
    showAtOnce();
    title_ = std::move(record.title);
    url_ = std::move(record.url);
    type_ = record.type;

    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("bg_slim.png", kFrame), kBaseSize.center(), kBehind);
    panel.addChild(boldLabel(title_, kTitleSize), kTitleAt);
    if (titleShadow) {
        Ref<Label> shadow = boldLabel(title_, kTitleSize, kBlack);
        shadow->setOpacity(kShadowOpacity);
        panel.addChild(shadow, kTitleAt + kShadowOffset, kBehind);
    }
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(kLightScaleX, kLightScaleY);
    panel.addChild(light, kBaseSize.center(), kBehind);

    addButton(Buttons::tinted(
                  "btn_close_on.png", [this](MenuItem&) { closeDialog(); }, "btn_close_down.png"),
              kCloseAt);
    // The view may point into `record.buttonTitle`, which stays valid because `record` is this
    // function's own copy and that text is not moved out.
    const std::string_view caption =
        record.buttonTitle.empty() ? localized("按此前往", Table::Lobby) : std::string_view(record.buttonTitle);
    MenuItem* action = addButton(Buttons::labelled(
                                     "btn_style_02_on.png", kActionSize, caption,
                                     {.size = kActionTextSize, .font = CodeUtility::getDefaultFontname(true)},
                                     [this](MenuItem&) { seeDetail(); }, "btn_style_02_down.png"),
                                 kActionAt);
    action->setVisible(type_ != BannerMode::None);

    // The content is loaded before `showBody` makes the view visible.
    NativeInterface::webViewLoadContent(kWebViewTag, record.content, false);
    showBody();
    return true;
}

// `closeDialog` clears the flag, so a dialog closed that way does not remove the web view a second
// time here.
WebNewsDialog::~WebNewsDialog() {
    if (!webViewShown_) return;
    NativeInterface::webViewRemove();
    CodeUtility::removePauseActionByNode(this);
}

void WebNewsDialog::showBody() {
    // Margins are the distances from the screen's edges, in screen pixels.
    const Size w = visibleSize();
    const Point topLeft = centered({kBodyLeft, kBodyTop});
    // The box is 324 wide; it is 237 - 63 = 174 high over the button and 237 - 33 = 204 high
    // without one.
    const Point bottomRight =
        centered({kBodyRight, type_ == BannerMode::None ? kBodyBottomAlone : kBodyBottomOverButton});
    // Points count up from the bottom of the screen, so the top margin is subtracted from the
    // height while the bottom margin is the point's own y.
    NativeInterface::webViewSetMargins(screenPixels(topLeft.x), screenPixels(w.height - topLeft.y),
                                       screenPixels(w.width - bottomRight.x), screenPixels(bottomRight.y));
    NativeInterface::webViewSetVisibility(true);
    CodeUtility::addPauseActionByNode(this);
    webViewShown_ = true;
}

void WebNewsDialog::closeDialog() {
    if (isClosing()) return;
    // The subclass's hook runs while the web view and the pause are still in place.
    onClosing();
    CodeUtility::removePauseActionByNode(this);
    NativeInterface::webViewRemove();
    webViewShown_ = false;
    removeAtOnce();
}

void WebNewsDialog::seeDetail() {
    // Without a running page stack the tap does nothing and the dialog stays open.
    if (isClosing() || !LayerPushScene::running()) return;
    // The action may replace the scene; the dialog lives until it has closed.
    const Ref<WebNewsDialog> keep(this);
    runNewsAction(type_, url_);
    closeDialog();
}

}  // namespace morvo
