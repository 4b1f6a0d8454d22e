#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The player has chosen an item to throw: the text is its serial.
inline constexpr Notification<Text> OpenAimLayer{"NotifyOpenAimLayer"};
/// A target was tapped: the text is its server seat, or "-1" for the top centre of the table.
inline constexpr Notification<Text> SendMotion{"NotifySendMotion"};

/// One target of the item chooser: a pulsing red ring over a seat, or over the top centre of the table, with a finger
/// that points at it.
class AimNode : public Creatable<AimNode, Layer> {
public:
    /// The top centre of the table.
    static constexpr int kTableTop = -1;
    static constexpr int kMenuPriority = -132;

    /// Null when no table exists. `position` is the chair of a seat (the display position on ring tables), or
    /// `kTableTop`.
    static Ref<AimNode> createWithPosition(int position);
    bool init(int position);

    /// Pulses and shows the marker, or stops it and hides it.
    void enableNodeAnimation(bool enabled);
    /// Posts the throw at this target.
    void aimMenuClick() const;

    int getPosition() const { return position_; }
    /// The seat as the server numbers it, "-1" for the top centre.
    std::string targetText() const;
    MenuItem* getMarker() const { return marker_; }
    Sprite* getFinger() const { return finger_; }

private:
    int position_ = kTableTop;
    Point point_;
    Ref<MenuItem> marker_;
    Ref<Sprite> finger_;
};

/// The target chooser of a thrown item: it marks the top centre of the table and every other player, and a tap on a
/// mark sends the throw. A touch anywhere else closes it and goes on to the table.
class AimLayer : public Creatable<AimLayer, Layer> {
public:
    static constexpr int kTouchPriority = -131;
    /// The tag of the marker of a position: position + this.
    static constexpr int kMarkerTag = 56678;

    /// Null while none exists.
    static AimLayer* aimLayer();

    bool init();
    ~AimLayer() override;

    void notifyOpenAimLayer(std::string_view serial);
    void notifySendMotion(std::string_view target);
    void showAimLayer(bool shown);

    const std::string& getSerial() const { return serial_; }
    /// The marker of a chair, or of `AimNode::kTableTop`.
    AimNode* markerAt(int position) const;

    bool onTouchBegan(const Touch& touch) override;

private:
    std::string serial_;
};

}  // namespace morvo
