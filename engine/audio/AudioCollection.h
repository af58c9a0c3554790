#pragma once
// The owned collections of the audio components (audio paths, sounds, modules, songs): items
// made by the collection, each knowing the component it belongs to, addressed by index.

#include "engine/core/VantaErrors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

template <class Item, class Owner> class TAudioCollection {
public:
    TAudioCollection(const TAudioCollection&) = delete;
    TAudioCollection& operator=(const TAudioCollection&) = delete;

    Item* Add() {
        items_.push_back(std::make_unique<Item>(owner_));
        return items_.back().get();
    }
    Item* Items(int32_t index) const {
        if (index < 0 || index >= Count()) throw EListError(index);
        return items_[static_cast<size_t>(index)].get();
    }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

    // The item leaves the list first and is destroyed after, so the list is whole while it
    // tidies up.
    void Delete(int32_t index) {
        Items(index); // out of range throws
        std::unique_ptr<Item> leaving = std::move(items_[static_cast<size_t>(index)]);
        items_.erase(items_.begin() + index);
    }
    void Clear() {
        while (Count() > 0)
            Delete(Count() - 1);
    }
    // Replaces the items with copies of the source's published properties.
    void Assign(const TAudioCollection& source) {
        if (&source == this) return;
        Clear();
        for (const auto& item : source.items_)
            Add()->Assign(*item);
    }
    template <class Visit> void ForEach(Visit visit) const {
        for (const auto& item : items_)
            visit(*item);
    }
    Owner& GetOwner() const { return owner_; }

protected:
    explicit TAudioCollection(Owner& owner) : owner_(owner) {}
    ~TAudioCollection() { Clear(); }

    // For collections that only a given component may own.
    static Owner& Required(Owner* owner, const std::string& message) {
        if (!owner) throw EVantaError(message);
        return *owner;
    }

private:
    Owner& owner_;
    std::vector<std::unique_ptr<Item>> items_;
};

} // namespace tw
