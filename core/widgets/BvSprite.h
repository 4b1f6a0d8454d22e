#pragma once

#include "core/Prelude.h"
#include "core/widgets/Tinting.h"

namespace morvo {

/// A picture (a button face, a tag, a badge) with one centred child, a picture or any node such as a label, whose
/// colour and opacity follow the picture's: a face greyed out for a disabled button greys its label too.
class BvSprite : public TintsChildren<Sprite> {
public:
    /// Without a child frame name there is no child. The child stands `offset` from the centre.
    static Ref<BvSprite> createWithSpriteFrameName(std::string_view frameName, std::string_view childFrameName,
                                                   Point offset, Color color, Opacity opacity);
    static Ref<BvSprite> createWithSpriteFrameName(std::string_view frameName, std::string_view childFrameName = {},
                                                   Point offset = {});

    /// Any node as the child, given the colour and opacity when it carries them.
    static Ref<BvSprite> createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node, Point offset,
                                                       Color color, Opacity opacity);
    /// The node keeps its own look.
    static Ref<BvSprite> createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node,
                                                       Point offset = {});

    /// Shows a frame in the child picture, which is made at the centre when there is none yet.
    void setBvSpriteDisplayFrame(std::string_view frameName, float scale);

    /// The child made from a frame name; null otherwise.
    Sprite* getChildSprite() const { return childSprite_; }

private:
    Weak<Sprite> childSprite_;
};

/// The same on a nine-slice of a given size: the usual frame of dialogs, panels and buttons.
class BvScale9Sprite : public TintsChildren<NineSlice> {
public:
    static Ref<BvScale9Sprite> createWithSpriteFrameName(std::string_view frameName, std::string_view childFrameName,
                                                         Point offset, Color color, Opacity opacity, Size size);
    static Ref<BvScale9Sprite> createWithSpriteFrameName(std::string_view frameName, std::string_view childFrameName,
                                                         Point offset, Size size);
    static Ref<BvScale9Sprite> createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node,
                                                             Point offset, Color color, Opacity opacity, Size size);
    /// The common dialog and button frame: the node keeps its own look.
    static Ref<BvScale9Sprite> createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node,
                                                             Point offset, Size size);
};

}  // namespace morvo
