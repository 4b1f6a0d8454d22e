/*
 * Loads fragment shaders from files through the shader cache, gives them to sprites and judges
 * them by the drawn pixels, the log and the reports of missing files. A key leads to one program
 * for as long as it is taken, and a program's uniforms apply to the sprites that use it. A shader
 * that does not compile still gives a usable program, while a missing file gives null.
 */
#include "tests/support/GraphicsTest.h"

using namespace engine;
using namespace support;

namespace {

// Paints every covered pixel in the colour of a uniform, times the picture's alpha.
constexpr std::string_view kFlatShader = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 u_flat;
void main() {
    float alpha = v_color.a * texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(u_flat * alpha, alpha);
}
)";

class ShaderTest : public GraphicsTest {
protected:
    // The scene holds the sprite, so the plain pointer is good while the sprite stays in it.
    Sprite* addRedSprite(Point at) {
        Ref<Sprite> sprite = Sprite::createSolid({20, 20});
        sprite->setColor({255, 0, 0});
        return scene().addChild(sprite, at);
    }
};

TEST_F(ShaderTest, AProgramFromAFileDrawsWithItsUniforms) {
    folder.write("package/Shaders/flat.fsh", kFlatShader);
    ShaderProgram* flat = shaders().load("flat", "Shaders/flat.fsh");
    ASSERT_NE(flat, nullptr);
    // No file was written at this second path: the key alone decides, and the path is not needed
    // once the key is known.
    EXPECT_EQ(shaders().load("flat", "Shaders/elsewhere.fsh"), flat) << "the key is taken";
    EXPECT_EQ(shaders().find("flat"), flat);
    flat->setUniform("u_flat", {0, 1, 0});

    addRedSprite({20, 20})->setShaderProgram(flat);
    addRedSprite({60, 20});
    render();
    EXPECT_EQ(pixelAt({20, 20}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt({60, 20}), (Pixel{255, 0, 0, 255}));
    // The two sprites use different programs, so they cannot share a draw call.
    EXPECT_EQ(lastFrameStatistics().drawCalls, 2);

    // The sprite is left untouched; changing the program's uniform is enough for the next frame to
    // turn blue.
    flat->setUniform("u_flat", {0, 0, 1});
    render();
    EXPECT_EQ(pixelAt({20, 20}), (Pixel{0, 0, 255, 255}));

    // Wrong counts are refused, and the program carries on with what it had.
    flat->setUniform("u_flat", {});
    flat->setUniform("u_flat", {1, 1, 1, 1, 1});
    // One line for each refused call, the one with no values and the one with five.
    EXPECT_EQ(logLines.size(), 2u);
    loseContext();
    render();
    EXPECT_EQ(pixelAt({20, 20}), (Pixel{0, 0, 255, 255})) << "uniforms survive a lost context";
}

TEST_F(ShaderTest, AShaderThatDoesNotCompileIsLoggedOnceAndDrawsLikeTheStandardOne) {
    folder.write("package/Shaders/broken.fsh", "void main() { gl_FragColor = undefinedThing; }");
    ShaderProgram* broken = shaders().load("broken", "Shaders/broken.fsh");
    ASSERT_NE(broken, nullptr);
    addRedSprite({20, 20})->setShaderProgram(broken);
    render();
    // The second frame would add another line if the failure were logged each time the program is
    // drawn.
    render();
    EXPECT_EQ(pixelAt({20, 20}), (Pixel{255, 0, 0, 255}));
    // The size is asserted because the next line reads the first entry.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], testing::HasSubstr("broken"));
}

TEST_F(ShaderTest, AMissingShaderFileIsReportedAndGivesNull) {
    EXPECT_EQ(shaders().load("absent", "Shaders/absent.fsh"), nullptr);
    // A failed load does not take the key. Looking it up reports nothing either, as the single
    // entry in the missing list shows.
    EXPECT_EQ(shaders().find("absent"), nullptr);
    EXPECT_THAT(platform.missing, testing::ElementsAre("Shaders/absent.fsh"));
    EXPECT_EQ(shaders().find(ShaderCache::kStandard), &shaders().standard());
}

}  // namespace
