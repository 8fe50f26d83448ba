// A deck put into each real form file (as the root's last child) and edited with formtool's
// verbs: a cancelled rename gives the file back byte for byte, and "Add Group..." changes no
// byte outside the deck.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "compat/CorpusFiles.h"
#include "compat/FormtoolRun.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;
using test_files::Slurp;

// `text` with a deck before the root's closing line, in the file's own line ends; `deckAt` is
// where the deck's lines begin.
std::string WithDeck(const std::string& text, size_t& deckAt) {
  const bool crlf = text.find("\r\n") != std::string::npos;
  const std::string eol = crlf ? "\r\n" : "\n";
  const size_t rootEnd = text.rfind(eol + "end") + eol.size();
  deckAt = rootEnd;
  const std::string deck = "  object Deck1: TGroupDeck" + eol + "    Left = 8" + eol + "    Top = 8" + eol +
                           "    Width = 150" + eol + "    Height = 120" + eol + "  end" + eol;
  return text.substr(0, rootEnd) + deck + text.substr(rootEnd);
}

// Where the deck's lines end: after its own "end" line, the first at its indentation.
size_t DeckEnd(const std::string& text, size_t deckAt) {
  const size_t end = text.find("\n  end", deckAt);
  return end == std::string::npos ? std::string::npos : text.find('\n', end + 1) + 1;
}

TEST(CorpusDeckVerbs, VerbsChangeOnlyTheDeck) {
  const fs::path dir = fs::temp_directory_path() / ("corpus_deck_" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const fs::path& path : corpus::Files()) {
    SCOPED_TRACE(path.filename().string());
    size_t deckAt = 0;
    const std::string form = WithDeck(Slurp(path), deckAt);
    const fs::path file = dir / "form.dfm", added = dir / "added.dfm", cancelled = dir / "cancelled.dfm";
    std::ofstream(file, std::ios::binary) << form;

    const ToolRun rename = Formtool("verb '" + file.string() + "' Deck1 2 -o '" + cancelled.string() + "'");
    ASSERT_EQ(rename.status, 0) << rename.output;
    EXPECT_EQ(Slurp(cancelled), form);

    const ToolRun add = Formtool("verb '" + file.string() + "' Deck1 0 -o '" + added.string() + "'");
    ASSERT_EQ(add.status, 0) << add.output;
    const std::string saved = Slurp(added);
    EXPECT_EQ(saved.substr(0, deckAt), form.substr(0, deckAt));
    const size_t before = DeckEnd(form, deckAt), after = DeckEnd(saved, deckAt);
    ASSERT_NE(after, std::string::npos);
    EXPECT_EQ(saved.substr(after), form.substr(before));
    const std::string deck = saved.substr(deckAt, after - deckAt);
    EXPECT_NE(deck.find("object TDeckPage"), std::string::npos) << deck;
    EXPECT_NE(deck.find("Caption = 'Group1'"), std::string::npos) << deck;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vcl::test
