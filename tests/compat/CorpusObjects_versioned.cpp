// Every object of a standard class in the real forms, cut out into a form of its own: the strict
// reading takes it, and the writer's own layout gives its lines back. This holds the published
// tables (names, order, defaults, storage rules) to what the ecosystem's IDE wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "common/Files.h"
#include "compat/CorpusFiles.h"
#include "vcl/DsgnIntf.h"
#include "vcl/Streams.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;

// The classes this check covers: one list, to which new standard classes are added.
const std::set<std::string>& StandardClasses() {
  // Names are compared as whole strings, so a descendant such as TDBMemo is not covered by TMemo.
  // The list works twice: it picks the objects to check, and it decides which nested objects stay
  // inside a cut.
  static const std::set<std::string> classes = {
      "TCheckBox", "TRadioButton", "TGroupBox",   "TRadioGroup",  "TBevel",       "TMemo",
      "TListBox",  "TComboBox",    "TBitBtn",     "TSpeedButton", "TPageControl", "TTabSheet",
      "TSplitter", "TImage",       "TStatusBar",  "TImageList",   "TMainMenu",    "TPopupMenu",
      "TMenuItem", "TTimer",       "TActionList", "TAction",
  };
  return classes;
}

// Objects whose lines do not come back, each with why. Keyed "file-name-stem/ObjectName".
const std::map<std::string, std::string>& ExpectedDifferences() {
  // These texts do not affect the comparison. They only appear in the failure message when a
  // listed object comes back after all.
  static const char* const kInherited =
      "inherited: the file stores only what differs from an ancestor the cut leaves behind";
  static const char* const kActionElsewhere =
      "Action names an action this form file does not hold (its ancestor or another module does): the strict "
      "reading cannot find it and keeps the reference as read";
  static const char* const kActionCut =
      "Action names an action in a list the cut leaves behind: the strict reading cannot find it and "
      "keeps the reference as read";
  static const char* const kLaterBitBtn =
      "a later IDE, whose bit button writes Kind and NumGlyphs among the button's properties; ours keeps the "
      "classic order (after the events)";
  // An entry is an expectation, not a skip: its object is still read and rewritten, and the test
  // fails when it comes back line for line. The key must be the file name without ".dfm", a slash
  // and the object's name, exactly as StandardObjects builds it.
  static const std::map<std::string, std::string> differences = {
      {"GabrielOnDelphi__Delphi-LightSaber__FormProxy/grpProxyList",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"GabrielOnDelphi__Delphi-LightSaber__FormProxy/mmoProxyList",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"GabrielOnDelphi__Delphi-LightSaber__FormSelectLang/ListBox",
       "aligned in a group box: its place comes from the parent's padding the cut leaves behind"},
      {"GabrielOnDelphi__Delphi-LightSaber__FormSelectLang/grpChoose",
       "its list box is aligned: its place comes from the labels the cut leaves behind"},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_Docktoolform/Splitter1",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_Docktoolform/TextLabels1", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_Docktoolform/Toolbar2", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/DockActionList",
       "inherited: the list's ancestor is another form the cut leaves behind, so it is kept whole as read"},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/Splitter1", kInherited},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuAdd", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuDockable", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuMergeConflicts", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuOpen", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuShowBlame", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuShowDiff", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuShowUnversioned", kActionCut},
      {"PatrickvL__Dxbx__Libraries_DelphiSvn_SvnToolForm/MenuStayOnTop", kActionCut},
      {"delphi-pascal-archive__bakery-db__Bakery_DB_Main/Splitter1",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"delphi-pascal-archive__bakery-db__Bakery_DB_Main/Splitter2",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"delphidabbler__codesnip__Src_FmDeleteCategoryDlg/lbCategories", kInherited},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnAnterior",
       kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnCancelar",
       kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnDeletar",
       kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnEditar", kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnInserir",
       kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnPrimeiro",
       kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnProximo",
       kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnSalvar", kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_4.Framework_Base_Base.Form.Cadastro/btnUltimo", kActionElsewhere},
      {"diondcm__exemplos-delphi__Capitulo3_9.Finais_Form.Principal/Exemplos1", kActionCut},
      {"diondcm__exemplos-delphi__Capitulo3_9.Finais_Form.Principal/MainMenu1", kActionCut},
      {"diondcm__exemplos-delphi__Capitulo3_9.Finais_Form.Principal/MasterDetail1", kActionCut},
      {"diondcm__exemplos-delphi__Capitulo4_4.3.Panel.Obrigatorio_Form.Sobre/ProgramIcon",
       "IsControl, a property the designer defines for itself, is kept as read, not published"},
      {"flrizzato__DelphiAcademy__05-WinRTandUWP_SearchBox_uSearchBox/cbxVclStyles",
       "a later IDE, whose combo box stores ItemHeight only for owner-drawn styles; ours writes it as the "
       "classic one does"},
      {"salvadordf__CEF4Delphi__demos_Delphi_VCL_MiniBrowser_uFindFrm/FindNextBtn",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"salvadordf__CEF4Delphi__demos_Delphi_VCL_MiniBrowser_uFindFrm/FindPrevBtn",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"salvadordf__CEF4Delphi__demos_Delphi_VCL_MiniBrowser_uSelectCertForm/CertificatesLb",
       "aligned: its place comes from the siblings and the parent's padding the cut leaves behind"},
      {"tu204f__delphi__library_message_UnitMessageDlgForm/BitBtnApply", kLaterBitBtn},
      {"tu204f__delphi__library_message_UnitMessageDlgForm/BitBtnCancel", kLaterBitBtn},
  };
  return differences;
}

