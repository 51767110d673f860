#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace hexfold::board {

// A min-heap in which an equal priority never moves an entry. Which of several equally short paths a cell walks follows
// from that, and the standard heap breaks such ties differently from one library to the next.
template <class T>
class SimplePriorityQueue {
 public:
  std::size_t Count() const { return _heap.size(); }

  void Enqueue(T item, int priority) {
    _heap.push_back({std::move(item), priority});
    for (std::size_t i = _heap.size() - 1; i > 0 && Precedes(i, (i - 1) / 2); i = (i - 1) / 2) {
      std::swap(_heap[i], _heap[(i - 1) / 2]);
    }
  }

  // The queue must not be empty.
  T Dequeue() {
    std::swap(_heap.at(0), _heap.back());
    T top = std::move(_heap.back().Item);
    _heap.pop_back();
    for (std::size_t i = 0;;) {
      std::size_t smallest = i;
      for (const std::size_t child : {2 * i + 1, 2 * i + 2}) {
        if (child < _heap.size() && Precedes(child, smallest)) smallest = child;
      }
      if (smallest == i) return top;
      std::swap(_heap[i], _heap[smallest]);
      i = smallest;
    }
  }

 private:
  struct Entry {
    T Item;
    int Priority;
  };

  bool Precedes(std::size_t a, std::size_t b) const { return _heap[a].Priority < _heap[b].Priority; }

  std::vector<Entry> _heap;
};

}  // namespace hexfold::board
