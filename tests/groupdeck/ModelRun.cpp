// Seeded random operations on a real deck and on the reference model, compared after every
// operation. A short run is part of the suite; `./dev stress [operations] [seed]` runs long
// ones (through DECK_STRESS_OPS and DECK_STRESS_SEED) and shrinks a divergence to a minimal
// list of operations.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>

#include "DeckFixture.h"
#include "ModelReference.h"

namespace groupdeck::model {

using namespace vcl;

namespace {

// The values double as numbers: Describe uses them to index kKindNames, and Generator::Next draws
// from 0 up to kCount - 1. A new operation therefore goes before kCount, with its name at the same
// position in kKindNames, a case in World::Run and, if it takes operands, a case in Next.
enum class Kind {
  kAdd,
  kDelete,         // DeleteGroup(GetGroup(a)); a may name no group
  kDeleteForeign,  // DeleteGroup of another deck's page
  kFreePage,       // delete GetGroup(a) for a valid a
  kMove,
  kActivate,
  kEnable,  // page a, b != 0
  kCaption,
  kPosition,
  kJustify,
  kHeight,
  kFlat,
  kSpeed,
  kBounds,
  kMouseMove,  // unsigned halves a, b
  kClick,      // signed halves a, b
  kEnter,
  kLeave,
  kProcess,
  kRepaint,
  kCount
};

// The array takes its size from the list, so a name left out still compiles, and Describe would
// then print wrong names or read past the end.
const char* const kKindNames[] = {"Add",      "Delete", "DeleteForeign", "FreePage", "Move",
                                  "Activate", "Enable", "Caption",       "Position", "Justify",
                                  "Height",   "Flat",   "Speed",         "Bounds",   "MouseMove",
                                  "Click",    "Enter",  "Leave",         "Process",  "Repaint"};

// What a to d and text mean depends on the kind; operands a kind does not use are ignored by
// World::Run. An Op holds plain values and no pointers, so a recorded list can be replayed on a
// fresh deck and cut down by Shrink.
struct Op {
  Kind kind = Kind::kAdd;
  Integer a = 0, b = 0, c = 0, d = 0;
  std::string text;
};

std::string Describe(const Op& op) {
  std::ostringstream out;
  out << kKindNames[static_cast<int>(op.kind)] << "(" << op.a << ", " << op.b << ", " << op.c << ", " << op.d;
  // The cut at 12 counts bytes, not characters: the 300-byte caption is shortened, while the
  // 12-byte UTF-8 one is printed whole.
  if (op.kind == Kind::kCaption)
    out << ", \"" << op.text.substr(0, 12) << (op.text.size() > 12 ? "...\"" : "\"");
  out << ")";
  return out.str();
}

// ---- random operations -------------------------------------------------------------------

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : FRng(seed) {}

