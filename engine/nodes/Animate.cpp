/*
 * Plays a list of pictures on a sprite by turning the action's progress into an index, and sets a
 * picture when that index changes.
 */
#include "engine/nodes/Sprite.h"

namespace engine::act {
namespace {

class Animate : public Action {
public:
    Animate(float secondsPerFrame, std::vector<std::string> names)
        : Action(secondsPerFrame * static_cast<float>(names.size())), names_(std::move(names)) {}

    void update(float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&target());
        if (!sprite || names_.empty()) return;
        const auto last = names_.size() - 1;
        // With 4 names, progress 0.5 gives index 2; at 1 the product is 4, which the limit brings
        // back to 3.
        const auto index = std::min(last, static_cast<std::size_t>(std::max(progress, 0.0f) * names_.size()));
        if (index != shown_) sprite->setPicture(names_[index]);
        shown_ = index;
    }

private:
    // No index equals `kNone`, so each run sets its first picture afresh.
    void onStart() override { shown_ = kNone; }

    static constexpr std::size_t kNone = ~std::size_t{0};

    std::vector<std::string> names_;
    std::size_t shown_ = kNone;
};

}  // namespace

Ref<Action> animate(float secondsPerFrame, const std::vector<std::string>& names) {
    return make<Animate>(secondsPerFrame, names);
}

}  // namespace engine::act
