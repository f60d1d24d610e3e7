/*
 * Merges both order lists into one entry per article, keyed by articleKey and unit price together,
 * and reads totals from those entries. compareOrders fills the entries; the member functions only
 * derive from before and after.
 */
#include "bom/ordercompare.h"

namespace bom {

Amount OrderComparison::priceChange() const {
  Amount sum;
  for (const OrderChange& c : articles) sum += c.priceChange();
  return sum;
}

bool OrderComparison::identical() const {
  for (const OrderChange& c : articles)
    if (c.change() != 0) return false;
  return true;
}

OrderList OrderComparison::difference() const {
  OrderList list;
  // Unchanged articles are left out. An article that goes from 3 to 1 gives a row of quantity -2,
  // so its extended price is negative too.
  for (const OrderChange& c : articles) {
    if (c.change() == 0) continue;
    OrderRow row = c.article;
    row.quantity = c.change();
    list.rows.push_back(row);
  }
  return list;
}

OrderComparison compareOrders(const OrderList& before, const OrderList& after) {
  OrderComparison out;
  auto find = [&](const OrderRow& row) -> OrderChange* {
    const QString key = row.articleKey();
    for (OrderChange& c : out.articles)
      if (c.article.articleKey() == key && c.article.unitPrice == row.unitPrice) return &c;
    return nullptr;
  };
  for (const OrderRow& row : before.rows) {
    if (OrderChange* c = find(row)) {
      c->before += row.quantity;
      continue;
    }
    OrderChange c{row, row.quantity, 0};
    // Stays 0 unless the second loop finds the article in after, which keeps the quantity equal to
    // after for removed articles.
    c.article.quantity = 0;
    out.articles.push_back(c);
  }
  for (const OrderRow& row : after.rows) {
    if (OrderChange* c = find(row)) {
      c->after += row.quantity;
      c->article.quantity = c->after;
      continue;
    }
    out.articles.push_back({row, 0, row.quantity});
  }
  return out;
}

}  // namespace bom
