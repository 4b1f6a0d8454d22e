/*
 * Feeds property lists as text to the particle settings parser and checks both things it gives
 * back: the settings, or nothing together with a message on what is wrong. One full list covers
 * the values and the defaults, and a table of damaged ones covers the refusals.
 */
#include <gmock/gmock.h>

#include "engine/nodes/ParticleEmitterSettings.h"

using namespace engine;

namespace {

// Wraps keys and values in a complete list, so a test spells out only the pairs it is about. The
// pairs go in as an argument, so braces within them would not be read as format fields.
std::string plist(std::string_view pairs) {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>{}</dict></plist>)",
                       pairs);
}

TEST(ParticleEmitterSettings, ReadsEveryKeyAndTakesAMissingOneAsZero) {
    std::string problem;
    // The last key is one the parser does not know, and it must be passed over without an error.
    // gravityX and endSize are left out on purpose and have to come back as 0.
    const std::optional<ParticleEmitterSettings> settings = parseParticleEmitterSettings(
        plist(
            "<key>texture</key><string>star.png</string><key>additive</key><true/>"
            "<key>maxParticles</key><real>40</real><key>duration</key><real>-1</real>"
            "<key>life</key><real>2</real><key>lifeVariance</key><real>0.5</real>"
            "<key>angle</key><real>90</real><key>speed</key><real>30</real><key>gravityY</key><real>-10</real>"
            "<key>startSize</key><real>8</real><key>endSpin</key><real>180</real>"
            "<key>startRed</key><real>1</real><key>startAlpha</key><real>0.5</real><key>endGreen</key><real>0.25</real>"
            "<key>somethingNew</key><real>3</real>"),
        problem);
    // Stops the test here on a refusal, since every line below reads through the optional.
    ASSERT_TRUE(settings) << problem;
    EXPECT_EQ(settings->texture, "star.png");
    EXPECT_TRUE(settings->additive);
    EXPECT_EQ(settings->maxParticles, 40);
    EXPECT_EQ(settings->duration, -1);
    EXPECT_EQ(settings->life.base, 2);
    // Halves and quarters are exact in binary, so these values can be compared without a
    // tolerance.
    EXPECT_EQ(settings->life.variance, 0.5f);
    EXPECT_EQ(settings->angle.base, 90);
    EXPECT_EQ(settings->gravityY, -10);
    EXPECT_EQ(settings->gravityX, 0);
    EXPECT_EQ(settings->startSize.base, 8);
    EXPECT_EQ(settings->endSize.base, 0);
    EXPECT_EQ(settings->endSpin.base, 180);
    EXPECT_EQ(settings->startColor.red, 1);
    EXPECT_EQ(settings->startColor.alpha, 0.5f);
    EXPECT_EQ(settings->endColor.green, 0.25f);
    // 40 particles that live 2 seconds each make 20 births a second; the variance of the life does
    // not enter into it.
    EXPECT_EQ(settings->birthRate(), 20);
}

TEST(ParticleEmitterSettings, RefusesADamagedList) {
    constexpr std::string_view kTexture = "<key>texture</key><string>star.png</string>";
    struct Case {
        std::string xml;
        std::string_view problem;
    };
    // The cases go from the outside in: text that is no XML, a root that is no dictionary, a
    // required value missing, a number out of range, and a value of the wrong type. The type
    // counts even if the text would do: a life given as the string 1 is refused. Complaints about
    // a value name its key.
    const Case cases[] = {
        {"<plist><dict>", "not XML"},
        {"just text", "not XML"},
        {"<plist><array/></plist>", "dictionary"},
        {plist("<key>maxParticles</key><real>10</real>"), "no texture"},
        {plist(std::string(kTexture)), "maxParticles is 0"},
        {plist(std::string(kTexture) + "<key>maxParticles</key><real>1e9</real>"), "maxParticles"},
        {plist(std::string(kTexture) + "<key>maxParticles</key><real>ten</real>"), "\"maxParticles\""},
        {plist(std::string(kTexture) + "<key>maxParticles</key><real>10</real><key>life</key><string>1</string>"),
         "\"life\""},
        {plist("<key>texture</key><real>1</real><key>maxParticles</key><real>10</real>"), "\"texture\""},
    };
    for (const Case& test : cases) {
        // A new string for each case, so a message left from the one before cannot pass for this
        // one.
        std::string problem;
        EXPECT_FALSE(parseParticleEmitterSettings(test.xml, problem)) << test.xml;
        EXPECT_THAT(problem, testing::HasSubstr(test.problem)) << test.xml;
    }
}

}  // namespace
