// ATL's registrar: see atl_registrar.h.
#include "atl_registrar.h"

#include <atomic>
#include <cwctype>
#include <memory>

#include "win_resource.h"
#include "win_text.h"

// ---------------------------------------------------------------------------
// Code page 1250.

namespace {

// The characters of the bytes 0x80 to 0xFF (U+FFFD where the code page has none).
constexpr char16_t kUpperHalf[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

std::wstring zchost::fromCodePage1250(const std::string& bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    text += b < 0x80 ? static_cast<wchar_t>(b) : static_cast<wchar_t>(kUpperHalf[b - 0x80]);
  }
  return text;
}

std::string zchost::toCodePage1250(const std::wstring& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (wchar_t ch : text) {
    if (ch < 0x80) {
      bytes += static_cast<char>(ch);
      continue;
    }
    char byte = '?';
    for (int i = 0; i < 128; ++i) {
      if (kUpperHalf[i] != 0xFFFD && static_cast<wchar_t>(kUpperHalf[i]) == ch) {
        byte = static_cast<char>(0x80 + i);
        break;
      }
    }
    bytes += byte;
  }
  return bytes;
}

// ---------------------------------------------------------------------------
// Per-user mode.

namespace {
std::atomic<bool> perUserRegistration{false};
}  // namespace

HRESULT AtlSetPerUserRegistration(bool perUser) {
  perUserRegistration = perUser;
  return S_OK;
}

HRESULT AtlGetPerUserRegistration(bool* perUser) {
  if (!perUser) return E_POINTER;
  *perUser = perUserRegistration;
  return S_OK;
}

// ---------------------------------------------------------------------------
// The script: read whole into a tree, then run.

namespace {

struct ScriptValue {
  std::wstring name;  // empty: the key's default value
  wchar_t type = L's';
  std::wstring text;
};

struct ScriptKey {
  enum class Mark { kNone, kNoRemove, kForceRemove, kDelete };
  Mark mark = Mark::kNone;
  std::wstring name;
  bool hasDefault = false;
  ScriptValue defaultValue;
  std::vector<ScriptValue> values;
  std::vector<ScriptKey> keys;
};

struct ScriptRoot {
  HKEY root = nullptr;
  bool classes = false;
  std::vector<ScriptKey> keys;
};

using Replacements = std::vector<std::pair<std::wstring, std::wstring>>;

class Parser {
 public:
  Parser(const std::wstring& text, const Replacements& replacements) : text_(text), replacements_(replacements) {}

  bool parse(std::vector<ScriptRoot>& roots) {
    std::wstring word;
    while (next(word)) {
      ScriptRoot root;
      if (!rootKey(word, root) || !expect(L"{") || !keys(root.keys)) return false;
      roots.push_back(std::move(root));
    }
    return ok_;
  }

