// Images over memory: see win_image.h.
#include "win_image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fstream>
#include <utility>

#include "zccrt.h"
#include "zcsafefile.h"

namespace {

// Bitmaps larger than this many bytes of pixels are refused.
constexpr std::size_t kMaxPixelBytes = 256u << 20;

// Builds the value byte by byte with the lowest byte first, so p needs no alignment and the host's
// byte order does not matter: 36 00 00 00 in hex gives 54. Each byte is widened to unsigned first,
// so a high bit in p[3] is not shifted into a sign bit. The caller must have checked that four
// bytes can be read.
std::uint32_t readU32(const BYTE* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t readU16(const BYTE* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
// Writes the low byte first, which is the order readU32 expects, so what saveToBytes writes can be
// read back by Load.
void putU32(std::vector<BYTE>& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<BYTE>(v >> (8 * k)));
}
void putU16(std::vector<BYTE>& out, std::uint16_t v) {
  out.push_back(static_cast<BYTE>(v));
  out.push_back(static_cast<BYTE>(v >> 8));
}

// Attach and Detach of the wrappers that hold one handle: attaching needs a
// handle and an empty wrapper.
template <typename H>
BOOL attachHandle(H& held, H handle) {
  // A refused attach changes nothing: the wrapper keeps the handle it has and the caller keeps the
  // one it offered.
  if (!handle || held) return FALSE;
  held = handle;
  return TRUE;
}

template <typename H>
H detachHandle(H& held) {
  // Leaves the wrapper empty, so it can attach again; detaching an empty wrapper returns null.
  return std::exchange(held, nullptr);
}

// Sets the pixels of a width x height rectangle at (x, y); the image clips.
void fillRect(CImage& image, int x, int y, int width, int height, COLORREF color) {
  // A zero or negative extent runs no iteration. ImageList_DrawIndirect relies on this when the
  // offset reaches past the icon.
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) image.SetPixel(x + i, y + j, color);
  }
}

}  // namespace

BOOL CImage::Create(int width, int height, int bitsPerPixel, DWORD flags) {
  return CreateEx(width, height, bitsPerPixel, BI_RGB, nullptr, flags);
}

BOOL CImage::CreateEx(int width, int height, int bitsPerPixel, DWORD compression, const DWORD* bitmasks,
                      DWORD flags) {
  // An image that already has pixels is refused, so a caller has to Destroy first, as Load does.
  // The smallest int is refused because its negation below would not fit in an int.
  if (!IsNull() || width <= 0 || height == 0 || height == std::numeric_limits<int>::min()) return FALSE;
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return FALSE;
  if (compression != BI_RGB && !(compression == BI_BITFIELDS && bitsPerPixel == 32)) return FALSE;
  int rows = height < 0 ? -height : height;
  // Rows are padded to a multiple of four bytes. Three pixels at 24 bits are 72 bits: (72 + 31) /
  // 32 is 3, times 4 gives a stride of 12, of which 9 bytes are pixels.
  std::size_t stride = ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32) * 4;
  // Checked before a field is set, so a refusal leaves the object empty. The limit also keeps the
  // stride small enough for the cast to int below.
  if (stride * static_cast<std::size_t>(rows) > kMaxPixelBytes) return FALSE;
  width_ = width;
  height_ = rows;
  bpp_ = bitsPerPixel;
  stride_ = static_cast<int>(stride);
  // The sign of the height gives the row order: positive means the bottom row comes first in
  // memory. height_ itself holds the count without the sign.
  bottomUp_ = height > 0;
  bits_.assign(stride * static_cast<std::size_t>(rows), 0);
  return TRUE;
}

void CImage::Destroy() {
  // clear alone would keep the capacity; the next call asks for the memory to be given back.
  bits_.clear();
  bits_.shrink_to_fit();
  width_ = height_ = bpp_ = stride_ = 0;
  bottomUp_ = true;
}

// Returns the address of the top left pixel, not of the start of the buffer. In a bottom-up image
// that is the last row in memory, so the next row down lies one stride lower.
void* CImage::GetBits() { return IsNull() ? nullptr : pixel(0, 0); }
const void* CImage::GetBits() const { return IsNull() ? nullptr : pixel(0, 0); }

BYTE* CImage::pixel(int x, int y) {
  // With 10 rows stored bottom-up, y 0 is row 9 in memory and y 9 is row 0. Nothing is checked
  // here: callers test for an empty image and for the range of x and y first.
  int row = bottomUp_ ? height_ - 1 - y : y;
  return bits_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_) +
         static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp_ / 8);
}

// Casting const away is harmless here, since the other overload only computes an address.
const BYTE* CImage::pixel(int x, int y) const { return const_cast<CImage*>(this)->pixel(x, y); }

