// Module resources: see win_resource.h.
#include "win_resource.h"

#include <algorithm>
#include <cwchar>

namespace {

bool sameName(LPCWSTR a, LPCWSTR b) {
  if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
  return CString(a).CompareNoCase(b) == 0;
}

const zchost::ModuleResource* find(HMODULE module, UINT id, LPCWSTR type) {
  FARPROC proc = GetProcAddress(module ? module : GetModuleHandleW(nullptr), zchost::kModuleResourcesExport);
  if (!proc) return nullptr;
  const zchost::ModuleResourceTable* table = reinterpret_cast<zchost::ModuleResourcesFunc>(proc)();
  if (!table || !table->resources) return nullptr;
  for (std::size_t i = 0; i < table->count; ++i) {
    const zchost::ModuleResource& r = table->resources[i];
    if (r.id == id && sameName(r.type, type)) return &r;
  }
  return nullptr;
}

}  // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  // Resources are numbered here; a resource named by text is never found.
  if (!name || !type || !IS_INTRESOURCE(name)) return nullptr;
  const UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
  auto* found = find(module, id, type);
  if (!found) SetLastError(static_cast<DWORD>(ERROR_RESOURCE_NOT_FOUND));
  return reinterpret_cast<HRSRC>(const_cast<zchost::ModuleResource*>(found));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  if (!resource) return nullptr;
  return const_cast<void*>(reinterpret_cast<const zchost::ModuleResource*>(resource)->data);
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  return resource ? reinterpret_cast<const zchost::ModuleResource*>(resource)->size : 0;
}

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int size) {
  if (!buffer) return 0;
  const zchost::ModuleResource* found = find(module, id, RT_STRING);
  const auto* text = found ? static_cast<const wchar_t*>(found->data) : nullptr;
  const int length = found ? static_cast<int>(found->size / sizeof(wchar_t)) : 0;
  if (size == 0) {
    *reinterpret_cast<const wchar_t**>(buffer) = text;
    return length;
  }
  if (size < 0) return 0;
  const int copied = std::min(length, size - 1);
  if (copied > 0) std::wmemcpy(buffer, text, static_cast<std::size_t>(copied));
  buffer[copied] = L'\0';
  return copied;
}
