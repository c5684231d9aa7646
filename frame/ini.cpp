/*
 * Turns settings text into sections, maps from key to value that also hold their own name under
 * kNameKey. File and in-memory input both go line by line through parseLine, which collects pairs
 * in filling_; closeSection moves the finished section to sections_. The settings path is shared
 * by all objects, whereas each object has its own sections_. A key that is absent reads as empty
 * text.
 */
#include "ini.h"

#include <cmath>

#include "class_table.h"
#include "printer.h"
#include "textops.h"
#include "zccrt.h"
#include "zcfile.h"

namespace {

// Text ending in a line feed gives no empty last line. A carriage return is dropped only before a
// line feed: "a\r\nb\r" gives "a" and "b\r".
std::vector<CString> splitLines(const std::wstring& text) {
  std::vector<CString> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(L'\n', pos);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(pos, end - pos);
    // Text mode reads "\r\n" as a line end.
    if (!line.empty() && line.back() == L'\r' && end < text.size()) line.pop_back();
    lines.emplace_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

}  // namespace

double IniCursor::number() const { return INI::getDouble(value()); }

INI::INI() {
  if (!isLoaded()) {
    settingsPath() = AppFilesRepo().defaultsIniPath();
    load();
  }
}

// Builds an object without reading the file. load needs this form: the default constructor calls
// load, so using it there would recurse without end.
INI::INI(NoRead) {}

INI::INI(const INI& other) : sections_(other.sections_) {}

INI& INI::operator=(const INI& other) {
  if (this != &other) {
    sections_ = other.sections_;
    filling_.reset();
  }
  return *this;
}

INI::~INI() = default;

ZcString& INI::settingsPath() {
  static ZcString path;
  return path;
}

bool INI::isLoaded() const { return !settingsPath().IsEmpty() && !sections_.empty(); }

void INI::load() {
  // Reading into a fresh object replaces the old sections instead of adding to them; if the file
  // is not found, sections_ ends up empty.
  INI fresh{NoRead{}};
  fresh.readFile(settingsPath());
  sections_ = fresh.sections_;
}

void INI::readFile(const ZcString& path) {
  CFileFind finder;
  if (!finder.FindFile(path)) {
    ZWPrinter().print(path + L"! ");
    printErrorStatus(Zcad::eFileNotFound);
    return;
  }
  ZcWFile* stream = _wfopen(path, L"r, ccs=UNICODE");
  if (!stream) return;
  std::vector<CString> lines;
  {
    CStdioFile text(stream);
    CString line;
    while (text.ReadString(line)) lines.push_back(line);
  }
  fclose(stream);
  for (const CString& line : lines) parseLine(line);
  // No header follows the last section, so it has to be closed here or it would be lost.
  closeSection();
}

INI INI::parse(std::string_view bytes) {
  std::size_t mark = 0;
  const zchost::TextEncoding encoding = zchost::detectEncoding(bytes, &mark);
  return parseLines(splitLines(zchost::decodeText(bytes.substr(mark), encoding)));
}

INI INI::parseLines(const std::vector<CString>& lines) {
  INI ini{NoRead{}};
  for (const CString& line : lines) ini.parseLine(line);
  ini.closeSection();
  return ini;
}

void INI::parseLine(const CString& raw) {
  // The comment is cut first, so ";[A]" opens nothing. The header test comes before the pair test:
  // a line such as "x=[1]" starts a section named "1".
  const CString line = dropComment(raw);
  if (line.IsEmpty()) return;
  CString name;
  if (isHeader(line, &name)) {
    closeSection();
    openSection(name);
  } else if (isKeyValue(line)) {
    addPair(line);
  }
}

INI INI::selectSection(const CString& name) const {
  INI selected{NoRead{}};
  for (const IniSection& section : sections_) {
    // Sections sharing a name are all kept, in order; measurementsOf then uses the first.
    if (sectionName(section).CompareNoCase(name) == 0) selected.sections_.push_back(section);
  }
  return selected;
}

IniSection INI::sectionAt(std::size_t index) const { return index < sections_.size() ? sections_[index] : IniSection(); }

void INI::addSection(const CString& name, const IniSection& section) {
  IniSection copy(section);
  copy[kNameKey] = name;
  sections_.push_back(std::move(copy));
}

void INI::pushSection(const IniSection& section) { sections_.push_back(section); }

IniSection INI::makeSection(const CString& name) { return IniSection{{CString(kNameKey), name}}; }

CString INI::findValue(const IniSection& section, const CString& key) {
  auto it = section.find(key);
  return it == section.end() ? CString() : it->second;
}

bool INI::getBool(const IniSection& section, const CString& key) {
  const CString value = findValue(section, key);
  return value.CompareNoCase(L"TRUE") == 0 || value.CompareNoCase(L"T") == 0 || value == L"+";
}

int INI::getInt(const IniSection& section, const CString& key) {
  CString value = findValue(section, key);
  value.Trim(L' ');
  return startsLikeNumber(value) ? _wtoi(value) : 0;
}

double INI::getDouble(const IniSection& section, const CString& key) { return getDouble(findValue(section, key)); }

double INI::getDouble(const CString& value) {
  CString text(value);
  double x = 0.0;
  return parseReal(text, x) ? x : 0.0;
}

void INI::setValue(IniSection& section, const CString& key, const CString& value) { section[key] = value; }

void INI::setDouble(IniSection& section, const CString& key, double x) { section[key] = formatReal(x); }

Measurements INI::measurementsOf(const CString& name) {
  if (sections_.empty()) load();
  Measurements measurements;
  const INI selected = selectSection(name);
  if (selected.sectionCount() == 0) return measurements;
  // A value that reads as no finite number (1e999, "-inf") or names one
  // ("nan", "inf") is a bad value: it is left out, as a key the section does
  // not hold, so that the garment keeps its own default rather than a number
  // it cannot draw or file.
  for (const auto& [key, value] : selected.sections_.front()) {
    const double x = getDouble(value);
    if (std::isfinite(x) && std::isfinite(zchost::parseReal(value))) measurements.setValue(key, x);
  }
  return measurements;
}

CString INI::dropComment(const CString& line) {
  const int semicolon = line.Find(L';');
  return semicolon < 0 ? line : line.Left(semicolon);
}

bool INI::isHeader(const CString& line, CString* name) {
  const int open = line.Find(L'[');
  const int close = line.Find(L']');
  if (open < 0 || close <= open) return false;
  // The count leaves out both brackets: "[Sleeve]" has them at 0 and 7, giving 6 characters from
  // position 1. "[]" gives an empty name.
  if (name) *name = line.Mid(open + 1, close - open - 1);
  return true;
}

// The "=" must be at position 1 or later, so "=5", which has no key, is not a pair.
bool INI::isKeyValue(const CString& line) { return line.Find(L'=') >= 1; }

void INI::openSection(const CString& name) { filling_ = std::make_unique<IniSection>(makeSection(name)); }

void INI::addPair(const CString& line) {
  // Pairs before the first header have no section to go to and are dropped.
  if (!filling_) return;
  CStringArray pieces;
  splitToArray(line, L"=", pieces, true);
  // A pair whose key is kNameKey is skipped so that it cannot rename the section. For a repeated
  // key the later value replaces the earlier one.
  if (pieces.GetSize() < 2 || pieces[0] == kNameKey) return;
  (*filling_)[pieces[0]] = pieces[1];
}

void INI::closeSection() {
  if (!filling_) return;
  sections_.push_back(std::move(*filling_));
  filling_.reset();
}

std::intptr_t INI::appendText(CStringArray& list, const CString& text) { return list.Add(text); }

void INI::pushText(CStringArray& list, CString text) { list.Add(text); }
