// Memory that belongs to the host, and texts in it. Wherever `manager` is null, as it is until the host
// has given one, the C heap serves.
#pragma once

#include <string>
#include <string_view>

#include "addin/HostServices.h"

namespace kestu {

// Throws when the host refuses.
void* AllocHostMemory(IMemoryManager manager, std::size_t size);

// Releases the memory, if there is any, and nulls the pointer.
void FreeHostMemory(IMemoryManager manager, void*& memory) noexcept;

// The units before the terminating zero; a null pointer reads as an empty text.
std::size_t WideLength(const char16_t* text) noexcept;
std::u16string HostWideToUnicode(const char16_t* text);

// A new zero-terminated copy, which the caller hands to the host or releases.
char16_t* UnicodeToHostWide(IMemoryManager manager, std::u16string_view text);
char16_t* StringToHostWide(IMemoryManager manager, std::string_view text);

// A host text that is only lent to the host, for the length of one call.
class TLentHostText {
 public:
  TLentHostText(IMemoryManager manager, std::string_view text)
      : FManager(manager), FMemory(StringToHostWide(manager, text)) {}
  TLentHostText(const TLentHostText&) = delete;
  TLentHostText& operator=(const TLentHostText&) = delete;
  ~TLentHostText() { FreeHostMemory(FManager, FMemory); }

  const char16_t* Get() const { return static_cast<const char16_t*>(FMemory); }

 private:
  IMemoryManager FManager;
  void* FMemory;
};

}  // namespace kestu
