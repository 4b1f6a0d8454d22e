#pragma once

#include <optional>

#include "core/Prelude.h"

namespace morvo {

class SettingGameLayer;

/// One game option: its name, and a switch, a button or nothing.
class SettingGameNode : public Node {
public:
    enum SettingGameFlag { kMusic, kEffects, kVoice, kNotify, kVibrate, kDealer, kVersion, kFlagCount };

    static Ref<SettingGameNode> create(SettingGameFlag flag, SettingGameLayer& owner);
    bool init(SettingGameFlag flag, SettingGameLayer& owner);

    /// The control: flips and stores a switch, or opens the dealers.
    void controlSettingClick();

    SettingGameFlag getFlag() const { return flag_; }
    bool isOn() const { return on_; }
    MenuButton* getControl() const { return control_; }

    /// The stored switch of an option, if it has one.
    static const Setting<bool>* storedSwitch(SettingGameFlag flag);

private:
    void showSwitch();

    SettingGameFlag flag_ = kMusic;
    Weak<SettingGameLayer> owner_;
    Ref<MenuButton> control_;
    bool on_ = true;
};

/// The game options tab: the sound and notice switches two to a row, the dealer button and the game's version.
class SettingGameLayer : public Layer {
public:
    static Ref<SettingGameLayer> create();
    bool init();

    /// The option of that flag, when it is shown.
    SettingGameNode* getOption(SettingGameNode::SettingGameFlag flag) const;

private:
    std::vector<Ref<SettingGameNode>> options_;
};

}  // namespace morvo