  // `count` is the model's page count just before the operation. The two overrides below shift the
  // weights: with 20 kinds, an activation comes up about (1/4 + 3/4 * 1/20) * 7/8, or one time in
  // four, and an add about one time in six.
  Op Next(Integer count) {
    Op op;
    op.kind = static_cast<Kind>(Uniform(0, static_cast<int>(Kind::kCount) - 1));
    if (Uniform(0, 3) == 0) op.kind = Kind::kActivate;  // activations and their slides are the core
    if (Uniform(0, 7) == 0) op.kind = Kind::kAdd;
    // This must come before the switch, so that the substituted delete gets its operand there.
    // That index may name no page, in which case the list stays at ten.
    if (op.kind == Kind::kAdd && count >= 10) op.kind = Kind::kDelete;  // keep the list small
    switch (op.kind) {
      case Kind::kDelete:
      case Kind::kActivate:
        op.a = AnyIndex(count);
        break;
      case Kind::kFreePage:
      case Kind::kEnable:
      case Kind::kCaption:
        // With no pages there is no index to draw: the operation becomes an add, and the break
        // below keeps Uniform from being called with the invalid range 0 to -1.
        if (count == 0) op.kind = Kind::kAdd;
        if (count == 0) break;
        op.a = Uniform(0, count - 1);
        // Two draws in three enable the page. The flag and the caption are drawn for all three
        // kinds, though freeing a page uses neither.
        op.b = Uniform(0, 2) != 0 ? 1 : 0;
        op.text = Caption();
        break;
      case Kind::kMove:
        op.a = AnyIndex(count);
        op.b = AnyIndex(count);
        break;
      case Kind::kPosition:
      case Kind::kFlat:
        op.a = Uniform(0, 1);
        break;
      case Kind::kJustify:
        op.a = Uniform(0, 2);
        break;
      case Kind::kHeight:
        // Zero is listed twice to double its chance: the model then derives the height from the
        // font until a paint stores a real one. The extremes, multiplied by the page count, leave
        // the 32-bit range and exercise the saturated rectangles.
        op.a = OneOf({0, 0, 17, 20, 1, 3, -1, -20, 100, 65536, INT_MAX, INT_MIN});
        break;
      case Kind::kSpeed:
        // The model ignores values of zero or less, so these draws also check that a rejected
        // speed leaves the old one in place.
        op.a = OneOf({-1, 0, 3, 9, 40, 1000, INT_MAX, INT_MIN});
        break;
      case Kind::kBounds:
        // Seven times in ten the bounds are ordinary; otherwise origin and extent may overflow
        // together. For example, left 1000 with width INT_MAX is kept as width INT_MAX - 1000, and
        // left INT_MAX with width 150 as width 0.
        if (Uniform(0, 9) < 7) {
          op.a = Uniform(-20, 60);
          op.b = Uniform(-20, 60);
          op.c = Uniform(0, 400);
          op.d = Uniform(0, 400);
        } else {
          op.a = OneOf({INT_MIN, -7, 0, 8, 1000, INT_MAX});
          op.b = OneOf({INT_MIN, -7, 0, 8, 1000, INT_MAX});
          op.c = OneOf({INT_MIN, -1, 0, 1, 37, 150, 300, 2000, 70000, INT_MAX});
          op.d = OneOf({INT_MIN, -1, 0, 1, 37, 150, 300, 2000, 70000, INT_MAX});
        }
        break;
      case Kind::kMouseMove:
      case Kind::kClick:
        // Eight draws in ten fall on or near the 400-pixel form. A negative value is read
        // differently by the two kinds: -5 becomes 65531 for a mouse move and stays -5 for a
        // click.
        op.a = Uniform(0, 9) < 8 ? Uniform(-5, 420) : Uniform(0, 0xFFFF);
        op.b = Uniform(0, 9) < 8 ? Uniform(-5, 420) : Uniform(0, 0xFFFF);
        break;
      default:
        break;
    }
    return op;
  }

 private:
  // Both ends are included, and lo must not exceed hi. The standard does not fix how the
  // distribution maps engine output, so a seed repeats its operations only with the same standard
  // library.
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRng); }
  Integer OneOf(std::initializer_list<Integer> values) {
    return *(values.begin() + Uniform(0, static_cast<int>(values.size()) - 1));
  }
  // Mostly an index near the list, sometimes any integer.
  Integer AnyIndex(Integer count) {
    // The range reaches two places past each end: with 3 pages it is -2 to 4, so three draws in
    // seven name a page.
    if (Uniform(0, 9) < 8) return Uniform(-2, count + 1);
    return OneOf({INT_MIN, INT_MAX, 65536, -1});
  }
  std::string Caption() {
    switch (Uniform(0, 4)) {
      case 0:
        return "";
      case 1:
        return "Page";
      case 2:
        return std::string(300, 'M');
      case 3:
        return "\xD0\x93\xD1\x80\xD1\x83\xD0\xBF\xD0\xBF\xD0\xB0";  // Cyrillic, UTF-8
      default:
        return "Group" + std::to_string(Uniform(1, 12));
    }
  }
  // All choices come from this one stream, so adding or removing a single draw changes the
  // operations that follow for a given seed.
  std::mt19937_64 FRng;
};

// ---- the real side -------------------------------------------------------------------------

// Counts the WM_SIZE messages the platform sends the deck.
class ObservedDeck : public TGroupDeck {
 public:
  using TGroupDeck::TGroupDeck;
  Integer sizeMessages = 0;

 protected:
  // The count is only an observation: the message goes on to TGroupDeck unchanged. World::Apply
  // compares the count before and after an operation to decide whether the model must rebuild.
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_SIZE) ++sizeMessages;
    TGroupDeck::Dispatch(message);
  }
};

