#include "engine/input/Keyboard.h"

#include "engine/base/Service.h"

namespace engine {

void Keyboard::focus(TextReceiver& receiver, KeyboardKind kind) {
    if (hasFocus(receiver)) return;
    endEditing();
    receiver_ = &receiver;
    platform().showKeyboard(kind);
}

void Keyboard::release(TextReceiver& receiver) {
    if (!hasFocus(receiver)) return;
    receiver_ = nullptr;
    platform().hideKeyboard();
}

void Keyboard::type(std::string_view text) {
    if (receiver_) receiver_->insertText(text);
}

void Keyboard::press(Key key) {
    if (!receiver_) {
        if (key == Key::Back) dispatchBackKey();
    } else if (key == Key::Backspace) {
        receiver_->deleteBackward();
    } else {
        endEditing();
    }
}

void Keyboard::endEditing() {
    TextReceiver* receiver = receiver_;
    if (!receiver) return;
    release(*receiver);
    receiver->endEditing();
}

void Keyboard::dispatchBackKey() {
    // One press goes to those who wanted it when it came, so a dialog that closes cannot pass it on to its scene.
    const std::vector<Ref<Layer>> layers(backKeyLayers_.begin(), backKeyLayers_.end());
    for (const Ref<Layer>& layer : layers) {
        if (layer->hasEntered()) layer->keyBackClicked();
    }
}

Keyboard& keyboard() {
    return service<Keyboard>();
}

}  // namespace engine
