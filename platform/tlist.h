// TList: a list of object references walked in insertion order. The element
// being visited (or any other) may be removed during a walk; removed entries
// are skipped and unlinked once no walk is running. Objects added during a
// walk are visited by it.
#pragma once

#include <algorithm>
#include <list>
#include <memory>

template <class T>
class TList {
 public:
  using Ref = std::shared_ptr<T>;

  void AddLast(const Ref& object) {
    if (object) entries_.push_back(object);
  }
  // Removes the first entry holding this object; true when found.
  bool Remove(const Ref& object) {
    for (auto& e : entries_)
      if (e && e == object) {
        e.reset();
        Compact();
        return true;
      }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) e.reset();
    Compact();
  }
  bool IsEmpty() const { return Count() == 0; }
  int Count() const {
    return int(std::count_if(entries_.begin(), entries_.end(), [](const Ref& e) { return bool(e); }));
  }
  Ref First() const {
    for (auto& e : entries_)
      if (e) return e;
    return nullptr;
  }
  bool Contains(const Ref& object) const {
    return std::find(entries_.begin(), entries_.end(), object) != entries_.end() && object;
  }

  // Calls fn(ref) for each element in order. fn may add or remove elements.
  template <class Fn>
  void ForEach(Fn fn) {
    ++walking_;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!*it) continue;
      Ref keep = *it;  // the object lives through its own step even if removed
      fn(keep);
    }
    --walking_;
    Compact();
  }

 private:
  void Compact() {
    if (walking_ == 0) entries_.remove_if([](const Ref& e) { return !e; });
  }
  std::list<Ref> entries_;
  int walking_ = 0;
};

template <class T>
std::shared_ptr<TList<T>> CreateList() {
  return std::make_shared<TList<T>>();
}
template <class T>
void ListAddLast(const std::shared_ptr<TList<T>>& list, const std::shared_ptr<T>& object) {
  if (list) list->AddLast(object);
}
template <class T>
void ListRemove(const std::shared_ptr<TList<T>>& list, const std::shared_ptr<T>& object) {
  if (list) list->Remove(object);
}
template <class T>
void ClearList(const std::shared_ptr<TList<T>>& list) {
  if (list) list->Clear();
}
template <class T>
bool ListIsEmpty(const std::shared_ptr<TList<T>>& list) {
  return !list || list->IsEmpty();
}
