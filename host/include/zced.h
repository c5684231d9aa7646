// The host's editor and console: printing to the command line, point and
// corner input, object snap, coordinate-system conversion, status texts and
// wildcard matching.
//
// There is no user here: the console is captured in memory and the editor
// answers prompts from a queue that the caller (a test, a script) fills.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zcadstd.h"
#include "zcge.h"
#include "zcresbuf.h"

// Prints to the command line. The format follows the Windows wide printf
// rules (%s and %c wide, %S and %C narrow, %I64d, ...; "C" locale), plus the
// host's real conversion "%W.Pq<m>" (for instance "%9.16q0"): the real in
// fixed notation with P digits after the point (6 when no precision is
// given), right-aligned in a field of W characters (flags as for %f); the
// mode digit m after the q is read and ignored, every mode printing the
// decimal form. %n writes nothing. Returns the number of characters printed.
int zcutPrintf(const wchar_t* format, ...);

// Asks for a point: prints the prompt and takes the next scripted answer.
// base (null for none) is the base point of the rubber band, in user
// coordinates. RTNORM with the answer in result; RTCAN for a cancel answer
// and RTERROR when no answer is queued, leaving result untouched.
int zcedGetPoint(const ads_point base, const wchar_t* prompt, ads_point result);
// The same for the opposite corner of a rectangle from base.
int zcedGetCorner(const ads_point base, const wchar_t* prompt, ads_point result);

// The snap point nearest to pt (user coordinates) that the entities of the
// working database's model space offer for the modes, within an aperture of
// 10 drawing units. mode holds comma-separated mode names ("end", "mid",
// "cen", "nod", "qua", "ins", "per", "tan", "nea"; case ignored, a leading
// "_" allowed, the first three letters suffice). RTNORM with the point in
// result (user coordinates); RTERROR, result untouched, when nothing is in
// reach, no mode is known or there is no working database.
int zcedOsnap(const ads_point pt, const wchar_t* mode, ads_point result);

// Converts pt between coordinate systems given as RTSHORT result buffers:
// 0 the world, 1 the current user coordinate system. With disp non-zero pt
// is a displacement (the origin does not take part). RTNORM, or RTERROR for
// a missing or unknown code (result untouched).
int zcedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);
// The same conversions from user to world coordinates and back; vec treats
// the point as a displacement.
bool zcdbUcs2Wcs(const ads_point p, ads_point q, bool vec);
bool zcdbWcs2Ucs(const ads_point p, ads_point q, bool vec);

// The name of the status ("eOk", "eInvalidInput", ...); "Unknown error
// status" for a value without a name.
const wchar_t* zcadErrorStatusText(Zcad::ErrorStatus status);

// Wildcard match of string against pattern: # a digit, @ a letter, . a
// character that is neither letter nor digit, * any sequence (also empty),
// ? any one character, ~ at the start of a pattern negates it, [...] one of
// the characters (ranges a-z allowed), [~...] one character not among them,
// ` takes the next character literally, and a comma separates alternative
// patterns (the string matches when it matches any). RTNORM on a match,
// RTERROR otherwise (also for a null string or pattern).
int zcutWcMatchEx(const wchar_t* string, const wchar_t* pattern, bool ignoreCase);

namespace zchost {

// The console.
std::wstring consoleText();
void clearConsole();
// Also write what is printed to standard output (UTF-8); off by default.
void setConsoleEcho(bool echo);
bool consoleEcho();

// The editor's scripted answers, taken in the order they were queued. Point
// answers are in user coordinates.
void pushPointAnswer(const ZcGePoint3d& point);
void pushCancelAnswer();
std::size_t pendingAnswers();

// What each point or corner prompt was asked with.
struct PromptRecord {
  enum class Kind { kPoint, kCorner };
  Kind kind = Kind::kPoint;
  std::wstring prompt;
  bool hasBase = false;
  ZcGePoint3d base;
};
std::vector<PromptRecord> promptLog();
// Empties the answer queue and the prompt log.
void clearAnswers();

// The user coordinate system: origin and the directions of its x and y
// axes, in world coordinates (the y axis is made perpendicular to the x
// axis; z = x cross y). False, nothing changed, for axes that are zero or
// parallel. The default is the world.
bool setUcs(const ZcGePoint3d& origin, const ZcGeVector3d& xAxis, const ZcGeVector3d& yAxis);
void resetUcs();
// The user system's points in world coordinates: world = ucsToWorld * ucs.
ZcGeMatrix3d ucsToWorld();

}  // namespace zchost