COLORREF CImage::GetPixel(int x, int y) const {
  // A point outside the image reads as 0, the same value as a black pixel.
  if (IsNull() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const BYTE* p = pixel(x, y);  // blue, green, red
  return RGB(p[2], p[1], p[0]);
}

void CImage::SetPixel(int x, int y, COLORREF color) {
  // Points outside are dropped silently. This is the clipping that fillRect depends on.
  if (IsNull() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  BYTE* p = pixel(x, y);
  p[0] = GetBValue(color);
  p[1] = GetGValue(color);
  p[2] = GetRValue(color);
  // Only 32-bit pixels have a fourth byte. At 24 bits p[3] would be the blue of the next pixel, or
  // lie beyond the pixels of the row.
  if (bpp_ == 32) p[3] = 0xFF;
}

HDC CImage::GetDC() const {
  if (IsNull()) return nullptr;
  // Each call returns the address of the same dc_ inside the image, so the handle is good only as
  // long as the image lives. dc_.image leads drawing calls to the pixels, and dc_.wrapper lets
  // CDC::FromHandle find dcWrapper_.
  dc_.image = const_cast<CImage*>(this);
  dc_.wrapper = &dcWrapper_;
  dcWrapper_.m_hDC = &dc_;
  ++dcCount_;
  return &dc_;
}

void CImage::ReleaseDC() const {
  // Surplus releases are ignored, so the count does not fall below zero.
  if (dcCount_ > 0) --dcCount_;
}

HRESULT CImage::Load(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const BYTE*>(data);
  // 54 bytes are the 14-byte file header and the 40-byte info header. This check keeps the
  // fixed-offset reads below inside the data.
  if (!bytes || size < 54 || bytes[0] != 'B' || bytes[1] != 'M') return E_FAIL;
  std::uint32_t offset = readU32(bytes + 10);
  std::uint32_t headerSize = readU32(bytes + 14);
  // Info headers longer than 40 bytes are accepted, but only their first 40 bytes are looked at.
  if (headerSize < 40 || 14u + headerSize > size) return E_FAIL;
  auto width = static_cast<std::int32_t>(readU32(bytes + 18));
  auto height = static_cast<std::int32_t>(readU32(bytes + 22));
  std::uint16_t planes = readU16(bytes + 26);
  std::uint16_t bpp = readU16(bytes + 28);
  std::uint32_t compression = readU32(bytes + 30);
  if (planes != 1 || (bpp != 24 && bpp != 32) || compression != BI_RGB) return E_FAIL;
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return E_FAIL;
  // Negated in 64 bits, then used as a plain row count; the sign itself goes on to Create, which
  // takes the row order from it.
  std::size_t rows = static_cast<std::size_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
  std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  // offset is compared with size first, so the subtraction cannot wrap. A 2 x 2 image at 24 bits
  // has a stride of 8 and needs 16 bytes, so with offset 54 the data must be at least 70 bytes
  // long.
  if (stride * rows > kMaxPixelBytes || offset > size || size - offset < stride * rows) return E_FAIL;
  // The data has passed its checks by now, so a bad file leaves the current image as it was.
  // Create needs an empty image, hence Destroy. data must not point into this image's own pixels,
  // which are freed here.
  Destroy();
  if (!Create(width, height, bpp)) return E_FAIL;
  // Create computed the same stride and row order from the same numbers, so the rows can be copied
  // as one block.
  std::memcpy(bits_.data(), bytes + offset, stride * rows);
  return S_OK;
}

HRESULT CImage::Load(LPCWSTR fileName) {
  if (!fileName) return E_INVALIDARG;
  std::ifstream in(zchost::diskPath(fileName), std::ios::binary);
  if (!in) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  in.seekg(0, std::ios::end);
  std::streamoff length = in.tellg();
  // Tested before the buffer is allocated. A failed tellg gives -1, and the extra 4096 bytes leave
  // room for headers around the largest allowed picture.
  if (length < 0 || static_cast<std::uint64_t>(length) > kMaxPixelBytes + 4096) return E_FAIL;
  in.seekg(0, std::ios::beg);
  std::vector<BYTE> bytes(static_cast<std::size_t>(length));
  // A short read counts as a failure. An empty file skips the read and is then refused by the
  // other Load for its size.
  if (length > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), length)) return E_FAIL;
  return Load(bytes.data(), bytes.size());
}

