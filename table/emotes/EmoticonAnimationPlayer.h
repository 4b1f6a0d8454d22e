#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

/// One emoticon playing over a seat: its animation, a dark square behind it and its sound. It counts its file with
/// `EmoticonManage` for as long as it lives, and goes when its section ends.
class EmoticonNode : public Creatable<EmoticonNode, Node> {
public:
    static constexpr std::string_view kPlaySection = "play";

    /// Null when the animation file cannot be loaded. An empty sound plays none.
    static Ref<EmoticonNode> createWithFileName(std::string_view file, std::string_view sound);
    bool init(std::string_view file, std::string_view sound);
    ~EmoticonNode() override;

    bool play();
    /// Its sound stops as soon as it leaves the table.
    void onExit() override;

    const std::string& getFileName() const { return file_; }
    AnimationPlayer* getAnimation() const { return animation_; }

private:
    std::string file_;
    Ref<AnimationPlayer> animation_;
    EffectId effectId_ = 0;
};

/// The emoticons that the server echoes to a table, one at a time over each seat; a new one replaces the old. Its
/// children are `EmoticonNode`s tagged with their seat: at the poker table its display position, over which they play.
class EmoticonAnimationPlayer : public Creatable<EmoticonAnimationPlayer, Layer> {
public:
    /// The animation file and the sound of an emoticon name for an emoticon key of either table; empty for any other
    /// key and for a name that is not one plain part of a file name.
    struct Files {
        std::string animation;
        std::string sound;
    };
    static Files filesFor(std::string_view name, SocketKey key);

    bool init();
    ~EmoticonAnimationPlayer() override;

    /// Plays the emoticon `name` of kind `key` (basic 122, VIP 123, special 124, store 128) over a seat, 0 to 8, in
    /// place of the one it still plays; nothing over a seat that has no place.
    void playFace(std::string_view name, int seat, SocketKey key);
    /// Removes the emoticons of every seat.
    void notifyChangeRoom();

protected:
    /// Where a seat's emoticons play; none while the seat has no place.
    virtual std::optional<Point> emoticonPlace(int seat) const;
};

}  // namespace morvo
