// Proxy graphics: the picture a drawing keeps of a custom entity, so that a
// host without the entity's application can still show it.
//
// The picture is what the entity draws for the proxy regeneration type
// (kZcGiSaveWorldDrawForProxy), in the binary form drawing files carry: a
// header (the size of the whole in bytes, the number of commands), then one
// command after the other, each its size in bytes (header included), its
// type and its data; all numbers little-endian, 32-bit integers and 64-bit
// reals, texts NUL-terminated and padded to four bytes. The commands written
// are polylines, circles, arcs (centre form and three points), Unicode texts
// and colour changes; a reader skips the commands it does not know by their
// size. DXF files carry the bytes in the entity's common part: the size in
// group 92, the bytes in group 310 chunks of hex text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zcgi.h"

class ZcDbEntity;

namespace zchost {

using ProxyGraphics = std::vector<std::uint8_t>;

// The commands of the binary form that this host writes and draws.
enum class ProxyGraphicsCommand : std::uint32_t {
  kCircle = 2,
  kCircularArc = 4,
  kCircularArc3Points = 5,
  kPolyline = 6,
  kText = 10,
  kColor = 14,
  kTrueColor = 22,
  kUnicodeText = 36,
};

// The primitives in the binary form, with a colour command wherever the
// colour changes; empty when there are no primitives.
ProxyGraphics encodeProxyGraphics(const std::vector<ZcGiRecordedPrimitive>& primitives);
// The same into out (its storage kept from the use before).
void encodeProxyGraphics(const std::vector<ZcGiRecordedPrimitive>& primitives, ProxyGraphics& out);

// What the entity (open for read) draws for the proxy regeneration type,
// in the binary form; empty when it draws nothing.
ProxyGraphics proxyGraphicsOf(const ZcDbEntity* entity);
// The same drawn through the recorder (emptied and its traits reset first,
// so that it draws as a new one) into out: a writer of many entities keeps
// the storage of both from one entity to the next.
void proxyGraphicsOf(const ZcDbEntity* entity, ZcGiRecordingWorldDraw& draw, ProxyGraphics& out);

// Draws the picture through the world draw. False when the data is damaged
// (a size that does not fit, a command cut short); what came before the
// damage has been drawn.
bool drawProxyGraphics(const ProxyGraphics& data, ZcGiWorldDraw* worldDraw);

// The DXF form: hex text in chunks of at most 127 bytes, and back. Decoding
// fails (false) on a character that is not a hex digit or an odd length.
constexpr std::size_t kProxyGraphicsChunkBytes = 127;
std::vector<std::string> proxyGraphicsChunks(const ProxyGraphics& data);
// Appends the bytes as hex text (upper-case digits), as the chunks hold them.
void appendProxyGraphicsHex(std::string& out, const std::uint8_t* data, std::size_t size);
bool appendProxyGraphicsChunk(const std::string& hex, ProxyGraphics& data);

}  // namespace zchost