std::vector<BYTE> CImage::saveToBytes() const {
  std::vector<BYTE> out;
  if (IsNull()) return out;
  // The size limit in CreateEx keeps this within 32 bits.
  auto pixelBytes = static_cast<std::uint32_t>(bits_.size());
  out.reserve(54 + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  // The whole file: 14 + 40 header bytes and the pixels, so 70 for a 2 x 2 image at 24 bits. An
  // empty image has already returned an empty vector.
  putU32(out, 54 + pixelBytes);
  putU32(out, 0);
  putU32(out, 54);
  putU32(out, 40);
  putU32(out, static_cast<std::uint32_t>(width_));
  // A negative height marks top-down rows. The pixels are written in memory order, so this sign is
  // what lets Load restore the picture the right way up.
  putU32(out, static_cast<std::uint32_t>(bottomUp_ ? height_ : -height_));
  putU16(out, 1);
  putU16(out, static_cast<std::uint16_t>(bpp_));
  putU32(out, BI_RGB);
  putU32(out, pixelBytes);
  putU32(out, 2835);  // 72 dots an inch
  putU32(out, 2835);
  putU32(out, 0);
  putU32(out, 0);
  out.insert(out.end(), bits_.begin(), bits_.end());
  return out;
}

HRESULT CImage::Save(LPCWSTR fileName) const {
  if (!fileName || IsNull()) return E_FAIL;
  std::vector<BYTE> bytes = saveToBytes();
  // A picture on disk is replaced only by a whole new one.
  const int error = zchost::replaceFileContents(
      zchost::diskPath(fileName), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // A missing folder, or a file where a folder should be, is told apart from the other failures,
  // which all become E_FAIL.
  if (error == ENOENT || error == ENOTDIR) return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
  return error == 0 ? S_OK : E_FAIL;
}

// ---------------------------------------------------------------------------

CDC* CDC::FromHandle(HDC dc) { return dc ? dc->wrapper : nullptr; }

BOOL CDC::Attach(HDC dc) { return attachHandle(m_hDC, dc); }
HDC CDC::Detach() { return detachHandle(m_hDC); }

COLORREF CDC::GetPixel(int x, int y) const {
  // CLR_NONE means that there is no image to read; a point outside an existing image gives 0 from
  // CImage::GetPixel instead.
  return m_hDC && m_hDC->image ? m_hDC->image->GetPixel(x, y) : CLR_NONE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  if (!m_hDC || !m_hDC->image) return CLR_NONE;
  m_hDC->image->SetPixel(x, y, color);
  return color;
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  if (m_hDC && m_hDC->image) fillRect(*m_hDC->image, x, y, width, height, color);
}

BOOL ImageList_DrawIndirect(IMAGELISTDRAWPARAMS* params) {
  // A CImageList or CDC without a handle passes null through to here, and this line refuses it.
  if (!params || !params->himl || !params->hdcDst || !params->hdcDst->image || params->i < 0) return FALSE;
  CImage& image = *params->hdcDst->image;
  int icon = params->himl->iconSize;
  // ILD_NORMAL draws at the icon's size: a zero extent means the whole icon,
  // a larger one is bounded by it.
  int width = params->cx > 0 ? std::min(params->cx, icon) : icon;
  int height = params->cy > 0 ? std::min(params->cy, icon) : icon;
  // The offset into the icon shortens what is drawn: a 16-pixel icon with cx 0 and xBitmap 4 gives
  // a width of 12, still starting at params->x. Negative offsets count as zero; one beyond the
  // icon makes the width negative and nothing is painted.
  width -= std::max(0, params->xBitmap);
  height -= std::max(0, params->yBitmap);
  fillRect(image, params->x, params->y, width, height, zchost::systemIconColor(params->i));
  return TRUE;
}

BOOL CImageList::Attach(HIMAGELIST list) { return attachHandle(m_hImageList, list); }
HIMAGELIST CImageList::Detach() { return detachHandle(m_hImageList); }

BOOL CImageList::DrawIndirect(CDC* dc, int image, POINT pt, SIZE sz, POINT origin, UINT style, DWORD rop,
                              COLORREF back, COLORREF fore, DWORD state, DWORD frame, COLORREF effect) {
  if (!dc) return FALSE;
  IMAGELISTDRAWPARAMS params;
  params.himl = m_hImageList;
  params.i = image;
  params.hdcDst = dc->m_hDC;
  params.x = pt.x;
  params.y = pt.y;
  params.cx = sz.cx;
  params.cy = sz.cy;
  params.xBitmap = origin.x;
  params.yBitmap = origin.y;
  params.rgbBk = back;
  params.rgbFg = fore;
  params.fStyle = style;
  params.dwRop = rop;
  params.fState = state;
  params.Frame = frame;
  params.crEffect = effect;
  return ImageList_DrawIndirect(&params);
}

BOOL CImageList::DrawIndirect(IMAGELISTDRAWPARAMS* params) {
  if (!params) return FALSE;
  // Overwrites the himl the caller put in, so the picture comes from this list; the caller's
  // structure keeps the change.
  params->himl = m_hImageList;
  return ImageList_DrawIndirect(params);
}
