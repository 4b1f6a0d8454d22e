/*
 * Turns the XML property list of a particle effect into settings, or into a text that says why it
 * cannot. The pairs are first gathered in a loose list that keeps a real under whatever name it
 * has, then the names that the settings know are looked up. Unknown reals are thus ignored without
 * complaint, and missing ones read as 0. Beyond the types of the values, just the texture name and
 * the particle limit are checked.
 */
#include "engine/nodes/ParticleEmitterSettings.h"

#include <cmath>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

/// More would only be a damaged file asking for memory.
constexpr float kMostParticles = 10000;

struct PropertyList {
    std::string texture;
    bool additive = false;
    std::unordered_map<std::string, float> reals;

    // A missing key reads as 0, so a list without a duration gets 0 and not the negative that runs
    // for ever.
    float real(const std::string& key) const {
        const auto found = reals.find(key);
        return found != reals.end() ? found->second : 0;
    }
    // Asked for "life", it reads life and lifeVariance; without the second, the figure is the same
    // for each particle.
    Varying varying(const std::string& key) const { return {real(key), real(key + "Variance")}; }
    ParticleColor color(const std::string& prefix) const {
        return {real(prefix + "Red"), real(prefix + "Green"), real(prefix + "Blue"), real(prefix + "Alpha")};
    }
};

/// A real of a property list, which its writer may have set among blanks.
std::optional<float> readReal(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return parseNumber<float>(text);
}

/// Reads the pairs of the list's one dictionary; false, with the problem, at the first bad one.
bool readPairs(const pugi::xml_node& dict, PropertyList& list, std::string& problem) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        // pugixml drops blank text between elements by default, so the next sibling is the value.
        // A key at the very end gets a null node, whose empty name fits no type.
        const pugi::xml_node value = key.next_sibling();
        const std::string_view type = value.name();
        bool fits = false;
        if (name == "texture") {
            fits = type == "string";
            list.texture = value.text().get();
        } else if (name == "additive") {
            fits = type == "true" || type == "false";
            list.additive = type == "true";
        } else if (const std::optional<float> real = type == "real" ? readReal(value.text().get()) : std::nullopt) {
            fits = true;
            list.reals[name] = *real;
        }
        if (!fits) {
            problem = fmt::format("the value of \"{}\" is not what it should be", name);
            return false;
        }
    }
    return true;
}

}  // namespace

float Varying::pick() const {
    // A base of 2 with a variance of 0.5 gives 1.5 to 2.5. Without a variance no random number is
    // drawn.
    return variance == 0 ? base : base + variance * randomReal(-1, 1);
}

std::optional<ParticleEmitterSettings> parseParticleEmitterSettings(std::string_view xml, std::string& problem) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        problem = "it is not XML";
        return std::nullopt;
    }
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        problem = "it is not a property list with a dictionary";
        return std::nullopt;
    }
    PropertyList list;
    if (!readPairs(dict, list, problem)) return std::nullopt;
    if (list.texture.empty()) {
        problem = "it names no texture";
        return std::nullopt;
    }
    const float most = list.real("maxParticles");
    // Written as a negation so that NaN, which fails both comparisons, is refused too. What passes
    // fits an int, and its fraction is cut: 250.7 becomes 250.
    if (!(most >= 1 && most <= kMostParticles)) {
        problem = fmt::format("maxParticles is {}", most);
        return std::nullopt;
    }
    return ParticleEmitterSettings{
        .texture = list.texture,
        .additive = list.additive,
        .maxParticles = static_cast<int>(most),
        .duration = list.real("duration"),
        .life = list.varying("life"),
        .x = list.varying("x"),
        .y = list.varying("y"),
        .angle = list.varying("angle"),
        .speed = list.varying("speed"),
        .gravityX = list.real("gravityX"),
        .gravityY = list.real("gravityY"),
        .startSize = list.varying("startSize"),
        .endSize = list.varying("endSize"),
        .startSpin = list.varying("startSpin"),
        .endSpin = list.varying("endSpin"),
        .startColor = list.color("start"),
        .endColor = list.color("end"),
    };
}

}  // namespace engine
