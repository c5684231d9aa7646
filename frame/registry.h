// Registry access: a key object that opens or creates one key below a root
// key, reads and writes string and 32-bit values, deletes values and lists
// sub-keys and value names, and (only when asked to) shows failures in
// message boxes with the system's text for the failure code; and free
// functions that open a key, use it and close it again.
#pragma once

#include "zccollections.h"
#include "zcstring.h"
#include "zcwin.h"

class RegistryKey {
 public:
  // The two editions of the failure report differ only in the caption of
  // the failure box.
  enum class Edition {
    kEnglish,  // "registry operation failed"
    kPolish,   // "Błąd podczas operacji na rejestrach"
  };

  // No key open, root HKEY_LOCAL_MACHINE, access KEY_READ, no boxes.
  RegistryKey() = default;
  RegistryKey(HKEY root, REGSAM access, Edition edition = Edition::kPolish)
      : root_(root), access_(access), edition_(edition) {}
  // Closes the open key as close() does.
  ~RegistryKey();
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // Shows the system's text for the status in an error box, when showErrors is set.
  void reportFailure(LONG status) const;
  // Reports a status other than 0; true when it is 0.
  bool check(LONG status) const;

  // Opens root\path. Refuses (false, the open key kept) while a key is open.
  bool open(const CString& path);
  // Creates or opens root\path; the key becomes the open key (a key that
  // was open before is closed first, so its handle is not lost).
  bool create(const CString& path);
  // Closes the open key; a failed close keeps it.
  void close();
  // Whether root\path can be opened with the access rights; reports nothing.
  bool keyExists(const CString& path) const;

  // The string value (at most kStringBufferUnits units with the
  // terminator); "" when no key is open or the read fails.
  CString readString(const CString& name) const;
  // The 32-bit value; 0 when the read fails.
  DWORD readDword(const CString& name) const;
  bool writeDword(const CString& name, DWORD value) const;
  // Writes a REG_SZ value with its terminator; reports nothing.
  bool writeString(const CString& name, const CString& text) const;
  bool deleteValue(const CString& name) const;

  // Appends the names of the open key's sub-keys, in index order.
  void listSubkeys(CStringArray& names) const;
  // Appends the sub-key names and, when valueNames is given, the value
  // names; true when the last registry call succeeded.
  bool listSubkeysAndValues(CStringArray& names, CStringArray* valueNames) const;

  bool isOpen() const { return key_ != nullptr; }
  HKEY handle() const { return key_; }
  HKEY root() const { return root_; }
  REGSAM access() const { return access_; }
  Edition edition() const { return edition_; }
  const wchar_t* failureCaption() const;

  // The read buffer of readString: 512 UTF-16 units on Windows (1024 bytes).
  static constexpr DWORD kStringBufferUnits = 512;
  // Name buffers, terminator included: the longest key name is 255
  // characters, the longest value name 16383.
  static constexpr DWORD kKeyNameBufferUnits = 256;
  static constexpr DWORD kValueNameBufferUnits = 16384;

  // Set by the owner: only then does any operation show a message box.
  bool showErrors = false;

 private:
  HKEY key_ = nullptr;
  HKEY root_ = HKEY_LOCAL_MACHINE;
  REGSAM access_ = KEY_READ;
  Edition edition_ = Edition::kPolish;
};

// Each of these works on a key of its own that shows no boxes and is
// closed before the function returns.
// root HKEY_LOCAL_MACHINE, KEY_READ; "" when the key cannot be opened.
CString readRegistryString(const CString& path, const CString& name);
// root HKEY_LOCAL_MACHINE, KEY_READ; appends nothing when the key cannot be opened.
void listRegistrySubkeys(const CString& path, CStringArray& names);
CString readRegistryStringAt(const CString& path, const CString& name, HKEY root);
// The key must exist (it is opened, not created); false when it cannot be opened.
bool writeRegistryStringAt(const CString& path, const CString& name, const CString& text, HKEY root);
// Appends suffix to the string value (an absent value is created with the
// suffix alone). Nothing is written when the value cannot be read whole
// or is no string: false then, as when the key cannot be opened.
bool appendRegistryStringAt(const CString& path, const CString& name, const CString& suffix, HKEY root);
