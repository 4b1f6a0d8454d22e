#pragma once

namespace morvo {

/// What a scene's page stack is asked to do: pop, or open a page that the scene knows how to build.
enum class PushLayer {
    Pop = 0,
    Achievements = 1,
    Events = 2,
    Purchase = 3,
    ProfileShop = 4,
    Settings = 7,
    PopTwo = 10,
    Tournaments = 25,
    VegasLobby = 26,
    BlackJack = 27,
    Register = 50,
    RegisterConvert = 51,
    RegisterLicence = 52,
    Verify = 53,
    VerifyCode = 54,
};

}  // namespace morvo
