// The image list: a windowless component holding images of one size, drawn by index.
#pragma once

#include <vector>

#include "vcl/Graphics.h"

namespace vcl {

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType { itImage, itMask };
enum TColorDepth { cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit };

// Its images come from a form file's Bitmap data (the image-list stream: an "IL" header, the
// images in rows of four as a BMP, then, when masked, their mask as a 1-bit BMP), or from Add.
// The data read is kept and written back as read until an image is added. Left and Top are where the designer
// shows the component.
class TImageList : public TComponent {
  VCL_DECLARE_CLASS(TImageList, TComponent)
 public:
  explicit TImageList(TComponent* owner);
  ~TImageList() override;
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer value);  // clears the images, as a new size does in the classic list
  Integer GetHeight() const { return FHeight; }
  void SetHeight(Integer value);  // clears the images
  Integer GetCount() const { return static_cast<Integer>(FImages.size()); }
  // Image `index` on `canvas` at (x, y), its masked pixels left out; nothing for a bad index.
  void Draw(TCanvas* canvas, Integer x, Integer y, Integer index);
  // Disabled (`enabled` false): the image's dark pixels engraved, as disabled menu items show it.
  void Draw(TCanvas* canvas, Integer x, Integer y, Integer index, bool enabled);
  TColor GetPixel(Integer index, Integer x, Integer y) const;  // clNone where masked or outside
  void Clear();
  // Adds the top-left Width x Height of `image`, its pixels of colour `transparent` left out
  // (clNone: none); returns its index. The Bitmap data is then written anew from the images.
  Integer Add(TBitmap* image, TColor transparent = clNone);
  String GetBitmapData() const { return FData; }
  // Raises EInvalidGraphic for data that is not an image-list stream.
  void SetBitmapData(const String& data);
  Integer GetAllocBy() const { return FAllocBy; }
  void SetAllocBy(Integer value) { FAllocBy = value; }
  TColor GetBkColor() const { return FBkColor; }
  void SetBkColor(TColor value) { FBkColor = value; }
  TColor GetBlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor value) { FBlendColor = value; }
  TColorDepth GetColorDepth() const { return FColorDepth; }
  void SetColorDepth(TColorDepth value) { FColorDepth = value; }
  TDrawingStyle GetDrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle value) { FDrawingStyle = value; }
  TImageType GetImageType() const { return FImageType; }
  void SetImageType(TImageType value) { FImageType = value; }
  bool GetMasked() const { return FMasked; }
  void SetMasked(bool value) { FMasked = value; }
  bool GetShareImages() const { return FShareImages; }
  void SetShareImages(bool value) { FShareImages = value; }
  Integer GetDesignLeft() const { return FDesignLeft; }
  void SetDesignLeft(Integer value) { FDesignLeft = value; }
  Integer GetDesignTop() const { return FDesignTop; }
  void SetDesignTop(Integer value) { FDesignTop = value; }
  Integer GetTag() const { return FTag; }
  void SetTag(Integer value) { FTag = value; }
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

 private:
  struct Image {
    std::vector<TColor> pixels;  // clNone where masked
  };
  void EncodeData();  // FData from FImages: the stream the classic list writes
  std::vector<Image> FImages;
  String FData;
  Integer FWidth = 16, FHeight = 16;
  Integer FAllocBy = 4;
  TColor FBkColor = clNone, FBlendColor = clNone;
  TColorDepth FColorDepth = cdDeviceDependent;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
  bool FMasked = true, FShareImages = false;
  Integer FDesignLeft = 0, FDesignTop = 0, FTag = 0;
  TNotifyEvent FOnChange;
};

}  // namespace vcl
