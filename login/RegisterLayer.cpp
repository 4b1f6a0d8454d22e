#include "login/RegisterLayer.h"

namespace morvo {

bool RegisterLayer::init() {
    initFrame("註冊帳號");
    const Ref<ScrollView> view = ScrollView::create(contentSize());
    addChild(view, Point{});
    form_ = RegisterMainLayer::create(*view);
    return form_ != nullptr;
}

}  // namespace morvo
