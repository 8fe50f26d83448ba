// Button faces, and the button with a kind (OK, Cancel, Close...).
#pragma once

#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace vcl {

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// Draws a raised button face filling `client` on `canvas` and returns the rectangle inside its
// bevel. With bsNew (and bsAutoDetect) the face is the classic two-ring raised edge over a
// clBtnFace fill: outer ring highlight at top-left and 3D dark shadow at bottom-right, inner
// ring shadow at bottom-right (its top-left stays face); the result is (Left + 1, Top + 1,
// Right - 2, Bottom - 2). Pushed draws it sunken and returns (Left + 2, Top + 2, Right - 1,
// Bottom - 1). bsWin31 adds a 1-pixel window-frame border around `bevelWidth` rings. Focus draws
// nothing. The canvas brush is left solid clBtnFace. A null canvas raises EInvalidArgument.
TRect DrawButtonFace(TCanvas* canvas, const TRect& client, Integer bevelWidth, TButtonStyle style,
                     bool isRounded, bool isDown, bool isFocused);

enum TBitBtnKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Where a glyph button (TBitBtn, TSpeedButton) puts its glyph beside its caption, and the ranges
// their setters bring the values into.
struct TGlyphPlacement {
  TButtonLayout layout = blGlyphLeft;
  Integer margin = -1;    // -1: the pair centred
  Integer numGlyphs = 1;  // images side by side in the glyph, 1 to 4
  Integer spacing = 4;    // -1: the free room shared out evenly
  static Integer MarginInRange(Integer value) { return value < -1 ? -1 : value; }
  static Integer NumGlyphsInRange(Integer value) { return value < 1 ? 1 : value > 4 ? 4 : value; }
};

constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;

// A button of a kind: a kind other than bkCustom gives it its caption, its modal result and (OK
// and Yes) the default or (Cancel and No) the cancel role; a form file then stores the caption and
// the modal result only where they differ from the kind's. bkClose closes the button's form. The
// glyph (Glyph.Data) is drawn beside the caption by Layout, Margin and Spacing.
class TBitBtn : public TButton {
  VCL_DECLARE_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;
  TBitmap* GetGlyph() const { return FGlyph; }
  void SetGlyph(TBitmap* value);
  TBitBtnKind GetKind() const { return FKind; }
  void SetKind(TBitBtnKind value);
  TButtonLayout GetLayout() const { return FPlacement.layout; }
  void SetLayout(TButtonLayout value);
  Integer GetMargin() const { return FPlacement.margin; }
  void SetMargin(Integer value);
  Integer GetNumGlyphs() const { return FPlacement.numGlyphs; }
  void SetNumGlyphs(Integer value);
  Integer GetSpacing() const { return FPlacement.spacing; }
  void SetSpacing(Integer value);
  TButtonStyle GetStyle() const { return FStyle; }
  void SetStyle(TButtonStyle value) { FStyle = value; }
  void Click() override;
  // What the kind gives: the caption and the modal result (bkCustom: none).
  static String KindCaption(TBitBtnKind kind);
  static TModalResult KindModalResult(TBitBtnKind kind);

 protected:
  void Loaded() override;
  void Paint() override;

 private:
  TBitmap* FGlyph;
  TBitBtnKind FKind = bkCustom;
  TGlyphPlacement FPlacement;
  TButtonStyle FStyle = bsAutoDetect;
};

}  // namespace vcl

namespace vcl {

// A button without a window for tool bars: a glyph and a caption on a raised face, or on nothing
// (Flat) until the mouse is over it. With a GroupIndex it stays Down when clicked and the others
// of its group on the same parent come up; AllowAllUp lets a click bring the last one up too.
class TSpeedButton : public TGraphicControl {
  VCL_DECLARE_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value);
  Integer GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Integer value);
  bool GetDown() const { return FDown; }
  void SetDown(bool value);  // ignored without a group; in a group the others come up
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);
  TBitmap* GetGlyph() const { return FGlyph; }
  void SetGlyph(TBitmap* value);
  TButtonLayout GetLayout() const { return FPlacement.layout; }
  void SetLayout(TButtonLayout value);
  Integer GetMargin() const { return FPlacement.margin; }
  void SetMargin(Integer value);
  Integer GetNumGlyphs() const { return FPlacement.numGlyphs; }
  void SetNumGlyphs(Integer value);
  Integer GetSpacing() const { return FPlacement.spacing; }
  void SetSpacing(Integer value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool IsPressed() const { return FPressed; }  // held down by the mouse
  bool IsHot() const { return FMouseInControl; }
  void Click() override;
  bool IsDownStored() const;        // not when it is the action's Checked
  bool IsGroupIndexStored() const;  // not when it is the action's

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  void CMMouseEnter(TMessage& message);
  void CMMouseLeave(TMessage& message);
  void CMEnabledChanged(TMessage& message);
  void CMDialogChar(TMessage& message);  // Alt and its accelerator: a click
  void Press();                          // what a click does to Down, then the click
  void GroupChanged();                   // the others of the group come up
  TBitmap* FGlyph;
  Integer FGroupIndex = 0;
  bool FAllowAllUp = false;
  bool FDown = false;
  bool FFlat = false;
  bool FTransparent = true;
  bool FPressed = false;
  bool FMouseInControl = false;
  TGlyphPlacement FPlacement;
};

}  // namespace vcl
