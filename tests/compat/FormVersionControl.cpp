// Forms under version control: the difference of two versions by components and properties, a
// three-way merge that keeps every byte neither side changed, and both as git's drivers in a
// real repository.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "common/FormFormats.h"
#include "compat/FormtoolRun.h"
#include "vcl/Streams.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;
using test_files::Slurp;

// A deck with two pages, in the layout of the corpus files (CR LF).
std::string Form(const std::string& formCaption = "Mail", const std::string& hot = "True",
                 const std::string& active = "0", const std::string& morePages = "") {
  // The defaults are the common base version, so a call names only what its side changed:
  // Form("Post") differs from Form() in the caption alone.
  std::string text = "object MailForm: TMailForm\n  Caption = '" + formCaption +
                     "'\n  object Deck1: TGroupDeck\n    Left = 8\n    HotTrack = " + hot +
                     "\n    ActiveGroupIndex = " + active +
                     "\n    object TDeckPage\n      Caption = 'Inbox'\n    end\n"
                     "    object TDeckPage\n      Caption = 'Sent'\n    end\n" +
                     morePages + "  end\n  object Button1: TButton\n    Left = 200\n  end\nend\n";
  // `morePages` is converted along with the rest, so it must come with bare LF, as Page gives it;
  // a CR already in it would be doubled.
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}
// Takes out the first occurrence only. A piece that is not found leaves the text as it was, so it
// must match the finished form to the byte, CR LF included.
std::string Without(std::string text, const std::string& piece) {
  const size_t at = text.find(piece);
  return at == std::string::npos ? text : text.erase(at, piece.size());
}
// Like Without, changes the first occurrence and returns the text untouched when there is none.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
// Has to stay equal to the button's lines in Form, with their CR LF, because it is searched for in
// the finished text.
const std::string kButton = "  object Button1: TButton\r\n    Left = 200\r\n  end\r\n";
std::string Page(const std::string& caption) {
  return "    object TDeckPage\n      Caption = '" + caption + "'\n    end\n";
}

// Each case merges two edits of the same base. Where a conflict is expected the merged bytes are
// ours, unchanged, and the conflict is reported by path. In the last case theirs is binary and the
// result still has the text format of our side.
TEST(FormMerge, EachCase) {
  const std::string base = Form();
  const std::string drafts = Page("Drafts"), spam = Page("Spam");
  const struct {
    const char* what;
    std::string ours, theirs;
    std::string expected;  // the merged form ("" when it is ours)
    std::vector<std::string> conflicts;
  } cases[] = {
      {"different properties", Form("Post"), Form("Mail", "False"), Form("Post", "False"), {}},
      {"the same edit on both sides", Form("Post"), Form("Post"), "", {}},
      {"a page added by them",
       Form("Post"),
       Form("Mail", "True", "0", drafts),
       Form("Post", "True", "0", drafts),
       {}},
      {"a page added on both sides",
       Form("Mail", "True", "0", drafts),
       Form("Mail", "True", "0", spam),
       "",
       {"MailForm.Deck1.<page 3>"}},
      {"a property they removed",
       Form("Post"),
       Without(Form(), "    HotTrack = True\r\n"),
       Without(Form("Post"), "    HotTrack = True\r\n"),
       {}},
      {"ActiveGroupIndex changed on our side only",
       Form("Mail", "True", "1"),
       Form("Mail", "True", "0", ""),
       "",
       {}},
      {"a conflict on ActiveGroupIndex",
       Form("Mail", "True", "1", drafts),
       Form("Mail", "True", "2", drafts),
       "",
       {"MailForm.Deck1.ActiveGroupIndex"}},
      {"changed here, removed there",
       Replaced(Form(), "Left = 200", "Left = 300"),
       Without(Form(), kButton),
       "",
       {"MailForm.Button1"}},
      {"theirs binary",
       Form("Post"),
       form_formats::ToBinary(Form("Mail", "False")),
       Form("Post", "False"),
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TFormMerge merge = MergeForms(base, c.ours, c.theirs);
    EXPECT_EQ(merge.Bytes, c.expected.empty() ? c.ours : c.expected);
    std::vector<std::string> paths;
    for (const TFormConflict& conflict : merge.Conflicts) paths.push_back(conflict.Path);
    // Comparing whole lists also catches an extra conflict, and in the clean cases any conflict at
    // all.
    EXPECT_EQ(paths, c.conflicts);
  }
}

TEST(FormDiff, NamesEachChangeByItsPath) {
  // Three edits at once: a new caption, a third page, and the button taken off the form to be put
  // into the deck below.
  std::string after = Without(Form("Post", "True", "0", Page("Drafts")), kButton);
  // The button goes in before the first page, two columns deeper, which makes it a child of Deck1.
  // Its name, class and Left stay the same, so the difference is one move rather than a removal
  // and an addition.
  after.insert(after.find("    object TDeckPage"),
               "    object Button1: TButton\r\n      Left = 200\r\n    end\r\n");
  std::vector<std::string> lines;
  for (const TFormChange& change : DiffForms(Form(), after)) lines.push_back(change.Describe());
  // Objects without a name are called by their place among the pages, counted from 1. The added
  // page is the deck's fourth child, after the button and two pages, yet it is <page 3>.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "~ MailForm.Caption: 'Mail' -> 'Post'",
                       "> MailForm.Deck1.Button1: moved from MailForm to MailForm.Deck1",
                       "+ MailForm.Deck1.<page 3> (TDeckPage)",
                   }));
  EXPECT_TRUE(DiffForms(Form(), form_formats::ToBinary(Form())).empty())
      << "the same form in the other format";
}

