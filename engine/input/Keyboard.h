#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/Runtime.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Something that can be typed into. It must give up the focus before it is destroyed.
class TextReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;

    /// The focus has gone: by the enter key, the back key, or to another receiver.
    virtual void endEditing() = 0;

protected:
    ~TextReceiver() = default;
};

/// Hands typing to the receiver that has the focus, and the back key to the layers that want it.
class Keyboard {
public:
    /// Brings up the host's keyboard.
    void focus(TextReceiver& receiver, KeyboardKind kind);

    /// Puts the keyboard away if `receiver` has the focus, without calling it.
    void release(TextReceiver& receiver);

    bool hasFocus(const TextReceiver& receiver) const { return receiver_ == &receiver; }

    void addBackKeyLayer(Layer& layer) { backKeyLayers_.push_back(&layer); }
    void removeBackKeyLayer(Layer& layer) { std::erase(backKeyLayers_, &layer); }

    void type(std::string_view text);

    /// As on a phone, the back key first closes an open keyboard.
    void press(Key key);

private:
    void endEditing();
    void dispatchBackKey();

    TextReceiver* receiver_ = nullptr;
    std::vector<Layer*> backKeyLayers_;
};

Keyboard& keyboard();

}  // namespace engine
