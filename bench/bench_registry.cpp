// Speed of the registry stand-in's file and enumerations, each with a
// complexity fit (all should be linear):
// - BM_RegistryDeepSaveLoad/<n>: a key nested n deep saved to the registry
//   file and loaded back (per level);
// - BM_RegistryEnumerateSiblings/<n>: every one of n sibling keys
//   enumerated by index, as REGQUERY does (per key);
// - BM_RegistryLoadValues/<n>: a file of n values under one key loaded
//   (per value).
// Before timing, each checks once that the work is real.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "zcwin.h"

namespace {

// The process id keeps runs at the same time from sharing a file. Only the path is made here; the
// caller writes the file and removes it.
std::string benchFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("velmora_bench_registry_" + name + "_" + std::to_string(::getpid()) + ".txt"))
      .string();
}

// Answers null on failure. Otherwise the caller owns the handle and must close it with
// RegCloseKey.
HKEY createKey(HKEY parent, const wchar_t* name) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(parent, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return nullptr;
  return key;
}

void BM_RegistryDeepSaveLoad(benchmark::State& state) {
  const auto depth = static_cast<int>(state.range(0));
  zchost::registryReset();
  HKEY key = createKey(HKEY_CURRENT_USER, L"Software\\Deep");
  // Each parent handle is closed once its child has been asked for, so at most two of these
  // handles are open at any depth. If a child cannot be made, key becomes null, which ends the
  // loop with nothing left to close.
  for (int level = 0; key && level < depth; ++level) {
    HKEY child = createKey(key, L"level");
    RegCloseKey(key);
    key = child;
  }
  if (!key) {
    state.SkipWithError("the keys could not be made");
    return;
  }
  RegCloseKey(key);
  const std::string file = benchFile("deep");
  for (auto _ : state) {
    zchost::RegistryFileReport report;
    // The save reports success as 0 and the load as true. The order matters: the load runs only
    // after a good save, and the report is read only after a good load.
    if (zchost::registrySaveFile(file) != 0 || !zchost::registryLoadFile(file, report) ||
        !report.unreadLines.empty()) {
      state.SkipWithError("the registry did not save and load back");
      break;
    }
  }
  // The size has to be read before the file is removed below.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
  state.SetComplexityN(depth);
  std::remove(file.c_str());
  zchost::registryReset();
}
// Runs depths 100, 1000 and 10000; the depth given to SetComplexityN is the n of the linear fit.
BENCHMARK(BM_RegistryDeepSaveLoad)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_RegistryEnumerateSiblings(benchmark::State& state) {
  const auto count = static_cast<DWORD>(state.range(0));
  zchost::registryReset();
  HKEY parent = createKey(HKEY_CURRENT_USER, L"Software\\Many");
  for (DWORD k = 0; parent && k < count; ++k) {
    HKEY child = createKey(parent, (L"k" + std::to_wstring(k)).c_str());
    if (!child) {
      state.SkipWithError("the keys could not be made");
      return;
    }
    RegCloseKey(child);
  }
  for (auto _ : state) {
    DWORD seen = 0;
    // Has no bound of its own: the first index that does not succeed ends it. An early error ends
    // it too, which the count check below then catches.
    for (DWORD i = 0;; ++i) {
      wchar_t name[REG_MAX_KEY_NAME + 1];
      // Set again for every call, because the call replaces the buffer size with the length of the
      // name it read. After "k0" it would hold 2, too small for the next name.
      DWORD length = REG_MAX_KEY_NAME + 1;
      if (RegEnumKeyExW(parent, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      ++seen;
    }
    if (seen != count) {
      state.SkipWithError("the enumeration did not see every key");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
  RegCloseKey(parent);
  zchost::registryReset();
}
BENCHMARK(BM_RegistryEnumerateSiblings)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_RegistryLoadValues(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::string file = benchFile("values");
  {
    // The inner block closes the stream, and so flushes it, before the first load reads the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "velmora-registry 2\nkey HKEY_CURRENT_USER\nsub 1 \"Software\"\nsub 2 \"Values\"\n";
    // The values differ only in name, "v0" up to "v99" for a count of 100, so the file grows
    // nearly in step with the count.
    for (int k = 0; k < count; ++k) out << "value \"v" << k << "\" 4 hex 01000000\n";
  }
  for (auto _ : state) {
    zchost::RegistryFileReport report;
    if (!zchost::registryLoadFile(file, report) || !report.unreadLines.empty()) {
      // Leaves the loop rather than the function, so that the file is still removed and the
      // registry reset.
      state.SkipWithError("the file did not load");
      break;
    }
  }
  state.SetComplexityN(count);
  std::remove(file.c_str());
  zchost::registryReset();
}
BENCHMARK(BM_RegistryLoadValues)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
