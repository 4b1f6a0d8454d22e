#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha, DestinationColor };

/// How a drawn pixel meets what is there. Colours are premultiplied by their alpha.
struct BlendFunction {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunction&) const = default;
};

inline constexpr BlendFunction kBlendNormal{};
inline constexpr BlendFunction kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunction kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

}  // namespace engine
