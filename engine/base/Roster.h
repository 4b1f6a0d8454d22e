#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// An ordered list of pointers that may change while it is being walked, also by a walk inside a walk: an entry removed
/// meanwhile is skipped, and one added meanwhile waits for the next walk.
template <class Pointer>
class Roster {
public:
    void add(Pointer entry) { entries_.push_back(std::move(entry)); }

    template <class Test>
    void removeIf(Test test) {
        ++walks_;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i] || !test(entries_[i])) continue;
            hasGaps_ = true;
            // Letting go may run a destructor that comes back here, so the slot is emptied first.
            [[maybe_unused]] const Pointer removed = std::exchange(entries_[i], nullptr);
        }
        endWalk();
    }

    template <class T>
    void remove(const T* entry) {
        removeIf([entry](const Pointer& other) { return &*other == entry; });
    }

    template <class Test>
    Pointer find(Test test) const {
        for (const Pointer& entry : entries_) {
            if (entry && test(entry)) return entry;
        }
        return nullptr;
    }

    template <class Visit>
    void forEach(Visit visit) {
        ++walks_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (const Pointer entry = entries_[i]) visit(entry);
        }
        endWalk();
    }

    bool isEmpty() const {
        return std::ranges::none_of(entries_, [](const Pointer& entry) { return static_cast<bool>(entry); });
    }

private:
    void endWalk() {
        if (--walks_ == 0 && std::exchange(hasGaps_, false)) {
            std::erase_if(entries_, [](const Pointer& entry) { return !entry; });
        }
    }

    std::vector<Pointer> entries_;
    int walks_ = 0;
    bool hasGaps_ = false;
};

}  // namespace engine
