#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

namespace {

struct Item {
  int id;
};
using ItemRef = std::shared_ptr<Item>;

std::vector<int> Ids(TList<Item>& list) {
  std::vector<int> ids;
  list.ForEach([&](const ItemRef& i) { ids.push_back(i->id); });
  return ids;
}

TEST(TList, KeepsInsertionOrderAndCounts) {
  auto list = CreateList<Item>();
  EXPECT_TRUE(ListIsEmpty(list));
  for (int i = 1; i <= 4; ++i) ListAddLast(list, std::make_shared<Item>(Item{i}));
  ListAddLast(list, ItemRef());  // a null reference is not stored
  EXPECT_EQ(list->Count(), 4);
  EXPECT_EQ(Ids(*list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(list->First()->id, 1);
  ClearList(list);
  EXPECT_TRUE(ListIsEmpty(list));
  EXPECT_TRUE(ListIsEmpty(std::shared_ptr<TList<Item>>()));
}

TEST(TList, RemovingDuringAWalkIsSafe) {
  TList<Item> list;
  std::vector<ItemRef> items;
  for (int i = 1; i <= 5; ++i) {
    items.push_back(std::make_shared<Item>(Item{i}));
    list.AddLast(items.back());
  }
  // Remove the visited element, a later one and an earlier one; the visited
  // element finishes its step, the later one is not visited.
  std::vector<int> seen;
  list.ForEach([&](const ItemRef& i) {
    seen.push_back(i->id);
    if (i->id == 2) {
      EXPECT_TRUE(list.Remove(i));
      EXPECT_EQ(i->id, 2);  // still alive for the rest of its step
      list.Remove(items[3]);
      list.Remove(items[0]);
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(Ids(list), (std::vector<int>{3, 5}));
  EXPECT_FALSE(list.Remove(items[1]));  // already gone
  EXPECT_EQ(list.Count(), 2);
}

TEST(TList, AdditionsDuringAWalkAreVisited) {
  TList<Item> list;
  list.AddLast(std::make_shared<Item>(Item{1}));
  std::vector<int> seen;
  list.ForEach([&](const ItemRef& i) {
    seen.push_back(i->id);
    if (i->id < 3) list.AddLast(std::make_shared<Item>(Item{i->id + 1}));
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  // Clearing from inside a walk ends the walk cleanly.
  int visits = 0;
  list.ForEach([&](const ItemRef&) {
    ++visits;
    list.Clear();
  });
  EXPECT_EQ(visits, 1);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(Rnd, StaysInsideItsBoundsInEitherOrder) {
  SeedRnd(1234);
  struct Bounds {
    double a, b;
  } cases[] = {{0, 1}, {1, 0}, {-5, 5}, {5, -5}, {10, 10.0000001}, {-1e9, 1e9}};
  for (const auto& c : cases) {
    const double lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    double seenLow = hi, seenHigh = lo;
    for (int i = 0; i < 20000; ++i) {
      const double v = Rnd(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LT(v, hi);
      seenLow = std::min(seenLow, v);
      seenHigh = std::max(seenHigh, v);
    }
    // Spread over the whole range, not stuck in a corner.
    EXPECT_LT(seenLow, lo + (hi - lo) * 0.01);
    EXPECT_GT(seenHigh, hi - (hi - lo) * 0.01);
  }
  EXPECT_EQ(Rnd(3, 3), 3.0);
  const double unit = Rnd();
  EXPECT_GE(unit, 0.0);
  EXPECT_LT(unit, 1.0);
}

TEST(Rnd, SameSeedSameSequence) {
  auto draw = [](int seed) {
    SeedRnd(seed);
    std::vector<double> v;
    for (int i = 0; i < 50; ++i) v.push_back(Rnd(0, 100));
    return v;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
  EXPECT_EQ(draw(0), draw(0));
}

}  // namespace