// A shown form with the deck under test and a second deck whose pages are foreign to it.
class World {
 public:
  World() {
    FForm = new TForm(nullptr);
    FForm->SetBounds(0, 0, 400, 400);
    FForm->Show();
    FDeck = new ObservedDeck(FForm);
    FDeck->SetParent(FForm);
    // These bounds must equal the starting left, top, width and height in DeckModel, or the first
    // comparison fails.
    FDeck->SetBounds(0, 0, 150, 300);
    // Attached before a page exists, so that FChanges and the model's `changes` count from the
    // same point.
    FDeck->SetOnChangeActiveGroup(TNotifyEvent([this](TObject*) { ++FChanges; }));
    FOther = new TGroupDeck(FForm);
    FOther->SetParent(FForm);
    FOther->SetBounds(200, 0, 100, 100);
    // The second deck needs one page for DeleteForeign. Each such delete is expected to fail, so
    // the page remains for the next one.
    FOther->AddGroup();
    // Messages left over from the setup are handled here, before the first operation takes its
    // paint and size counts.
    Application->ProcessMessages();
  }
  // The form owns both decks, so deleting it frees them and their pages. The queue is then emptied
  // before another World is built.
  ~World() {
    delete FForm;
    Application->ProcessMessages();
  }
  // A copy would delete the same form twice, and the change handler holds a pointer to this
  // object.
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The model cannot compute font metrics, so it takes this one number from the real deck. With no
  // height set, a font height of 13 gives headers of 17 pixels.
  Integer FontHeight() { return FDeck->GetFontHeight(FDeck->GetGroupFont()); }

  // Runs `op` on the deck and on `m`; returns a divergence, or "".
  std::string Apply(const Op& op, DeckModel& m) {
    // Both counts must be read before Run, since the deck may paint or be resized inside the call.
    const Integer paints = vcl::testing::PaintCount(FDeck);
    const Integer sizes = FDeck->sizeMessages;
    bool threw = false, expectThrow = false;
    try {
      // Run sets expectThrow before it calls the deck; an exception leaves Run at once, and the
      // flag would otherwise be lost.
      Run(op, m, expectThrow);
    } catch (const Exception&) {
      threw = true;
    }
    // Whether the window's client size changed (WM_SIZE) and whether a paint ran are the
    // platform's business; what the deck does then is the model's.
    if (FDeck->sizeMessages != sizes) m.Rebuild();
    // One call stands for several paints within an operation, because a second Painted would
    // change nothing. It follows the rebuild, so a finished slide has the last word on page
    // visibility.
    if (vcl::testing::PaintCount(FDeck) != paints) m.Painted();
    // A wrong outcome is reported before the states are compared. An expected failure still goes
    // on to Compare, which checks that it left the deck as the model says.
    if (threw != expectThrow) return threw ? "failed unexpectedly" : "did not fail";
    return Compare(m);
  }

