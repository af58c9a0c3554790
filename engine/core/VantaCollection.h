#pragma once
// An owned, indexed list of items, each of which knows its own position: the shape of the
// engine's animation and frame collections. Asking for a position outside 0 .. Count-1 raises
// the collection index error.

#include "engine/core/VantaErrors.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tw {

template <class Item> class TVantaCollection;

class TVantaCollectionItem {
public:
    virtual ~TVantaCollectionItem() = default;
    // Position in the owning collection.
    int32_t Index() const { return index_; }

private:
    template <class Item> friend class TVantaCollection;
    int32_t index_ = -1;
};

template <class Item> class TVantaCollection {
public:
    TVantaCollection() = default;
    TVantaCollection(const TVantaCollection&) = delete;
    TVantaCollection& operator=(const TVantaCollection&) = delete;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

    Item* Items(int32_t index) const {
        if (index < 0 || index >= Count()) throw EListError(index);
        return items_[static_cast<size_t>(index)].get();
    }

    // Appends a new item built from the arguments and returns it.
    template <class... Args> Item* Add(Args&&... args) {
        auto item = std::make_unique<Item>(std::forward<Args>(args)...);
        item->index_ = Count();
        items_.push_back(std::move(item));
        return items_.back().get();
    }

    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<Item>> items_;
};

} // namespace tw
