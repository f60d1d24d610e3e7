#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "store/datafile.h"

// The sample catalogue's text source, catalogue.tsv: a header line naming the columns, then one
// line per article, fields separated by tabs. Besides the catalogue columns of the data file it
// holds three of its own:
//   Option      the BOM option list (1 to 6) that offers the article, empty for none
//   Special     the special row of the BOM options whose default the article is, empty for none
//   OptionText  the option row's display text: the article id, a space and a description
// An empty cell is a NULL text or the number 0.
namespace sample {

struct Article {
  datafile::CatalogueRow row;  // without pictures
  int optionList = 0;
  int specialRow = 0;
  QString optionText;
};

// Parses the source; a malformed line throws CommandError naming the line and the column.
std::vector<Article> parseCatalogue(const QByteArray& tsv);

}  // namespace sample