 private:
  void Run(const Op& op, DeckModel& m, bool& expectThrow) {
    TGroupDeck* d = FDeck;
    // The casts keep the low 16 bits: a becomes the low half, x, and b the high half, y.
    const auto lparam = [&] { return MAKELPARAM(static_cast<WORD>(op.a), static_cast<WORD>(op.b)); };
    const bool onAPage = op.kind == Kind::kFreePage || op.kind == Kind::kEnable || op.kind == Kind::kCaption;
    // The operation is then skipped on both sides, which also keeps the model's page vector from
    // being indexed out of range. Delete, move and activate are let through with a bad index,
    // because their response to it is part of the test.
    if (onAPage && !m.Valid(op.a)) return;  // a shrunk list may have lost the page
    switch (op.kind) {
      case Kind::kAdd:
        m.Add();
        // One entry is appended per add and none is removed, so the position in FPages equals the
        // id the model gave the page.
        FPages.push_back(d->GetGroup(d->AddGroup()));
        break;
      case Kind::kDelete:
        // Validity is taken before the model removes the page; afterwards the same index could
        // name a different page or none.
        expectThrow = !m.Valid(op.a);
        if (!expectThrow) m.Remove(op.a);
        d->DeleteGroup(d->GetGroup(op.a));
        break;
      case Kind::kDeleteForeign:
        expectThrow = true;
        d->DeleteGroup(FOther->GetGroup(0));
        break;
      case Kind::kFreePage:
        m.Remove(op.a);
        delete d->GetGroup(op.a);
        break;
      case Kind::kMove:
        expectThrow = !m.Move(op.a, op.b);
        d->MoveGroup(op.a, op.b);
        break;
      case Kind::kActivate:
        m.SetActive(op.a);
        d->SetActiveGroupIndex(op.a);
        break;
      case Kind::kEnable:
        m.SetEnabled(op.a, op.b != 0);
        d->GetGroup(op.a)->SetEnabled(op.b != 0);
        break;
      case Kind::kCaption:
        m.pages[static_cast<size_t>(op.a)].caption = op.text;
        d->GetGroup(op.a)->SetCaption(op.text);
        break;
      case Kind::kPosition:
        m.SetPosition(op.a == 0 ? tgHorizontal : tgVertical);
        d->SetGroupPosition(op.a == 0 ? tgHorizontal : tgVertical);
        break;
      case Kind::kJustify:
        m.justification = static_cast<TGroupJustification>(op.a);
        d->SetGroupJustification(static_cast<TGroupJustification>(op.a));
        break;
      case Kind::kHeight:
        m.SetGroupHeight(op.a);
        d->SetGroupHeight(op.a);
        break;
      case Kind::kFlat:
        // The border depends on history, not just on the flag: a new deck has none, setting flat
        // to false again changes nothing, but turning flat on and then off leaves a single border.
        if ((op.a != 0) != m.flat) {
          m.flat = op.a != 0;
          m.singleBorder = !m.flat;  // the border style follows
        }
        d->SetFlat(op.a != 0);
        break;
      case Kind::kSpeed:
        m.SetScrollSpeed(op.a);
        d->SetScrollSpeed(op.a);
        break;
      case Kind::kBounds:
        // Only the stored bounds change here. If the platform sends WM_SIZE during the call, Apply
        // rebuilds the model afterwards.
        m.SetBounds(op.a, op.b, op.c, op.d);
        d->SetBounds(op.a, op.b, op.c, op.d);
        break;
      case Kind::kMouseMove:
        m.MouseMove(static_cast<WORD>(op.a), static_cast<WORD>(op.b));
        d->Perform(WM_MOUSEMOVE, 0, lparam());
        break;
      case Kind::kClick:
        // The same message bits are read as signed here and as unsigned for a mouse move, so 65531
        // is -5 in a click.
        m.MouseDown(static_cast<Smallint>(op.a), static_cast<Smallint>(op.b));
        d->Perform(WM_LBUTTONDOWN, MK_LBUTTON, lparam());
        // The model has no step for the release, so it must leave the compared state alone, apart
        // from what a paint does.
        d->Perform(WM_LBUTTONUP, 0, lparam());
        break;
      case Kind::kEnter:
        m.MouseEnter();
        d->Perform(CM_MOUSEENTER, 0, 0);
        break;
      case Kind::kLeave:
        m.MouseLeave();
        d->Perform(CM_MOUSELEAVE, 0, 0);
        break;
      case Kind::kProcess:
        // Neither this nor Repaint has a model step of its own: paints that run here, and the
        // slides they finish, reach the model through the counts in Apply.
        Application->ProcessMessages();
        break;
      case Kind::kRepaint:
        d->Repaint();
        break;
      case Kind::kCount:
        break;
    }
  }

