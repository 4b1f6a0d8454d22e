#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Maps world points onto the device's clip space: x * scaleX + offsetX, likewise for y. `serial` tells one mapping
/// from the next, so that a program hears of a change only once.
struct Projection {
    float scaleX = 1;
    float scaleY = 1;
    float offsetX = 0;
    float offsetY = 0;
    std::uint64_t serial = 0;
};

/// A fragment shader on the engine's vertex shader (attributes: 0 position, 1 colour, 2 texture coordinate).
/// It reads `v_color`, `v_texCoord` and `u_texture`, and writes a premultiplied colour.
class ShaderProgram {
public:
    ShaderProgram(std::string_view key, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    const std::string& getKey() const { return key_; }

    /// One to four floats; they hold for everything drawn with this program. Other counts are logged and ignored.
    void setUniform(std::string_view name, std::initializer_list<float> values);

    /// Makes it the device's current program, building it first in a context that lacks it. False when it does not
    /// compile or link, which is logged once a context.
    bool use(const Projection& projection);

private:
    struct Uniform {
        std::string name;
        std::array<float, 4> values{};
        int count = 0;
        int location = -1;
        bool changed = true;
    };

    bool build();
    void sendUniforms();

    std::string key_;
    std::string fragmentSource_;
    std::vector<Uniform> uniforms_;
    unsigned deviceName_ = 0;
    int projectionLocation_ = -1;
    std::uint64_t projectionSerial_ = 0;
    std::uint64_t generation_ = 0;
    bool broken_ = false;
};

/// Owns the programs, each under a key, for as long as the engine runs.
class ShaderCache {
public:
    /// The key of the program that sprites use by default.
    static constexpr std::string_view kStandard = "ShaderPositionTextureColor";

    /// Like the standard one, but it leaves out the pixels whose alpha is not above the uniform `u_alphaThreshold`.
    static constexpr std::string_view kAlphaTest = "ShaderPositionTextureColorAlphaTest";

    /// Reads the shader file unless the key is taken. Null when the file is missing; a shader that does not compile is
    /// logged and draws like the standard one.
    ShaderProgram* load(std::string_view key, std::string_view fragmentPath);

    /// Null for an unknown key.
    ShaderProgram* find(std::string_view key);

    ShaderProgram& standard();
    ShaderProgram& alphaTest();

private:
    ShaderProgram& add(std::string_view key, std::string_view fragmentSource);

    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
    // Looked up in every draw call.
    ShaderProgram* standard_ = nullptr;
    ShaderProgram* alphaTest_ = nullptr;
};

ShaderCache& shaders();

}  // namespace engine
