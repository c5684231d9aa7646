// Images over memory: the platform's image object (a device-independent
// bitmap of 24 or 32 bits a pixel, loaded from and saved to BMP files or
// bytes), its drawing context, and the image list that draws the shell's
// icons into it.
#pragma once

#include <vector>

#include "win_shell.h"
#include "zcwin.h"

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr DWORD ILS_NORMAL = 0x0000;

class CImage;
class CDC;
struct HDC__ {
  CImage* image = nullptr;
  CDC* wrapper = nullptr;
};
using HDC = HDC__*;

// The platform's drawing-context wrapper, as far as the image needs it.
class CDC {
 public:
  CDC() = default;
  explicit CDC(HDC dc) : m_hDC(dc) {}
  virtual ~CDC() = default;
  // The wrapper of the handle, kept with the image the handle draws into.
  static CDC* FromHandle(HDC dc);
  BOOL Attach(HDC dc);
  HDC Detach();
  HDC GetSafeHdc() const { return m_hDC; }
  COLORREF GetPixel(int x, int y) const;
  COLORREF SetPixel(int x, int y, COLORREF color);
  void FillSolidRect(int x, int y, int width, int height, COLORREF color);

  HDC m_hDC = nullptr;
};


class CImage {
 public:
  static constexpr DWORD createAlphaChannel = 0x01;

  CImage() = default;
  ~CImage() { Destroy(); }
  CImage(const CImage&) = delete;
  CImage& operator=(const CImage&) = delete;

  // A positive height makes a bottom-up bitmap, a negative one a top-down
  // bitmap. Only 24 and 32 bits a pixel are supported. New pixels are black.
  // Fails (FALSE) when the image already holds a bitmap.
  BOOL Create(int width, int height, int bitsPerPixel, DWORD flags = 0);
  BOOL CreateEx(int width, int height, int bitsPerPixel, DWORD compression, const DWORD* bitmasks = nullptr,
                DWORD flags = 0);
  void Destroy();
  bool IsNull() const { return bits_.empty(); }

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetBPP() const { return bpp_; }
  // Bytes from one row to the next one down: negative for a bottom-up bitmap.
  int GetPitch() const { return bottomUp_ ? -stride_ : stride_; }
  // The first byte of the top row.
  void* GetBits();
  const void* GetBits() const;
  bool IsDIBSection() const { return true; }
  bool IsBottomUp() const { return bottomUp_; }
  DWORD compression() const { return BI_RGB; }
  bool hasPalette() const { return false; }

  // Pixels outside the image read as 0 and are not written.
  COLORREF GetPixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);

  // The drawing context of the image; each GetDC needs one ReleaseDC.
  HDC GetDC() const;
  void ReleaseDC() const;
  int openDCs() const { return dcCount_; }

  // BMP files (24 or 32 bits, uncompressed). S_OK, or E_FAIL for bytes
  // that are no such bitmap, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) for a
  // missing file. Loading replaces what the image held.
  HRESULT Load(LPCWSTR fileName);
  HRESULT Load(const void* bytes, std::size_t size);
  HRESULT Save(LPCWSTR fileName) const;
  std::vector<BYTE> saveToBytes() const;

 private:
  BYTE* pixel(int x, int y);
  const BYTE* pixel(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  int bpp_ = 0;
  int stride_ = 0;
  bool bottomUp_ = true;
  std::vector<BYTE> bits_;  // rows in memory order (the bottom row first when bottom-up)
  mutable HDC__ dc_;
  mutable CDC dcWrapper_;
  mutable int dcCount_ = 0;
};

struct IMAGELISTDRAWPARAMS {
  DWORD cbSize = sizeof(IMAGELISTDRAWPARAMS);
  HIMAGELIST himl = nullptr;
  int i = 0;
  HDC hdcDst = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  int xBitmap = 0;
  int yBitmap = 0;
  COLORREF rgbBk = CLR_DEFAULT;
  COLORREF rgbFg = CLR_DEFAULT;
  UINT fStyle = ILD_NORMAL;
  DWORD dwRop = SRCCOPY;
  DWORD fState = ILS_NORMAL;
  DWORD Frame = 0;
  COLORREF crEffect = CLR_DEFAULT;
};
BOOL ImageList_DrawIndirect(IMAGELISTDRAWPARAMS* params);

// The platform's image list over a list handle; only the shell's system
// lists exist here. Their icons are squares of one colour each
// (zchost::systemIconColor), of the list's icon size.
class CImageList {
 public:
  CImageList() = default;
  virtual ~CImageList() = default;  // the system lists belong to the shell
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  // Draws the icon at pt; the extent sz bounds the drawn part, which is at
  // most the icon's own size (ILD_NORMAL does not scale), and origin is the
  // first pixel of the icon that is drawn.
  BOOL DrawIndirect(CDC* dc, int image, POINT pt, SIZE sz, POINT origin, UINT style = ILD_NORMAL,
                    DWORD rop = SRCCOPY, COLORREF back = CLR_DEFAULT, COLORREF fore = CLR_DEFAULT,
                    DWORD state = ILS_NORMAL, DWORD frame = 0, COLORREF effect = CLR_DEFAULT);
  BOOL DrawIndirect(IMAGELISTDRAWPARAMS* params);

  HIMAGELIST m_hImageList = nullptr;
};
