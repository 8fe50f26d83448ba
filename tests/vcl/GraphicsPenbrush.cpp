// TPen and TBrush: the clear brush rule, the handles they build, and their bookkeeping.
#include <gtest/gtest.h>
#include <vcl/Graphics.h>

namespace vcl {
namespace {

// Covers pens and brushes as descriptions that build a GDI handle when asked. Tests change
// attributes through the setters, fetch the handle, and then compare it with a stock object, ask
// GDI for its contents as this helper does, or count the live handles. One rule ties the brush's
// setters together: giving a colour ends the clear style, so colour has to be set before bsClear,
// never after. Assign and the published tables are checked for both classes at the end of their
// groups.
LOGBRUSH DescribeBrush(HBRUSH brush) {
  LOGBRUSH lb;
  EXPECT_GT(GetObjectA(brush, sizeof lb, &lb), 0);
  return lb;
}

TEST(GraphicsBrush, Defaults) {
  TBrush brush;
  EXPECT_EQ(brush.GetColor(), clWhite);
  EXPECT_EQ(brush.GetStyle(), bsSolid);
}

TEST(GraphicsBrush, ColourGivenToAClearBrushMakesItSolid) {
  TBrush brush;
  // The colour is set before the clear style, and the listener is attached only after both, so the
  // count below covers just the later calls.
  brush.SetColor(clBtnShadow);
  brush.SetStyle(bsClear);
  int changes = 0;
  brush.SetOnChange(TNotifyEvent([&](TObject*) { ++changes; }));
  brush.SetColor(clBtnShadow);  // the same colour still ends the clear style
  EXPECT_EQ(brush.GetStyle(), bsSolid);
  EXPECT_EQ(brush.GetColor(), clBtnShadow);
  EXPECT_EQ(changes, 1);
  // Now neither colour nor style differs, so nothing is reported.
  brush.SetColor(clBtnShadow);
  EXPECT_EQ(changes, 1);
}

TEST(GraphicsBrush, ClearBrushIsTheStockNullBrush) {
  TBrush brush;
  brush.SetStyle(bsClear);
  // Stock objects belong to the system, so a clear brush needs no handle of its own and must not
  // delete this one.
  EXPECT_EQ(brush.GetHandle(), GetStockObject(NULL_BRUSH));
}

TEST(GraphicsBrush, SolidBrushHasTheResolvedColour) {
  TBrush brush;
  brush.SetColor(clBtnFace);
  const LOGBRUSH lb = DescribeBrush(brush.GetHandle());
  EXPECT_EQ(lb.lbStyle, BS_SOLID);
  // GDI gets the resolved value of the system colour, not the identifier with its top bit set.
  EXPECT_EQ(lb.lbColor, 0xC0C0C0u);
  brush.SetColor(clRed);
  EXPECT_EQ(DescribeBrush(brush.GetHandle()).lbColor, 0x0000FFu);
}

TEST(GraphicsBrush, ChangesDoNotLeakHandles) {
  const TGdiCounts before = GetGdiCounts();
  {
    TBrush brush;
    for (int i = 0; i < 50; ++i) {
      brush.SetColor(i);
      brush.GetHandle();
      // Even rounds stay solid and odd ones turn clear, so the brush switches between a handle it
      // owns and the stock one. SetColor makes it solid again in the next round.
      brush.SetStyle(i % 2 ? bsClear : bsSolid);
      brush.GetHandle();
    }
    // At most one, not exactly one: the last round, 49, ends with the clear style, which needs no
    // brush of its own.
    EXPECT_LE(GetGdiCounts().Brushes, before.Brushes + 1);
  }
  EXPECT_EQ(GetGdiCounts(), before);
}

TEST(GraphicsBrush, AssignCopiesColourAndStyle) {
  TBrush source;
  source.SetColor(clNavy);
  source.SetStyle(bsClear);
  TBrush dest;
  dest.Assign(&source);
  EXPECT_EQ(dest.GetColor(), clNavy);
  // Copying the style first and then giving the colour through SetColor would end the clear style
  // and fail here.
  EXPECT_EQ(dest.GetStyle(), bsClear);
  TFont font;
  EXPECT_THROW(dest.Assign(&font), EConvertError);
}

TEST(GraphicsPen, DefaultsAndNegativeWidthIgnored) {
  TPen pen;
  EXPECT_EQ(pen.GetColor(), clBlack);
  EXPECT_EQ(pen.GetWidth(), 1);
  EXPECT_EQ(pen.GetStyle(), psSolid);
  EXPECT_EQ(pen.GetMode(), pmCopy);
  pen.SetWidth(3);
  // A negative width is dropped without an exception, and the earlier width of 3 stays rather than
  // the default of 1.
  pen.SetWidth(-2);
  EXPECT_EQ(pen.GetWidth(), 3);
}

TEST(GraphicsPen, HandleFollowsChangesWithoutLeaking) {
  const TGdiCounts before = GetGdiCounts();
  {
    TPen pen;
    HPEN first = pen.GetHandle();
    EXPECT_EQ(pen.GetHandle(), first);
    // Visits seven styles and ends with the solid one. psClear is included: even a pen that draws
    // nothing has a handle.
    for (TPenStyle style : {psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psSolid}) {
      pen.SetStyle(style);
      EXPECT_NE(pen.GetHandle(), nullptr);
    }
    // Seven style changes leave a single live pen, so each replaced handle was deleted at once and
    // not only with the object.
    EXPECT_EQ(GetGdiCounts().Pens, before.Pens + 1);
  }
  EXPECT_EQ(GetGdiCounts(), before);
}

TEST(GraphicsPen, AssignCopiesEverything) {
  TPen source;
  // None of the four values is a default, so an attribute that is not copied would show.
  source.SetColor(clRed);
  source.SetWidth(4);
  source.SetStyle(psDot);
  source.SetMode(pmNot);
  TPen dest;
  dest.Assign(&source);
  EXPECT_EQ(dest.GetColor(), clRed);
  EXPECT_EQ(dest.GetWidth(), 4);
  EXPECT_EQ(dest.GetStyle(), psDot);
  EXPECT_EQ(dest.GetMode(), pmNot);
}

TEST(GraphicsPenBrush, PublishedTables) {
  const TPropList* pen = GetPropList(TPen::StaticClass());
  ASSERT_NE(pen, nullptr);
  // The size is asserted first, because the positions read below must exist. The order is
  // alphabetical, as in the font's table.
  ASSERT_EQ(pen->Props.size(), 4u);
  EXPECT_EQ(pen->Props[0].Name, "Color");
  EXPECT_EQ(pen->Props[3].Name, "Width");
  const TPropList* brush = GetPropList(TBrush::StaticClass());
  ASSERT_NE(brush, nullptr);
  ASSERT_EQ(brush->Props.size(), 2u);
  EXPECT_EQ(brush->Props[1].Name, "Style");
  // The enumeration value itself is the index, so the names have to follow the order of the
  // declaration.
  EXPECT_EQ(brush->Props[1].Type->EnumNames[bsClear], "bsClear");
  // The published default has to agree with the colour of a newly made brush, which is also
  // clWhite.
  EXPECT_EQ(brush->Props[0].Default, clWhite);
}

}  // namespace
}  // namespace vcl
