#pragma once

#include <vector>

#include "bom/orderlist.h"

// Two order lists compared article by article: what the second adds to the first and what it
// removes, with the difference of the list price.
namespace bom {

struct OrderChange {
  OrderRow article;  // its numbers, description and unit price; the quantity is that of after
  qint64 before = 0;
  qint64 after = 0;

  qint64 change() const { return after - before; }
  qint64 added() const { return change() > 0 ? change() : 0; }
  qint64 removed() const { return change() < 0 ? -change() : 0; }
  Amount priceChange() const { return article.unitPrice * change(); }
  bool operator==(const OrderChange&) const = default;
};

struct OrderComparison {
  // Every article of either list: those of before in its order, then those only after holds.
  std::vector<OrderChange> articles;

  Amount priceChange() const;
  bool identical() const;
  // The difference as an order list: one row per article that changed, its quantity the
  // change (negative for what is removed), so that its total is the price change.
  OrderList difference() const;
};

// Rows are the same article by OrderRow::articleKey; a unit price that differs between the two
// (a special row retyped) makes them two articles.
OrderComparison compareOrders(const OrderList& before, const OrderList& after);

}  // namespace bom
