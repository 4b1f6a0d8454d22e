#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

/// A fragment shader on the engine's vertex shader (attributes: 0 position, 1 colour, 2 texture coordinate).
/// It reads `v_color`, `v_texCoord` and `u_texture`, and writes a premultiplied colour.
class ShaderProgram {
public:
    /// One to four floats; they hold for everything drawn with this program.
    void setUniform(std::string_view name, std::initializer_list<float> values);
};

/// Owns the programs, each under a key, for as long as the engine runs.
class ShaderCache {
public:
    /// The key of the program that sprites use by default.
    static constexpr std::string_view kStandard = "ShaderPositionTextureColor";

    /// Reads the shader file unless the key is taken. Null when the file is missing; a shader that does not compile is
    /// logged and draws like the standard one.
    ShaderProgram* load(std::string_view key, std::string_view fragmentPath);

    ShaderProgram* find(std::string_view key);
};

ShaderCache& shaders();

}  // namespace engine
