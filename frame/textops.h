// Text and number operations on the platform string: cutting texts into
// pieces, recognising and reading numbers written with digits, points,
// commas and minus signs, and formatting numbers. Comparisons are
// case-sensitive unless an operation says otherwise.
#pragma once

#include <vector>

#include "zccollections.h"
#include "zcstring.h"

// A text looks numeric when it is empty or begins with one of these.
inline constexpr const wchar_t* kNumberCharacters = L"0123456789.,-";
// Removed from both ends of each piece by the trimming splits.
inline constexpr const wchar_t* kTrimCharacters = L"\t\n ";

// With separators: empties out, then appends the pieces of text between
// separator characters (runs count as one, none at the ends give empty
// pieces); with trim each piece loses the trim characters at both ends (a
// piece of blanks is appended as ""). Without separators text is appended
// whole and out is not emptied.
void splitToArray(CString text, CString separators, CStringArray& out, bool trim);
void splitToVector(CString text, CString separators, std::vector<CString>& out, bool trim);
// Appends the alternating runs of number characters and other characters.
void splitNumberRuns(CString text, CStringArray& out);
// Appends the pieces of width characters (the last may be shorter); a width
// below 1 appends nothing.
void splitFixedWidth(CString text, int width, CStringArray& out);

bool startsLikeNumber(CString text);
// The text without blanks at its ends, read as an integer (_wtoi); false,
// out unchanged, when it does not look numeric.
bool parseInt(const CString& text, int& out);
// Replaces every "," of the text itself by "." and reads it (_wtof); false,
// nothing changed, when it does not look numeric.
bool parseReal(CString& text, double& out);
// "%0.4f".
CString formatReal(double x);
// x in the given format. The format must hold exactly one conversion of a
// real ("%e", "%f", "%g", "%a" in either case, with flags, width and
// precision written out) besides "%%"; any other format is not used, and x
// is formatted as formatReal does.
CString formatRealWith(double x, CString format);
// "%i".
CString intToText(int n);
// out = n in "%d".
void formatIntInto(CString& out, int n);

CString chooseText(bool flag, CString a, CString b);
bool textEquals(CString a, CString b);
bool textContains(CString a, CString b);
// Removes the first occurrence of part; without one the text stays.
void removeFirst(CString& text, CString part);
// Reverses the text in place and returns it.
CString& reverseText(CString& text);
// The host's wildcard match, letter case ignored.
bool wildcardMatch(CString text, CString pattern);
// The text strictly between the first start marker and the first end marker
// after it; "" when either is missing.
CString textBetween(CString text, CString startMarker, CString endMarker);