// One line of a form file without its line end. The nesting of objects is read from the
// indentation alone, so the helpers below rely on two spaces a level.
struct Line {
  std::string text;
  size_t indent;
};

// Gives the same lines for CR LF and LF files, so cuts and rewritten forms can be compared as
// plain text.
std::vector<Line> SplitLines(const std::string& bytes) {
  std::vector<Line> lines;
  std::istringstream in(bytes);
  for (std::string text; std::getline(in, text);) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A blank line gets npos as its indent, which counts as deeper than any header. It therefore
    // never ends an object or passes for one of its properties.
    lines.push_back({text, text.find_first_not_of(' ')});
  }
  return lines;
}

// Group 2 is the object's name and group 3 its class; the optional "[3]" is the position that
// inherited objects carry. A header without a name, such as "object TDeckPage", does not match.
const std::regex& ObjectHeader() {
  static const std::regex header(R"(^\s*(object|inherited|inline) (\w+): (\w+)( \[\d+\])?$)");
  return header;
}

// The index of the `end` closing the object whose header is at `begin`.
size_t EndOf(const std::vector<Line>& lines, size_t begin) {
  // The indent is compared as well as the word, so the `end` of a nested object or collection item
  // is passed over. It is also compared first: a blank line's npos must not reach substr, which
  // would throw.
  for (size_t i = begin + 1; i < lines.size(); ++i)
    if (lines[i].indent == lines[begin].indent && lines[i].text.substr(lines[i].indent) == "end") return i;
  // Without a closing `end` the last line stands in, so callers can use the result as an index.
  return lines.size() - 1;
}

// One object ready to be written into a form of its own. Its lines end in LF and keep the nested
// objects of standard classes.
struct CutObject {
  std::string key, className, name, lines;  // lines: indented as a child of a form
  // Empty when the parent or one of its sizes is not found; the form then gets no size lines.
  std::string parentSize;                   // the form's ClientWidth and ClientHeight lines
};

// The value of `name` among the properties of the object whose header is at `header`.
std::string PropertyOf(const std::vector<Line>& lines, size_t header, const std::string& name) {
  // The object's own `end` has the header's indent and so stops the loop.
  for (size_t i = header + 1; i < lines.size() && lines[i].indent > lines[header].indent; ++i) {
    // Properties stand exactly two columns in from their header. With a header at 2 only lines at
    // 4 count; wrapped values and the properties of children lie deeper.
    if (lines[i].indent != lines[header].indent + 2) continue;
    const std::string text = lines[i].text.substr(lines[i].indent);
    // Child headers share the properties' depth but come after them, so the first child ends the
    // search.
    if (text.rfind("object ", 0) == 0 || text.rfind("inherited ", 0) == 0) break;
    // The " = " is part of the match, so a longer name with the same beginning is not taken.
    // "ClientWidth = 300" gives "300": 11 characters of name and 3 of separator are dropped.
    if (text.rfind(name + " = ", 0) == 0) return text.substr(name.size() + 3);
  }
  return {};
}

// The cut form is as large as the object's parent was inside, so what is aligned or anchored in
// it keeps its place (siblings that took room before it aside).
std::string ParentSize(const std::vector<Line>& lines, size_t object) {
  // `parent` stays one past the line being tested, so 0 can mean "no parent" and the unsigned
  // index never wraps.
  size_t parent = object;
  // The nearest earlier header with a smaller indent is the parent. From an object at 4 the walk
  // passes siblings at 4 and their children at 6, and stops at the header at 2.
  while (parent > 0 && !(lines[parent - 1].indent < lines[object].indent &&
                         std::regex_match(lines[parent - 1].text, ObjectHeader())))
    --parent;
  if (parent == 0) return {};
  --parent;
  std::string width = PropertyOf(lines, parent, "ClientWidth"),
              height = PropertyOf(lines, parent, "ClientHeight");
  // A parent that stores no client size gives its outer size instead, each dimension on its own. A
  // group box with Width = 185 and Height = 105 becomes a form with ClientWidth = 185 and
  // ClientHeight = 105.
  if (width.empty()) width = PropertyOf(lines, parent, "Width");
  if (height.empty()) height = PropertyOf(lines, parent, "Height");
  if (width.empty() || height.empty()) return {};
  return "  ClientWidth = " + width + "\n  ClientHeight = " + height + "\n";
}