  // Returns the first difference as text, or "" when the two sides agree.
  std::string Compare(const DeckModel& m) {
    TGroupDeck* d = FDeck;
    std::ostringstream out;
    // An empty stream means nothing has been reported yet. Later checks still evaluate their
    // arguments but write nothing, so the first difference is the one kept.
    auto check = [&out](const char* what, auto real, auto expected) {
      if (out.tellp() == 0 && !(real == expected)) out << what << " is " << real << ", model " << expected;
    };
    auto rect = [](const TRect& r) {
      std::ostringstream s;
      s << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
      return s.str();
    };
    check("GroupCount", d->GetGroupCount(), m.Count());
    // The loop below dereferences the deck's page for each model index, so it may only run once
    // the counts agree.
    if (out.tellp() != 0) return out.str();
    for (Integer i = 0; i < m.Count(); ++i) {
      const ModelPage& p = m.pages[static_cast<size_t>(i)];
      TDeckPage* page = d->GetGroup(i);
      const std::string at = "page " + std::to_string(i);
      // Compares the page object itself, which tells apart two pages with equal captions after a
      // move.
      check((at + " identity").c_str(), page == Real(p.id), true);
      check((at + " caption").c_str(), page->GetCaption(), p.caption);
      check((at + " enabled").c_str(), page->GetEnabled(), p.enabled);
      check((at + " visible").c_str(), page->GetVisible(), p.visible);
    }
    check("ActiveGroupIndex", d->GetActiveGroupIndex(), m.active);
    check("PrevGroupIndex", TGroupDeckTesting::PrevGroupIndex(d), m.prev);
    check("OnChangeActiveGroup calls", FChanges, m.changes);
    check("HotGroupIndex", d->GetHotGroupIndex(), m.hot);
    check("MouseInside", TGroupDeckTesting::MouseInside(d), m.mouseInside);
    check("stored GroupHeight", TGroupDeckTesting::StoredGroupHeight(d), m.groupHeight);
    check("GroupPosition", static_cast<int>(d->GetGroupPosition()), static_cast<int>(m.position));
    check("GroupJustification", static_cast<int>(d->GetGroupJustification()),
          static_cast<int>(m.justification));
    check("Flat", d->GetFlat(), m.flat);
    check("ScrollSpeed", d->GetScrollSpeed(), m.scrollSpeed);
    check("Left", d->GetLeft(), m.left);
    check("Top", d->GetTop(), m.top);
    check("Width", d->GetWidth(), m.width);
    check("Height", d->GetHeight(), m.height);
    // No operation sets this colour, so it must keep its starting value throughout the run.
    check("GroupFont.Color", d->GetGroupFont()->GetColor(), TColor{clWindowText});
    check("PaintRect", rect(d->GetPaintRect()), rect(m.PaintRect()));
    // A paint of an empty deck leaves the model's cache as it was, so the cache is compared only
    // while there are pages.
    if (m.Count() > 0)
      check("cached PaintRect", rect(TGroupDeckTesting::CachedPaintRect(d)), rect(m.paintCache));
    check("PageRect", rect(d->GetPageRect()), rect(m.PageRect()));
    // Starts one before the first page and ends one past the last, where both sides must give an
    // all-zero rectangle.
    for (Integer i = -1; i <= m.Count(); ++i) {
      check(("GroupRect " + std::to_string(i)).c_str(), rect(d->GetGroupRect(i)), rect(m.GroupRect(i)));
    }
    // The points follow the model's current size. At 150 x 300, (3, 295) lies in the trailing
    // stack of a vertical deck and (145, 3) in that of a horizontal one; with zero width, width -
    // 1 is -1 and lies outside.
    const TPoint probes[] = {Point(0, 0),
                             Point(5, 10),
                             Point(m.width / 2, m.height / 2),
                             Point(m.width - 1, m.height - 1),
                             Point(3, m.height - 5),
                             Point(m.width - 5, 3),
                             Point(INT_MIN, INT_MAX),
                             Point(-1, 20)};
    for (const TPoint& p : probes) {
      check(("GroupAtPos " + rect(Rect(p.X, p.Y, p.X, p.Y))).c_str(), d->GetGroupAtPos(p), m.GroupAtPos(p));
    }
    return out.str();
  }

  // An id without a recorded page gives nullptr instead of a read past the end of the vector.
  TDeckPage* Real(int id) const { return id < static_cast<int>(FPages.size()) ? FPages[id] : nullptr; }

  TForm* FForm;
  ObservedDeck* FDeck;
  TGroupDeck* FOther;
  std::vector<TDeckPage*> FPages;  // by model id
  Integer FChanges = 0;
};

struct Divergence {
  size_t at;  // index of the operation after which the deck and the model differ
  std::string what;
};

// Plays `ops` from a fresh deck; the first divergence, if any.
std::optional<Divergence> Play(const std::vector<Op>& ops) {
  // Each call builds its own form and decks, so nothing carries over from an earlier replay.
  // Shrink relies on that when it judges a candidate list.
  World world;
  DeckModel m(world.FontHeight());
  for (size_t i = 0; i < ops.size(); ++i) {
    const std::string what = world.Apply(ops[i], m);
    if (!what.empty()) return Divergence{i, what};
  }
  return std::nullopt;
}