// The command line: diff's status as diff's, --text as a unified diff of the text forms (a binary
// side shown as text), textconv printing a binary form as its text.
TEST(FormVersionControl, FormtoolDiffAndTextconv) {
  const fs::path dir = fs::temp_directory_path() / ("form_diff_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "a.dfm", std::ios::binary) << Form();
  // The second file is binary while the first is text, so each comparison of the two below also
  // crosses the formats.
  std::ofstream(dir / "b.dfm", std::ios::binary) << form_formats::ToBinary(Form("Post"));
  const std::string a = (dir / "a.dfm").string(), b = (dir / "b.dfm").string();
  const ToolRun same = Formtool("diff " + a + " " + a);
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.output, "");
  const ToolRun changes = Formtool("diff " + a + " " + b);
  // As with diff, 0 means no difference, 1 means differences, and 2, checked below with a path
  // that does not exist, means trouble.
  EXPECT_EQ(changes.status, 1);
  EXPECT_EQ(changes.output, "~ MailForm.Caption: 'Mail' -> 'Post'\n");
  const ToolRun text = Formtool("diff --text " + a + " " + b);
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.output.find("-  Caption = 'Mail'"), std::string::npos) << text.output;
  EXPECT_NE(text.output.find("+  Caption = 'Post'"), std::string::npos) << text.output;
  // The expected text goes through the converters because ToText ends lines with LF, while Form
  // has CR LF.
  EXPECT_EQ(Formtool("textconv " + b).output, form_formats::ToText(form_formats::ToBinary(Form("Post"))));
  EXPECT_EQ(Formtool("diff " + a + " /nonexistent.dfm").status, 2);
  fs::remove_all(dir);
}

// git, configured as docs/version-control.md says, merges two branches' edits of one form and
// shows a binary form's diff as text.
TEST(FormVersionControl, GitUsesTheDrivers) {
  if (std::system("git --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no git";
  const fs::path repo = fs::temp_directory_path() / ("form_git_" + std::to_string(getpid()));
  fs::create_directories(repo);
  // The path must be absolute: git runs the drivers from the repository, not from the build
  // directory.
  const std::string formtool = fs::absolute("formtool").string();
  auto git = [&](const std::string& args) {
    return Shell("cd '" + repo.string() + "' && git -c user.name=T -c user.email=t@example.org " + args);
  };
  // The attributes only name a driver; the commands behind the name "form" come from the git
  // config calls below.
  std::ofstream(repo / ".gitattributes") << "*.dfm merge=form diff=form\n";
  std::ofstream(repo / "mail.dfm", std::ios::binary) << Form();
  // Git fills in %O with the common ancestor, %A with our version and %B with theirs, and takes
  // the merged file from %A, so the output is written over it.
  ASSERT_EQ(
      git("init -q -b main && git config merge.form.name 'form files' && git config merge.form.driver '" +
          formtool + " merge %O %A %B -o %A' && git config diff.form.textconv '" + formtool +
          " textconv' && git add . && git commit -qm base")
          .status,
      0);
  // The edit is made before the new branch is checked out. The branch starts at the same commit,
  // so git carries the uncommitted change over and it is committed there.
  std::ofstream(repo / "mail.dfm", std::ios::binary) << Form("Post");
  ASSERT_EQ(git("checkout -qb theirs main~0 && git commit -qam caption").status, 0);
  ASSERT_EQ(git("checkout -q main").status, 0);
  // Main is back at the base version here. Its own commit makes the branches diverge; otherwise
  // the merge would be a fast-forward and never call the driver.
  std::ofstream(repo / "mail.dfm", std::ios::binary) << Form("Mail", "True", "0", Page("Drafts"));
  ASSERT_EQ(git("commit -qam page").status, 0);
  const ToolRun merge = git("merge -q --no-edit theirs");
  EXPECT_EQ(merge.status, 0) << merge.output;
  // Holds both edits, the caption from theirs and the page from main, with every CR LF kept.
  EXPECT_EQ(Slurp(repo / "mail.dfm"), Form("Post", "True", "0", Page("Drafts")));

  // The committed side is text and the working file is now binary. The caption lines can only show
  // up if textconv turned the binary side into text.
  std::ofstream(repo / "mail.dfm", std::ios::binary) << form_formats::ToBinary(Form("Outbox"));
  const ToolRun diff = git("diff");
  EXPECT_NE(diff.output.find("-  Caption = 'Post'"), std::string::npos) << diff.output;
  EXPECT_NE(diff.output.find("+  Caption = 'Outbox'"), std::string::npos) << diff.output;
  fs::remove_all(repo);
}

}  // namespace
}  // namespace vcl::test
