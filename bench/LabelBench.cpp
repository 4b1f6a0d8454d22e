#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/platform/Runtime.h"

using namespace engine;

namespace {

/// The room that a money box leaves for its figure, in points.
constexpr float kMoneyWidth = 46;
constexpr int kAmounts = 1024;

/// "1,234,567": thousands separated by commas.
std::string moneyText(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

/// A money label that shows a new amount on every frame and shrinks to fit its box.
void refitMoneyLabel(benchmark::State& state) {
    Platform host;
    runtime::start(host, {.frameSize = {1280, 720}, .audible = false}, std::make_unique<Application>());
    {
        std::vector<std::string> amounts;
        amounts.reserve(kAmounts);
        for (int i = 0; i < kAmounts; ++i) amounts.push_back(moneyText(1'234'567 + std::int64_t{i} * 7'919'001));
        const Ref<Label> label = Label::create("0", {.size = 12, .font = kBoldFont});

        std::size_t next = 0;
        for (auto _ : state) {
            label->setString(amounts[next++ % amounts.size()]);
            const float width = label->getContentSize().width;
            label->setScale(width > kMoneyWidth ? kMoneyWidth / width : 1);
            benchmark::DoNotOptimize(label->getScaleX());
        }
    }
    runtime::stop();
}
BENCHMARK(refitMoneyLabel);

}  // namespace
