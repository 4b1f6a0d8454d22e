#pragma once

#include <climits>

#include "core/Prelude.h"

namespace morvo {

/// A picker that grows out of an emoticon button and shrinks back into it: a panel with a menu over it, closed by a
/// tap outside the panel. It is built once, hidden between uses; open and closed are told apart by its menu. Its
/// content goes into `getContainer()` between `buildFrame` and `finishFrame`.
class PickerDialog : public Layer {
public:
    /// Asked ahead of the table's own panels.
    static constexpr int kTouchPriority = INT_MIN + 2;
    /// The point that the dialog grows out of and shrinks into: the table's emoticon button.
    static constexpr Point kGrowPoint{35, 30};

    /// Grows out of the emoticon button.
    void show();
    void close() { closeDialog(); }
    /// Shrinks away and posts "NotifyFaceCloseDone"; nothing while it is already closing or closed.
    void closeDialog();
    void closeDone();
    bool isOpen() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The container at the grow point with the panel and the menu, which the dialog hands its touches to itself.
    void buildFrame();
    /// Keeps every child of the container where it stands on screen while the container scales about the grow point,
    /// hides the dialog and listens for the touches and for the notification that closes it.
    void finishFrame(const Notification<>& closeOn);

    Node& getContainer() const { return *container_; }
    Menu& getMenu() const { return *menu_; }

private:
    Ref<Node> container_;
    Ref<NineSlice> panel_;
    Ref<Menu> menu_;
    bool trackingMenu_ = false;
};

}  // namespace morvo