// The object at `begin` with its subtree, objects of other classes left out (their tables are not
// this check's), re-indented as a form's child.
std::string Cut(const std::vector<Line>& lines, size_t begin, size_t end) {
  std::string out;
  const size_t base = lines[begin].indent;
  for (size_t i = begin; i <= end; ++i) {
    std::smatch m;
    if (i > begin && std::regex_match(lines[i].text, m, ObjectHeader()) && !StandardClasses().count(m[3])) {
      // Jumps to the dropped object's `end`; the loop's own increment then moves past it.
      i = EndOf(lines, i);
      continue;
    }
    const std::string& text = lines[i].text;
    // Takes off the object's old indent and puts two spaces in its place: with a header at 6, a
    // property at 8 lands at 4. A line shorter than the old indent is kept whole, since substr
    // past its end would throw.
    out += "  " + (text.size() >= base ? text.substr(base) : text) + "\n";
  }
  return out;
}

// The loop goes on with the next line, not after the object's `end`, so nested objects get entries
// of their own. A check box in a group box is checked inside the group's cut and once more alone.
std::vector<CutObject> StandardObjects(const fs::path& file) {
  const std::vector<Line> lines = SplitLines(test_files::Slurp(file));
  std::vector<CutObject> found;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    if (!std::regex_match(lines[i].text, m, ObjectHeader()) || !StandardClasses().count(m[3])) continue;
    found.push_back({file.stem().string() + "/" + m[2].str(), m[3], m[2], Cut(lines, i, EndOf(lines, i)),
                     ParentSize(lines, i)});
  }
  return found;
}

// The block of `name` among a written form's children.
std::string ChildBlock(const std::string& written, const std::string& name) {
  const std::vector<Line> lines = SplitLines(written);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Indent 2 means a direct child of the form, and the colon keeps Button1 from matching
    // Button10.
    if (lines[i].indent != 2 || lines[i].text.rfind("  object " + name + ":", 0) != 0) continue;
    std::string out;
    for (size_t k = i; k <= EndOf(lines, i); ++k) out += lines[k].text + "\n";
    return out;
  }
  // An object missing from the written form gives an empty block, which never equals the cut's
  // lines, so the comparison fails rather than passing unseen.
  return {};
}

// The folder's name holds the process id, so test processes running at the same time do not share
// files. Within one run each object overwrites the same object.dfm.
class CorpusObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() / ("corpus_objects_" + std::to_string(getpid()));
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }

  // What the strict reading says of the object's form ("" when it reads), and the object's lines
  // as the writer writes them.
  std::pair<std::string, std::string> ReadAndRewrite(const CutObject& object) {
    const fs::path path = FDir / "object.dfm";
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before it is opened for reading. The size lines go first because a form's properties precede
    // its children.
    std::ofstream(path, std::ios::binary) << "object Form1: TForm\n"
                                          << object.parentSize << object.lines << "end\n";
    const TDesignFormFile file = OpenDesignFormFile(path.string());
    std::string notes;
    for (const TFormNote& note : file.Notes) notes += note.Message + "\n";
    // `file` owns the form, so the rewriting has to happen while it is still in scope.
    return {notes,
            WithTabOrderOf(object.lines, ChildBlock(FormFileRewritten(file.Form.get(), true), object.name))};
  }

  // The object's TabOrder is its place among the siblings the cut left behind: the file's value
  // stands in for the one a lone child gets.
  static std::string WithTabOrderOf(const std::string& original, std::string rewritten) {
    // The line break and exactly four spaces tie the match to the object's own TabOrder; a nested
    // control's stands at six or more.
    static const std::regex tabOrder("\n    TabOrder = \\d+\n");
    std::smatch was, now;
    // If the file has "TabOrder = 5" and the lone child is written with 0, the 5 is put back. When
    // only one side has the line nothing is replaced, so a wrongly stored or omitted TabOrder
    // still shows as a difference.
    if (std::regex_search(original, was, tabOrder) && std::regex_search(rewritten, now, tabOrder))
      rewritten.replace(static_cast<size_t>(now.position(0)), static_cast<size_t>(now.length(0)), was.str(0));
    return rewritten;
  }

  fs::path FDir;
};

TEST_F(CorpusObjects, EachReadsStrictlyAndIsRewrittenLineForLine) {
  std::set<std::string> differing;
  size_t checked = 0;
  for (const fs::path& path : corpus::Files()) {
    for (const CutObject& object : StandardObjects(path)) {
      SCOPED_TRACE(object.key);
      ++checked;
      const auto expected = ExpectedDifferences().find(object.key);
      const auto [notes, rewritten] = ReadAndRewrite(object);
      // Both halves count: an object that is written back correctly but draws a note from the
      // reading still differs.
      const bool same = notes.empty() && rewritten == object.lines;
      if (!same) differing.insert(object.key);
      if (expected == ExpectedDifferences().end()) {
        // Two separate expectations, so a failure tells a refused reading from a differing layout.
        EXPECT_EQ(notes, "") << "the strict reading refuses it";
        EXPECT_EQ(rewritten, object.lines);
      } else {
        EXPECT_FALSE(same) << notes << "listed as differing (" << expected->second
                           << ") but comes back: take it off the list";
      }
    }
  }
  // Without this the test would pass when the corpus is empty or the header pattern matches
  // nothing.
  EXPECT_GT(checked, 50u) << "the corpus holds many objects of these classes";
}

}  // namespace
}  // namespace vcl::test
