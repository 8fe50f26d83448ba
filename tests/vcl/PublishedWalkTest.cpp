// The walk over published properties the writer, the designer's undo and the inspector share:
// table order, held objects walked in place under dotted paths, the depth limit; and the name a
// reference goes by.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/Classes.h"

namespace vcl::test {
namespace {

// A node holding the next one without end, as a font that held a font would: only the depth
// limit ends a walk through it.
class TWalkNode : public TPersistent {
  VCL_DECLARE_CLASS(TWalkNode, TPersistent)
 public:
  Integer GetValue() const { return 7; }
  void SetValue(Integer) {}
  TWalkNode* GetNext() const {
    if (!FNext) FNext = std::make_unique<TWalkNode>();
    return FNext.get();
  }

 private:
  mutable std::unique_ptr<TWalkNode> FNext;
};

// A property without a type, which the walk passes over.
TPropInfo UntypedProp() {
  TPropInfo untyped;
  untyped.Name = "Untyped";
  untyped.Index = 2;
  return untyped;
}

const TPropList* WalkNodeProps() {
  static const TPropList list = MakePropList(
      nullptr,
      {
          OrdProp("Value", 0, TypeInfoInteger(), &TWalkNode::GetValue, &TWalkNode::SetValue),
          ObjectProp("Next", 1, MakeClassType("TWalkNode", TWalkNode::StaticClass()), &TWalkNode::GetNext),
          UntypedProp(),
      });
  return &list;
}
VCL_DEFINE_CLASS(TWalkNode, TPersistent, nullptr, WalkNodeProps)

struct Met {
  String Path;
  int Depth;
  bool operator==(const Met&) const = default;
};

std::vector<Met> Walked(TWalkNode& node, int maxDepth, const String& prefix = String()) {
  std::vector<Met> met;
  ForEachPublishedProperty(
      &node, maxDepth,
      [&](const TPublishedProperty& p) -> TObject* {
        met.push_back({p.Path(), p.Depth});
        return p.Prop->GetObject ? p.Prop->GetObject(p.Object) : nullptr;
      },
      prefix);
  return met;
}

TEST(PublishedWalk, HeldObjectsInPlaceUnderTheirPathDownToTheDepthLimit) {
  TWalkNode node;
  EXPECT_EQ(Walked(node, 0), (std::vector<Met>{{"Value", 0}, {"Next", 0}}));
  EXPECT_EQ(Walked(node, 2), (std::vector<Met>{{"Value", 0},
                                               {"Next", 0},
                                               {"Next.Value", 1},
                                               {"Next.Next", 1},
                                               {"Next.Next.Value", 2},
                                               {"Next.Next.Next", 2}}));
  EXPECT_EQ(
      Walked(node, 1, "Item."),
      (std::vector<Met>{{"Item.Value", 0}, {"Item.Next", 0}, {"Item.Next.Value", 1}, {"Item.Next.Next", 1}}));
}

TEST(PublishedWalk, AReferenceGoesByItsNameOnItsFormElseWithItsOwners) {
  TComponent form(nullptr), other(nullptr);
  form.SetName("Form1");
  other.SetName("Form2");
  auto* mine = new TComponent(&form);
  mine->SetName("Button1");
  auto* theirs = new TComponent(&other);
  theirs->SetName("Button1");
  TComponent loose(nullptr);
  loose.SetName("Loose");
  EXPECT_EQ(ComponentReferenceName(&form, &form), "Form1");
  EXPECT_EQ(ComponentReferenceName(mine, &form), "Button1");
  EXPECT_EQ(ComponentReferenceName(theirs, &form), "Form2.Button1");
  EXPECT_EQ(ComponentReferenceName(&loose, &form), "Loose");
}

}  // namespace
}  // namespace vcl::test
