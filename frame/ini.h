// The settings-file reader: "VelmoraDefaults.ini" in the "Config" folder
// beside the module, one section per garment of key=value lines whose keys
// are measurement names.
//
// Format: UTF-16LE text, or UTF-8 (with or without a byte-order mark). The
// first ";" of a line starts a comment. A line whose first "]" comes after
// its first "[" opens the section named by the text between them. A line
// whose first "=" stands after its first character is cut at "=" (runs
// count as one) into trimmed pieces; the first two are key and value, and
// the last line of a key in a section wins. Everything else is skipped.
//
// The reader never fails on content: any bytes give some set of sections
// (INI::parse takes them from memory; reading a file goes the same way).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "measurements.h"
#include "zccollections.h"
#include "zcstring.h"

// A section: key -> value in code-unit order of the keys; its own name is
// held under the reserved key "__NAME".
using IniSection = std::map<CString, CString>;

// Walks a section in key order.
class IniCursor {
 public:
  explicit IniCursor(const IniSection& section) : it_(section.begin()), end_(section.end()) {}
  bool done() const { return it_ == end_; }
  void next() {
    if (it_ != end_) ++it_;
  }
  CString key() const { return done() ? CString() : it_->first; }
  CString value() const { return done() ? CString() : it_->second; }
  // The value read as INI::getDouble reads it.
  double number() const;

 private:
  IniSection::const_iterator it_, end_;
};

class INI {
 public:
  static constexpr const wchar_t* kNameKey = L"__NAME";
  struct NoRead {};

  // Reads the settings file (settingsPath() is set to the module's defaults
  // path, AppFilesRepo::defaultsIniPath, first).
  INI();
  // Holds nothing and reads nothing.
  explicit INI(NoRead);
  INI(const INI& other);
  INI& operator=(const INI& other);
  virtual ~INI();

  // The module-wide path of the settings file.
  static ZcString& settingsPath();

  // The settings path is set and at least one section is held.
  bool isLoaded() const;
  // Replaces the sections by those of the file at the settings path.
  void load();
  // Adds the sections of the file. A missing file prints the path, "! "
  // and the status line of status 76; a file that cannot be opened gives
  // nothing, silently.
  void readFile(const ZcString& path);
  // The sections of file content in memory (the same rules as a file).
  static INI parse(std::string_view bytes);
  // The sections of lines already read.
  static INI parseLines(const std::vector<CString>& lines);

  // Copies of the sections of that name (letter case ignored), in order.
  virtual INI selectSection(const CString& name) const;
  // A copy of the section; an empty one for an index not below the count.
  IniSection sectionAt(std::size_t index) const;
  std::size_t sectionCount() const { return sections_.size(); }
  void addSection(const CString& name, const IniSection& section);
  void pushSection(const IniSection& section);
  static IniSection makeSection(const CString& name);

  // Values of a section (keys case-sensitive).
  static CString findValue(const IniSection& section, const CString& key);
  static CString sectionName(const IniSection& section) { return findValue(section, kNameKey); }
  // "TRUE", "T" or "+", letter case ignored.
  static bool getBool(const IniSection& section, const CString& key);
  // The value without blanks at its ends, as _wtoi reads it; 0 when it does
  // not start like a number.
  static int getInt(const IniSection& section, const CString& key);
  // The value as stored, "," read as ".", as _wtof reads it; 0.0 when it
  // does not start like a number ("__NAME" reads as 0.0).
  static double getDouble(const IniSection& section, const CString& key);
  static double getDouble(const CString& value);
  static void setValue(IniSection& section, const CString& key, const CString& value);
  // "%0.4f".
  static void setDouble(IniSection& section, const CString& key, double x);

  // Every key of the first section of that name with its value as a number;
  // a value that reads as, or names, no finite number ("1e999", "nan") is
  // left out. A reader that holds
  // no sections reads the file first.
  Measurements measurementsOf(const CString& name);

  // The steps of the parser.
  static CString dropComment(const CString& line);
  // True for a header line; its name goes to name.
  static bool isHeader(const CString& line, CString* name = nullptr);
  static bool isKeyValue(const CString& line);
  void openSection(const CString& name);
  // Adds the key and value of a key=value line to the section being filled
  // (none: the line is ignored). The reserved key "__NAME" cannot be set
  // from the file.
  void addPair(const CString& line);
  void closeSection();
  static std::intptr_t appendText(CStringArray& list, const CString& text);
  static void pushText(CStringArray& list, CString text);

 private:
  void parseLine(const CString& raw);
  std::vector<IniSection> sections_;
  std::unique_ptr<IniSection> filling_;
};
