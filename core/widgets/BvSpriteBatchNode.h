#pragma once

#include "core/Prelude.h"

namespace morvo {

/// A batch of one sheet's sprites that a parent can fade as a whole, and that fades its sprites. Tinting passes
/// through only once its colour cascade is switched on.
class BvSpriteBatchNode : public SpriteBatchNode {
public:
    BvSpriteBatchNode();
    static Ref<BvSpriteBatchNode> create(std::string_view textureFile);
};

/// A node that carries a colour and hands it down, sized like a first node, with a first and a second node centred on
/// it: a picture with a label or badge over it.
class TmNode : public Node {
public:
    /// Either node may be null; without a first node the size is zero and the second stands at the origin.
    static Ref<TmNode> createWithTwoNode(const Ref<Node>& first, const Ref<Node>& second);
    bool initWithTwoNode(const Ref<Node>& first, const Ref<Node>& second);
};

/// The title banner across the top of a pushed page.
class TitleBackgroundNode : public Node {
public:
    /// An empty title shows the banner alone.
    static Ref<TitleBackgroundNode> create(std::string_view title = {});
    bool init(std::string_view title);
};

}  // namespace morvo
