// The channel list's commands on the document: a typed tag and a comment, each one step of the
// history; a refused tag, with its reason, changes nothing; an import of tags one step; what is
// typed is kept in the data file and shown after a new start.
#include "document/channelcommands.h"
#include "base/commanderror.h"
#include "document/tests/document_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class ChannelCommandsTest : public DocumentTest {
 protected:
  channels::ChannelList list() { return channelcommands::channelList(*doc, addresses()); }
  channels::AddressSettings addresses() {
    return channelcommands::addressSettings(doc->settings(), 0, 0);
  }
  QString tagOf(int position, int channel) { return list().find(position, channel)->tag; }
  int steps() const { return doc->undoStack().count(); }
};

TEST_F(ChannelCommandsTest, TagsAndCommentsAreStepsAndStayInTheFile) {
  startSample({u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"AI4_U"_s});
  EXPECT_EQ(tagOf(1, 1), u"DI_1_1");
  const int before = steps();
  channelcommands::setChannelTag(*doc, addresses(), 1, 1, u"Start"_s);
  EXPECT_EQ(tagOf(1, 1), u"Start");
  EXPECT_EQ(steps(), before + 1);
  channelcommands::setChannelComment(*doc, 1, 1, u"<b>=cmd|' /C calc'!A0</b>\nline"_s);
  EXPECT_EQ(list().find(1, 1)->comment, u"<b>=cmd|' /C calc'!A0</b>\nline");
  EXPECT_EQ(list().find(1, 1)->tag, u"Start");
  EXPECT_EQ(steps(), before + 2);

  // Refused: the reason, and nothing changes.
  for (const auto& [tag, reason] :
       {std::pair{u"2x"_s, u"The tag \"2x\" does not begin with a letter or an underscore."_s},
        std::pair{u"START"_s,
                  u"The tag \"START\" is the tag of position 1, channel 1 already."_s}}) {
    try {
      channelcommands::setChannelTag(*doc, addresses(), 2, 1, tag);
      ADD_FAILURE() << tag.toStdString();
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), reason);
    }
  }
  EXPECT_EQ(tagOf(2, 1), u"DO_2_1");
  EXPECT_EQ(steps(), before + 2);
  // The tag the channel shows already, and the same comment: no step.
  channelcommands::setChannelTag(*doc, addresses(), 2, 1, u"DO_2_1"_s);
  channelcommands::setChannelComment(*doc, 1, 1, list().find(1, 1)->comment);
  EXPECT_EQ(steps(), before + 2);

  // Undo takes the comment away, then the tag; redo brings them back.
  doc->undo();
  EXPECT_TRUE(list().find(1, 1)->comment.isEmpty());
  doc->undo();
  EXPECT_EQ(tagOf(1, 1), u"DI_1_1");
  doc->redo();
  doc->redo();
  EXPECT_EQ(tagOf(1, 1), u"Start");

  // A new start shows what was typed.
  restart();
  EXPECT_EQ(tagOf(1, 1), u"Start");
  EXPECT_EQ(list().find(1, 1)->comment, u"<b>=cmd|' /C calc'!A0</b>\nline");
  // An empty tag gives the default back.
  channelcommands::setChannelTag(*doc, addresses(), 1, 1, QString());
  EXPECT_EQ(tagOf(1, 1), u"DI_1_1");
  EXPECT_EQ(list().find(1, 1)->comment, u"<b>=cmd|' /C calc'!A0</b>\nline");
}

TEST_F(ChannelCommandsTest, AnImportIsOneStepAndItsExportReadsBackUnchanged) {
  startSample({u"BN-MB"_s, u"DI8"_s, u"DO8"_s});
  channelcommands::setChannelTag(*doc, addresses(), 2, 8, u"Horn"_s);
  const QString csv = dir.filePath(u"list.csv"_s);
  channelcommands::exportChannelList(*doc, addresses(), csv, std::nullopt, {});
  EXPECT_TRUE(channelcommands::readTagImport(*doc, addresses(), csv).edits.empty());

  QFile f(dir.filePath(u"tags.csv"_s));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Position;Channel;Tag;Comment\n1;1;Start;go\n2;8;;\n1;2;start;\n");
  f.close();
  const channels::TagImport import =
      channelcommands::readTagImport(*doc, addresses(), f.fileName());
  ASSERT_EQ(import.refused.size(), 1u);
  EXPECT_EQ(import.refused[0].line, 4);
  const int before = steps();
  channelcommands::applyTagImport(*doc, import);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(tagOf(1, 1), u"Start");
  EXPECT_EQ(tagOf(2, 8), u"DO_2_8");
  doc->undo();
  EXPECT_EQ(tagOf(1, 1), u"DI_1_1");
  EXPECT_EQ(tagOf(2, 8), u"Horn");
  // An import without edits is no step.
  channelcommands::applyTagImport(*doc, {});
  EXPECT_EQ(steps(), before + 1);
  // An export to a file of no known kind is refused.
  EXPECT_THROW(channelcommands::exportChannelList(*doc, addresses(), dir.filePath(u"x.pdf"_s),
                                                  std::nullopt, {}),
               CommandError);
  EXPECT_FALSE(QFile::exists(dir.filePath(u"x.pdf"_s)));
}

}  // namespace