 private:
  // The next token: a quoted or bare word (replacements done) or one of the
  // characters { } =. False at the end or on a malformed token.
  bool next(std::wstring& token, bool* quoted = nullptr) {
    if (pushedBack_) {
      pushedBack_ = false;
      token = last_;
      if (quoted) *quoted = lastQuoted_;
      return true;
    }
    while (pos_ < text_.size() && std::iswspace(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return false;
    std::wstring raw;
    lastQuoted_ = false;
    const wchar_t c = text_[pos_];
    // "{" directly followed by more than a blank starts a bare braced name
    // (a class id), which runs to its closing brace.
    const bool bracedName = c == L'{' && pos_ + 1 < text_.size() && !std::iswspace(text_[pos_ + 1]);
    if (bracedName) {
      const std::size_t close = text_.find(L'}', pos_);
      if (close == std::wstring::npos) return fail();
      raw = text_.substr(pos_, close + 1 - pos_);
      pos_ = close + 1;
      if (!replace(raw, token)) return fail();
      last_ = token;
      if (quoted) *quoted = true;  // a name, never a brace
      lastQuoted_ = true;
      return true;
    }
    if (c == L'{' || c == L'}' || c == L'=') {
      ++pos_;
      last_ = token = std::wstring(1, c);
      if (quoted) *quoted = false;
      return true;
    }
    if (c == L'\'') {
      lastQuoted_ = true;
      ++pos_;
      while (true) {
        if (pos_ >= text_.size()) return fail();
        if (text_[pos_] == L'\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == L'\'') {
            raw += L'\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        raw += text_[pos_++];
      }
    } else {
      while (pos_ < text_.size() && !std::iswspace(text_[pos_]) && text_[pos_] != L'{' && text_[pos_] != L'}' &&
             text_[pos_] != L'=' && text_[pos_] != L'\'') {
        raw += text_[pos_++];
      }
    }
    if (!replace(raw, token)) return fail();
    last_ = token;
    if (quoted) *quoted = lastQuoted_;
    return true;
  }
  void pushBack() { pushedBack_ = true; }
  bool fail() {
    ok_ = false;
    return false;
  }

  // %NAME% and %% in the raw text; the replacement is copied as it stands.
  bool replace(const std::wstring& raw, std::wstring& out) const {
    out.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != L'%') {
        out += raw[i];
        continue;
      }
      const std::size_t close = raw.find(L'%', i + 1);
      if (close == std::wstring::npos) return false;
      const std::wstring name = raw.substr(i + 1, close - i - 1);
      i = close;
      if (name.empty()) {
        out += L'%';
        continue;
      }
      const std::pair<std::wstring, std::wstring>* found = nullptr;
      for (const auto& r : replacements_) {
        if (zchost::detail::equalNoCase(r.first, name)) found = &r;
      }
      if (!found) return false;
      out += found->second;
    }
    return true;
  }

  bool expect(const wchar_t* token) {
    std::wstring word;
    bool quoted = false;
    if (!next(word, &quoted) || quoted || word != token) return fail();
    return true;
  }

  bool rootKey(const std::wstring& name, ScriptRoot& root) {
    if (!zchost::detail::registryRootOf(name, root.root)) return fail();
    root.classes = root.root == HKEY_CLASSES_ROOT;
    return true;
  }

  // "= type value" after the equals sign.
  bool value(ScriptValue& v) {
    std::wstring type, text;
    bool quoted = false;
    if (!next(type, &quoted) || quoted || type.size() != 1) return fail();
    v.type = static_cast<wchar_t>(std::towlower(type[0]));
    if (v.type != L's' && v.type != L'e' && v.type != L'd' && v.type != L'b') return fail();
    if (!next(text, &quoted) || (!quoted && (text == L"{" || text == L"}" || text == L"="))) return fail();
    v.text = text;
    return true;
  }

  // Keys and named values up to the closing brace.
  bool keys(std::vector<ScriptKey>& into, std::vector<ScriptValue>* values = nullptr) {
    std::wstring word;
    bool quoted = false;
    while (next(word, &quoted)) {
      if (!quoted && word == L"}") return true;
      if (!quoted && (word == L"{" || word == L"=")) return fail();
      if (!quoted && values && zchost::detail::equalNoCase(word, L"val")) {
        ScriptValue v;
        if (!next(v.name, &quoted) || (!quoted && (v.name == L"{" || v.name == L"}" || v.name == L"="))) {
          return fail();
        }
        if (!expect(L"=") || !value(v)) return false;
        values->push_back(std::move(v));
        continue;
      }
      ScriptKey key;
      if (!quoted) {
        if (zchost::detail::equalNoCase(word, L"NoRemove")) key.mark = ScriptKey::Mark::kNoRemove;
        else if (zchost::detail::equalNoCase(word, L"ForceRemove")) key.mark = ScriptKey::Mark::kForceRemove;
        else if (zchost::detail::equalNoCase(word, L"Delete")) key.mark = ScriptKey::Mark::kDelete;
        if (key.mark != ScriptKey::Mark::kNone && !next(word, &quoted)) return fail();
      }
      if (word.empty() || word.find(L'\\') != std::wstring::npos ||
          (!quoted && (word == L"{" || word == L"}" || word == L"="))) {
        return fail();
      }
      key.name = word;
      if (next(word, &quoted)) {
        if (!quoted && word == L"=") {
          key.hasDefault = true;
          if (!value(key.defaultValue)) return false;
          if (!next(word, &quoted)) return fail();
        }
        if (!quoted && word == L"{") {
          if (!keys(key.keys, &key.values)) return false;
        } else {
          pushBack();
        }
      }
      into.push_back(std::move(key));
    }
    return fail();  // the closing brace is missing
  }

  const std::wstring& text_;
  const Replacements& replacements_;
  std::size_t pos_ = 0;
  bool ok_ = true;
  bool pushedBack_ = false;
  std::wstring last_;
  bool lastQuoted_ = false;
};

// Writing and deleting.

LSTATUS writeValue(HKEY key, const ScriptValue& v) {
  const wchar_t* name = v.name.empty() ? nullptr : v.name.c_str();
  if (v.type == L's' || v.type == L'e') {
    return RegSetValueExW(key, name, 0, v.type == L's' ? REG_SZ : REG_EXPAND_SZ,
                          reinterpret_cast<const BYTE*>(v.text.c_str()),
                          static_cast<DWORD>((v.text.size() + 1) * sizeof(wchar_t)));
  }
  if (v.type == L'd') {
    const std::wstring& t = v.text;
    const bool hex = t.size() > 2 && t[0] == L'0' && (t[1] == L'x' || t[1] == L'X');
    std::size_t used = 0;
    unsigned long long number = 0;
    try {
      number = std::stoull(t, &used, hex ? 16 : 10);
    } catch (...) {
      return ERROR_INVALID_DATA;
    }
    if (used != t.size() || number > 0xFFFFFFFFull) return ERROR_INVALID_DATA;
    const auto dword = static_cast<DWORD>(number);
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dword), sizeof(dword));
  }
  // b: pairs of hexadecimal digits.
  std::vector<BYTE> bytes;
  if (v.text.size() % 2) return ERROR_INVALID_DATA;
  for (std::size_t i = 0; i < v.text.size(); i += 2) {
    const std::wstring pair = v.text.substr(i, 2);
    if (!std::iswxdigit(pair[0]) || !std::iswxdigit(pair[1])) return ERROR_INVALID_DATA;
    bytes.push_back(static_cast<BYTE>(std::stoul(pair, nullptr, 16)));
  }
  return RegSetValueExW(key, name, 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
}

LSTATUS deleteTree(HKEY parent, const std::wstring& name) {
  LSTATUS status = RegDeleteTreeW(parent, name.c_str());
  return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

LSTATUS registerKeys(HKEY parent, const std::vector<ScriptKey>& keys);
LSTATUS unregisterKeys(HKEY parent, const std::vector<ScriptKey>& keys);

LSTATUS registerKey(HKEY parent, const ScriptKey& k) {
  if (k.mark == ScriptKey::Mark::kDelete) return deleteTree(parent, k.name);
  if (k.mark == ScriptKey::Mark::kForceRemove) {
    if (LSTATUS status = deleteTree(parent, k.name); status != ERROR_SUCCESS) return status;
  }
  HKEY key = nullptr;
  LSTATUS status = RegCreateKeyExW(parent, k.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) return status;
  if (k.hasDefault) status = writeValue(key, k.defaultValue);
  for (const ScriptValue& v : k.values) {
    if (status == ERROR_SUCCESS) status = writeValue(key, v);
  }
  if (status == ERROR_SUCCESS) status = registerKeys(key, k.keys);
  RegCloseKey(key);
  return status;
}

LSTATUS registerKeys(HKEY parent, const std::vector<ScriptKey>& keys) {
  for (const ScriptKey& k : keys) {
    if (LSTATUS status = registerKey(parent, k); status != ERROR_SUCCESS) return status;
  }
  return ERROR_SUCCESS;
}

LSTATUS unregisterKeys(HKEY parent, const std::vector<ScriptKey>& keys) {
  for (const ScriptKey& k : keys) {
    if (k.mark == ScriptKey::Mark::kDelete) continue;
    if (k.mark != ScriptKey::Mark::kNoRemove) {
      if (LSTATUS status = deleteTree(parent, k.name); status != ERROR_SUCCESS) return status;
      continue;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, k.name.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) continue;
    for (const ScriptValue& v : k.values) RegDeleteValueW(key, v.name.c_str());
    LSTATUS status = unregisterKeys(key, k.keys);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return status;
  }
  return ERROR_SUCCESS;
}

}  // namespace

HRESULT CRegObject::AddReplacement(LPCOLESTR name, LPCOLESTR text) {
  if (!name || !text) return E_INVALIDARG;
  for (auto& r : replacements_) {
    if (zchost::detail::equalNoCase(r.first, name)) {
      r.second = text;
      return S_OK;
    }
  }
  replacements_.emplace_back(name, text);
  return S_OK;
}

HRESULT CRegObject::ClearReplacements() {
  replacements_.clear();
  return S_OK;
}

HRESULT CRegObject::run(const std::wstring& script, bool registering) const {
  std::vector<ScriptRoot> roots;
  if (!Parser(script, replacements_).parse(roots)) return DISP_E_EXCEPTION;
  bool perUser = false;
  AtlGetPerUserRegistration(&perUser);
  for (const ScriptRoot& root : roots) {
    HKEY top = root.root;
    HKEY userClasses = nullptr;
    if (root.classes && perUser) {
      LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                       KEY_ALL_ACCESS, nullptr, &userClasses, nullptr);
      if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
      top = userClasses;
    }
    LSTATUS status = registering ? registerKeys(top, root.keys) : unregisterKeys(top, root.keys);
    if (userClasses) RegCloseKey(userClasses);
    if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
  }
  return S_OK;
}

HRESULT CRegObject::StringRegister(LPCOLESTR script) { return script ? run(script, true) : E_INVALIDARG; }
HRESULT CRegObject::StringUnregister(LPCOLESTR script) { return script ? run(script, false) : E_INVALIDARG; }

HRESULT CRegObject::runResource(LPCOLESTR moduleFile, UINT id, LPCOLESTR type, bool registering) const {
  if (!moduleFile || !type) return E_INVALIDARG;
  HMODULE module = LoadLibraryW(moduleFile);
  if (!module) return HRESULT_FROM_WIN32(static_cast<LONG>(GetLastError()));
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  HRESULT hr = HRESULT_FROM_WIN32(ERROR_RESOURCE_NOT_FOUND);
  if (resource) {
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    const std::string text(bytes, SizeofResource(module, resource));
    hr = run(zchost::fromCodePage1250(text), registering);
  }
  FreeLibrary(module);
  return hr;
}

HRESULT CRegObject::ResourceRegister(LPCOLESTR moduleFile, UINT id, LPCOLESTR type) {
  return runResource(moduleFile, id, type, true);
}
HRESULT CRegObject::ResourceUnregister(LPCOLESTR moduleFile, UINT id, LPCOLESTR type) {
  return runResource(moduleFile, id, type, false);
}