// Removes chunks, then single operations, as long as the rest still diverges.
std::vector<Op> Shrink(std::vector<Op> ops) {
  // Operations after the first divergence cannot have caused it: one at index 137 keeps 138
  // operations.
  if (auto first = Play(ops)) ops.resize(first->at + 1);
  // Halving removes large irrelevant stretches with few replays: 138 operations are tried in
  // chunks of 69, 34, 17, 8, 4, 2 and 1.
  for (size_t chunk = std::max<size_t>(ops.size() / 2, 1); chunk >= 1; chunk /= 2) {
    for (size_t start = 0; start < ops.size();) {
      std::vector<Op> candidate(ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(candidate.end(),
                       ops.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, ops.size())),
                       ops.end());
      // Any divergence counts, not just the original one, so the shrunk list may fail with a
      // different message.
      if (!candidate.empty() && Play(candidate)) {
        ops = std::move(candidate);
      } else {
        // Advances only when the chunk was needed. After a removal, the following operations have
        // moved down to `start` and are tried next.
        start += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return ops;
}

std::string Report(std::uint64_t seed, size_t sequence, const std::vector<Op>& ops) {
  if (const auto first = Play(ops)) {
    // Printed and flushed first, because shrinking replays the list many times and can take long.
    std::printf("stress: seed %llu sequence %zu diverges after operation %zu: %s; shrinking\n",
                static_cast<unsigned long long>(seed), sequence, first->at, first->what.c_str());
    std::fflush(stdout);
  }
  const std::vector<Op> minimal = Shrink(ops);
  // The shrunk list is played again so that the message in the report belongs to the operations
  // printed under it.
  const std::optional<Divergence> d = Play(minimal);
  std::ostringstream out;
  out << "divergence, seed " << seed << " sequence " << sequence << ": "
      << (d ? d->what : "(gone when shrunk)") << "\nminimal operations (" << minimal.size() << "):\n";
  for (const Op& op : minimal) out << "  " << Describe(op) << "\n";
  return out.str();
}

constexpr size_t kSequenceLength = 400;

// Gives each sequence its own generator seed: seed 1 starts at 1000003 and seed 2 at 2000006, so
// neighbouring seeds share no sequence until a run exceeds a million of them. Overflow wraps, as
// the arithmetic is unsigned.
std::uint64_t SequenceSeed(std::uint64_t seed, size_t sequence) { return seed * 1000003u + sequence; }

// Runs `operations` in sequences of kSequenceLength from fresh decks; "" when all agree.
std::string RunModel(std::uint64_t seed, size_t operations, bool progress) {
  // Rounds up, with the remainder in the last sequence: 1000 operations make two sequences of 400
  // and one of 200.
  const size_t sequences = (operations + kSequenceLength - 1) / kSequenceLength;
  bool failed = false;
  for (size_t s = 0; s < sequences; ++s) {
    const size_t length = std::min(kSequenceLength, operations - s * kSequenceLength);
    Generator gen(SequenceSeed(seed, s));
    std::vector<Op> ops;
    {
      // The inner scope destroys this World before Report builds others for its replays.
      World world;
      DeckModel m(world.FontHeight());
      for (size_t i = 0; i < length && !failed; ++i) {
        // Recorded before it is applied, so the failing operation is in the list. The draw depends
        // on the model's page count, which is why replays use this list and not the seed.
        ops.push_back(gen.Next(m.Count()));
        failed = !world.Apply(ops.back(), m).empty();
      }
    }
    if (failed) return Report(seed, s, ops);
    // Progress appears every 50 sequences, which is 20000 operations.
    if (progress && (s + 1) % 50 == 0) {
      std::printf("stress: seed %llu, %zu operations agree\n", static_cast<unsigned long long>(seed),
                  (s + 1) * kSequenceLength);
      std::fflush(stdout);
    }
  }
  return "";
}

TEST(ModelTest, RandomOperationsAgreeWithTheReferenceModel) {
  // Each seed runs three sequences of 400 operations.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(RunModel(seed, 1200, false), "");
  }
}

// The long run of `./dev stress`; skipped unless DECK_STRESS_OPS is set.
TEST(ModelStress, LongRun) {
  const char* opsText = std::getenv("DECK_STRESS_OPS");
  if (opsText == nullptr) GTEST_SKIP() << "set DECK_STRESS_OPS (./dev stress) for a long run";
  const char* seedText = std::getenv("DECK_STRESS_SEED");
  // Without a seed the run uses 1, so it begins with the same sequences as the first seed of the
  // short test.
  const std::uint64_t seed = seedText != nullptr ? std::strtoull(seedText, nullptr, 10) : 1;
  const size_t operations = std::strtoull(opsText, nullptr, 10);
  std::printf("stress: seed %llu, %zu operations\n", static_cast<unsigned long long>(seed), operations);
  std::fflush(stdout);
  EXPECT_EQ(RunModel(seed, operations, true), "");
}

}  // namespace
}  // namespace groupdeck::model
