/*
 * Builds device programs from one shared vertex shader and a fragment shader each, and hands them
 * out by key. Creating a program touches no device; the first `use()` in a context compiles and
 * links it, and `use()` does so again when the context generation has changed. Uniform values and
 * the last projection serial are remembered in the program object, and `use()` sends only what has
 * changed since. A fresh build marks every uniform as unsent, so the values survive a lost
 * context. `ShaderCache` owns the programs and makes its two built-in ones when they are first
 * asked for.
 */
#include "engine/graphics/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Gl.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// Must not exceed the size of `Uniform::values`, which `setUniform` fills without a further check,
// nor the four floats that `sendUniforms` can pass on.
constexpr std::size_t kMaxUniformFloats = 4;

// `u_projection` carries the scale in xy and the offset in zw: with scaleX 0.0025 and offsetX -1,
// x = 400 lands at 0, the middle of clip space.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr std::string_view kStandardFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// The test comes after tinting, so a faded node loses pixels too. An alpha equal to the threshold
// is discarded: at threshold 0, fully transparent pixels go.
constexpr std::string_view kAlphaTestFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

// GLSL ES asks every fragment shader for a default float precision; our shader files may leave it out.
constexpr std::string_view kDefaultPrecision = "precision mediump float;\n";

// Fixed slots, the same in each program, so that one vertex layout serves them all.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing NUL and is 0 when there is no log; at least one byte
    // keeps the buffer usable.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    // The view needs its explicit length, as a NUL would end a plain literal. If nothing but
    // newlines and NULs is found, the search gives npos, and npos + 1 wraps to 0, which empties
    // the log.
    log.resize(log.find_last_not_of(std::string_view("\n\0", 2)) + 1);
    std::ranges::replace(log, '\n', ' ');
    return log;
}

// Returns 0 on failure, with the shader deleted and the log in `problem`; on success `problem` is
// left alone and the caller owns the shader.
GLuint compile(GLenum kind, const std::string& source, std::string& problem) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    problem = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// A source that states a precision is kept as it is; otherwise the default goes in front, because
// it has to precede the first float declaration.
ShaderProgram::ShaderProgram(std::string_view key, std::string_view fragmentSource)
    : key_(key),
      fragmentSource_(fragmentSource.find("precision ") == std::string_view::npos
                          ? std::string(kDefaultPrecision) + std::string(fragmentSource)
                          : std::string(fragmentSource)) {}

ShaderProgram::~ShaderProgram() {
    // After a lost context the old number may name another program in the new one, so it is
    // deleted only in the context that made it.
    if (deviceName_ && generation_ == gl::generation()) glDeleteProgram(deviceName_);
}

void ShaderProgram::setUniform(std::string_view name, std::initializer_list<float> values) {
    if (values.size() == 0 || values.size() > kMaxUniformFloats) {
        logWarning("the uniform {} of the shader {} takes 1 to 4 numbers, not {}", name, key_, values.size());
        return;
    }
    auto uniform = std::ranges::find(uniforms_, name, &Uniform::name);
    if (uniform == uniforms_.end()) {
        uniform = uniforms_.insert(uniforms_.end(), Uniform{.name = std::string(name)});
        // `build()` looks up only the uniforms known by then, so one that is first set later needs
        // its location now. Without a current device program, the next build finds it.
        if (deviceName_ && generation_ == gl::generation()) {
            uniform->location = glGetUniformLocation(deviceName_, uniform->name.c_str());
        }
    }
    // A shorter call leaves older numbers behind in the array; `count` keeps them from being sent.
    std::ranges::copy(values, uniform->values.begin());
    uniform->count = static_cast<int>(values.size());
    uniform->changed = true;
}

bool ShaderProgram::use(const Projection& projection) {
    if (generation_ != gl::generation()) {
        generation_ = gl::generation();
        deviceName_ = 0;
        // The failure is remembered, so a bad shader is not compiled again at each draw; a new
        // context gives it another try.
        broken_ = !build();
    }
    if (broken_) return false;

    // Must come before the uniform calls, which act on the current program.
    glUseProgram(deviceName_);
    // Uniforms belong to a program, not to the context, so each program tracks which projection it
    // has received.
    if (projectionSerial_ != projection.serial) {
        projectionSerial_ = projection.serial;
        glUniform4f(projectionLocation_, projection.scaleX, projection.scaleY, projection.offsetX, projection.offsetY);
    }
    sendUniforms();
    return true;
}

bool ShaderProgram::build() {
    std::string problem;
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, problem);
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource_, problem) : 0;
    // Covers both failures, since the fragment shader is not tried without a vertex shader.
    // `problem` then holds the log of the one that failed.
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        logWarning("the shader {} does not compile, so it draws like the standard one: {}", key_, problem);
        return false;
    }

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    // Attached shaders live on until the program goes, so their names can be given up whether or
    // not linking worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logWarning("the shader {} does not link, so it draws like the standard one: {}", key_, infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }

    deviceName_ = program;
    glUseProgram(program);
    // The sampler reads texture unit 0.
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
    // 0 stands for no projection sent yet, so the serials passed to `use()` have to differ from 0.
    projectionSerial_ = 0;
    for (Uniform& uniform : uniforms_) {
        uniform.location = glGetUniformLocation(program, uniform.name.c_str());
        uniform.changed = true;
    }
    return true;
}

void ShaderProgram::sendUniforms() {
    for (Uniform& uniform : uniforms_) {
        // A location of -1 means that the program has no such active uniform; its flag is cleared
        // all the same, and the value waits for another build.
        if (!std::exchange(uniform.changed, false) || uniform.location < 0) continue;
        const float* v = uniform.values.data();
        switch (uniform.count) {
        case 1: glUniform1f(uniform.location, v[0]); break;
        case 2: glUniform2f(uniform.location, v[0], v[1]); break;
        case 3: glUniform3f(uniform.location, v[0], v[1], v[2]); break;
        default: glUniform4f(uniform.location, v[0], v[1], v[2], v[3]); break;
        }
    }
}

ShaderProgram* ShaderCache::load(std::string_view key, std::string_view fragmentPath) {
    // A taken key wins, whatever the path. A failed read stores nothing, so a later call tries the
    // file again.
    if (ShaderProgram* known = find(key)) return known;
    const std::optional<std::string> source = readWantedText(fragmentPath);
    return source ? &add(key, *source) : nullptr;
}

ShaderProgram* ShaderCache::find(std::string_view key) {
    // The built-in keys are answered first and created on demand, so they are never null and
    // `load` cannot replace them.
    if (key == kStandard) return &standard();
    if (key == kAlphaTest) return &alphaTest();
    const auto found = programs_.find(std::string(key));
    return found != programs_.end() ? found->second.get() : nullptr;
}

ShaderProgram& ShaderCache::standard() {
    // The plain pointer stays valid when the map grows, since the map holds the program through a
    // `unique_ptr`.
    if (!standard_) standard_ = &add(kStandard, kStandardFragment);
    return *standard_;
}

ShaderProgram& ShaderCache::alphaTest() {
    if (!alphaTest_) alphaTest_ = &add(kAlphaTest, kAlphaTestFragment);
    return *alphaTest_;
}

// Callers make sure that the key is free: replacing a program would leave pointers handed out
// earlier dangling.
ShaderProgram& ShaderCache::add(std::string_view key, std::string_view fragmentSource) {
    auto& slot = programs_[std::string(key)];
    slot = std::make_unique<ShaderProgram>(key, fragmentSource);
    return *slot;
}

ShaderCache& shaders() {
    return service<ShaderCache>();
}

}  // namespace engine
