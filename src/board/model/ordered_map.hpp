/*
 * Keeps entries in a vector of slots and uses a hash table only to find a key's slot, so the hash
 * order never shows in a walk. The shared base handles slots, lookup and removal; the map and the
 * set differ in what an entry holds and how it is written. Removal leaves a hole that walks skip
 * and a later key fills.
 */
#pragma once

// Collections that are walked in insertion order, where a new key takes the most recently freed place. The rules that
// walk the board (refills, gravity, hints) depend on this order, so one seed always gives the same round.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hexfold::board {

namespace detail {

// An index in `_indices` points at a filled slot, and an emptied slot waits in `_freed` until it
// is reused. After adding A, B, C and removing A, then B, a new D takes slot 1 and a new E slot 0,
// so the walk gives E, D, C.
template <class Key, class Entry>
class OrderedSlots {
  using Slots = std::vector<std::optional<Entry>>;

 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    Iterator() = default;
    // Skipping at once lets begin() land on the first filled slot, or equal end() when there is
    // none.
    Iterator(const Slots& slots, std::size_t index) : _slots(&slots), _index(index) { SkipFreed(); }

    reference operator*() const { return *(*_slots)[_index]; }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      ++_index;
      SkipFreed();
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
    bool operator==(const Iterator&) const = default;

   private:
    void SkipFreed() {
      while (_index < _slots->size() && !(*_slots)[_index]) ++_index;
    }

    const Slots* _slots = nullptr;
    std::size_t _index = 0;
  };

  Iterator begin() const { return {_slots, 0}; }
  // The end is the slot count at the time of the call, so nothing should be added or cleared
  // during a walk.
  Iterator end() const { return {_slots, _slots.size()}; }

  int Count() const { return static_cast<int>(_indices.size()); }
  bool IsEmpty() const { return _indices.empty(); }
  bool Contains(const Key& key) const { return _indices.contains(key); }

  // Returns whether the key was there.
  bool Remove(const Key& key) {
    const auto found = _indices.find(key);
    if (found == _indices.end()) return false;
    // The slot number is saved before the erase makes `found` invalid. The key is not used after
    // the lookup, so it may be a reference into the entry being removed.
    _freed.push_back(found->second);
    _indices.erase(found);
    _slots[_freed.back()].reset();
    return true;
  }

  void Clear() {
    _slots.clear();
    _freed.clear();
    _indices.clear();
  }

 protected:
  std::optional<Entry>& SlotOf(const Key& key) {
    // A known key keeps its index. A new one is given the last freed slot, or the one about to be
    // appended, and the next two lines make the vector and the free list agree with that. The slot
    // returned for a new key is still empty and must be filled at once, because the index already
    // lists it.
    const auto [index, isNew] = _indices.try_emplace(key, _freed.empty() ? _slots.size() : _freed.back());
    if (isNew && _freed.empty()) return _slots.emplace_back();
    if (isNew) _freed.pop_back();
    return _slots[index->second];
  }

  const Entry* FindEntry(const Key& key) const {
    const auto found = _indices.find(key);
    return found != _indices.end() ? &*_slots[found->second] : nullptr;
  }

 private:
  Slots _slots;
  std::vector<std::size_t> _freed;
  std::unordered_map<Key, std::size_t> _indices;
};

}  // namespace detail

template <class Key, class Value>
class OrderedMap : public detail::OrderedSlots<Key, std::pair<Key, Value>> {
 public:
  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // A key that is already there keeps its place.
  void Set(Key key, Value value) { this->SlotOf(key).emplace(key, std::move(value)); }

  // Valid until the map changes.
  const Value* Find(const Key& key) const {
    const auto* entry = this->FindEntry(key);
    return entry != nullptr ? &entry->second : nullptr;
  }
  Value GetOr(const Key& key, Value otherwise = {}) const {
    const Value* value = Find(key);
    return value != nullptr ? *value : otherwise;
  }

  // The list is a copy, so a caller may change the map while walking it.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
};

// The key itself is the entry. Add swaps it into its slot, and finding the slot empty before means
// that the key is new.
template <class Key>
class OrderedSet : public detail::OrderedSlots<Key, Key> {
 public:
  OrderedSet() = default;
  OrderedSet(std::initializer_list<Key> keys) {
    for (const Key& key : keys) Add(key);
  }

  // Returns whether the key is new.
  bool Add(Key key) { return !std::exchange(this->SlotOf(key), key).has_value(); }

  std::vector<Key> ToList() const { return {this->begin(), this->end()}; }
};

}  // namespace hexfold::board
