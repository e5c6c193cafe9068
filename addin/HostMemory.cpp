#include "addin/HostMemory.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Exception.h"
#include "platform/Unicode.h"

namespace kestu {

void* AllocHostMemory(IMemoryManager manager, std::size_t size) {
  void* memory = nullptr;
  if (manager == nullptr) {
    memory = std::malloc(size);
  } else if (!std::in_range<std::uint32_t>(size) || !manager->Table->AllocMemory(manager, &memory, size)) {
    memory = nullptr;
  }
  if (memory == nullptr) throw Exception("Не удалось выделить память");
  return memory;
}

void FreeHostMemory(IMemoryManager manager, void*& memory) noexcept {
  if (memory == nullptr) return;
  if (manager == nullptr) {
    std::free(memory);
  } else {
    manager->Table->FreeMemory(manager, &memory);
  }
  memory = nullptr;
}

std::size_t WideLength(const char16_t* text) noexcept {
  return text != nullptr ? std::char_traits<char16_t>::length(text) : 0;
}

std::u16string HostWideToUnicode(const char16_t* text) {
  return std::u16string(std::u16string_view(text, WideLength(text)));
}

char16_t* UnicodeToHostWide(IMemoryManager manager, std::u16string_view text) {
  auto* copy = static_cast<char16_t*>(AllocHostMemory(manager, (text.size() + 1) * sizeof(char16_t)));
  *std::ranges::copy(text, copy).out = u'\0';
  return copy;
}

char16_t* StringToHostWide(IMemoryManager manager, std::string_view text) {
  return UnicodeToHostWide(manager, Utf8ToUtf16(text));
}

}  // namespace kestu
