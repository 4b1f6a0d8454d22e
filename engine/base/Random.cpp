/*
 * Draws every number from one generator held as a service, so a single seed fixes the whole
 * sequence.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Service.h"

namespace engine {
namespace {

struct RandomSource {
    std::mt19937_64 generator{std::random_device{}()};
};

std::mt19937_64& generator() {
    return service<RandomSource>().generator;
}

}  // namespace

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

int randomInt(int lowest, int highest) {
    // The distribution needs ordered bounds; a reversed range such as 5 to 2 returns 5 without
    // advancing the generator.
    return lowest < highest ? std::uniform_int_distribution(lowest, highest)(generator()) : lowest;
}

float randomReal(float from, float to) {
    return from + std::uniform_real_distribution<float>()(generator()) * (to - from);
}

}  // namespace engine
