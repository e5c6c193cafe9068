/*
 * Plays the host for an add-in loaded with dlopen: it turns test values into records, passes them
 * through the component's interface and turns what comes back into values again. TAddIn drives
 * this. ToRecord fills a record through TRecordWriter, the component works on it, TakeValue reads
 * it with ReadRecord and frees its block, and TMemory::CheckBalance then throws if a block is
 * still out. Host and component allocate from the same TMemory, so either may free what the other
 * allocated.
 */
#include "tests/support/StandInHost.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <utf8.h>

namespace standin {
namespace {

// Unused bytes are never zero, so that the add-in cannot come to rely on it.
constexpr int Litter = 0xA5;

std::string ToUtf8(std::u16string_view text) {
  return utf8::utf16to8(text);
}

// A visitor for TValue that writes the type code and the member that goes with it; the other bytes
// keep the litter that ToRecord put there.
struct TRecordWriter {
  void operator()(std::monostate) const { Record.Type = TRecord::Empty; }
  void operator()(TBareType value) const { Record.Type = value.Code; }
  void operator()(bool value) const { Set(TRecord::Bool, Record.AsBool, value); }
  void operator()(std::int32_t value) const { Set(TRecord::Int32, Record.AsInt32, value); }
  void operator()(std::int64_t value) const { Set(TRecord::Int64, Record.AsInt64, value); }
  void operator()(double value) const { Set(TRecord::Real, Record.AsReal, value); }
  void operator()(TDays value) const { Set(TRecord::Date, Record.AsReal, value.Days); }
  void operator()(const std::string& text) const { (*this)(ToUtf16(text)); }

  void operator()(const std::u16string& text) const {
    // The copy takes in the final zero but the length leaves it out: "ab" takes 2 * 3 = 6 bytes
    // and has length 2.
    SetBlock(TRecord::Text, text.c_str(), 2 * (text.size() + 1), text.size());
  }

  void operator()(const TBlob& blob) const {
    SetBlock(TRecord::Blob, blob.Bytes.data(), blob.Bytes.size(), blob.Bytes.size());
  }

  void operator()(const TMoment& moment) const {
    Record.Type = TRecord::Time;
    // std::tm counts years from 1900 and months from 0, so month 3 of 2000 is stored as 2 and 100;
    // ReadRecord adds these back.
    Record.AsTime.tm_year = static_cast<int>(moment.Year - 1900L);
    Record.AsTime.tm_mon = static_cast<int>(moment.Month - 1L);
    Record.AsTime.tm_mday = moment.Day;
    Record.AsTime.tm_hour = moment.Hour;
    Record.AsTime.tm_min = moment.Minute;
    Record.AsTime.tm_sec = moment.Second;
  }

  template <class Field, class Value>
  void Set(std::uint16_t type, Field& field, Value value) const {
    Record.Type = type;
    field = value;
  }

  void SetBlock(std::uint16_t type, const void* data, std::size_t size, std::size_t length) const {
    Record.Type = type;
    Record.AsBlock = {std::memcpy(Memory.Allocate(size), data, size), static_cast<std::uint32_t>(length)};
  }

  TMemory& Memory;
  TRecord& Record;
};

TValue ReadRecord(const TRecord& record, bool asUtf16) {
  const auto& [memory, length] = record.AsBlock;
  const std::tm& time = record.AsTime;
  switch (record.Type) {
    case TRecord::Empty: return {};
    case TRecord::Bool: return record.AsBool == 1;
    case TRecord::Int32: return record.AsInt32;
    case TRecord::Int64: return record.AsInt64;
    case TRecord::Real: return record.AsReal;
    case TRecord::Date: return TDays{record.AsReal};
    case TRecord::Time:
      return TMoment{static_cast<int>(time.tm_year + 1900L),
                     static_cast<int>(time.tm_mon + 1L),
                     time.tm_mday,
                     time.tm_hour,
                     time.tm_min,
                     time.tm_sec};
    case TRecord::Blob: return TBlob{std::string(std::string_view(static_cast<const char*>(memory), length))};
    case TRecord::Text: {
      const auto* units = static_cast<const char16_t*>(memory);
      // Litter fills what AllocMemory grants, so a final zero that the component forgot to write
      // shows up here.
      if (units[length] != 0) throw std::logic_error("a text does not end where its length says");
      const std::u16string_view text(units, length);
      try {
        if (!asUtf16) return ToUtf8(text);
      } catch (const utf8::invalid_utf16&) {
        // It has no UTF-8 form.
      }
      return std::u16string(text);
    }
    default: return TBareType{record.Type};
  }
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  return utf8::utf8to16(utf8::replace_invalid(text));
}

bool TConnection::AddError(long code, const char16_t* source, const char16_t* description, long status) {
  Reports.push_back({code, ToUtf8(source), ToUtf8(description), status});
  return true;
}

bool TMemory::AllocMemory(void** memory, unsigned long size) {
  // With 2 here, two requests pass and take the count to 0, and the third is refused and ends the
  // countdown. A refusal leaves *memory as it was.
  if (RefuseAfter && (*RefuseAfter)-- == 0) {
    RefuseAfter.reset();
    return false;
  }
  if (RefuseAll) return false;
  *memory = std::memset(Allocate(size), Litter, size);
  return true;
}

void* TMemory::Allocate(std::size_t size) {
  return *FBlocks.insert(std::malloc(size)).first;
}

void TMemory::FreeMemory(void** memory) {
  // A pointer that is not in FBlocks is only counted, because passing it to std::free would be
  // undefined behaviour. The count is never reset, so each later CheckBalance throws too.
  if (FBlocks.erase(*memory) == 0) {
    ++FBadFrees;
    return;
  }
  std::free(*memory);
}

void TMemory::CheckBalance() const {
  if (!FBlocks.empty()) throw std::logic_error("the add-in has leaked host memory");
  if (FBadFrees > 0) throw std::logic_error("the add-in has freed memory twice, or memory of its own");
}

TLibrary::TLibrary(const std::string& path) : FHandle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (FHandle == nullptr) throw std::runtime_error(dlerror());
}

void TLibrary::Unload() {
  dlclose(FHandle);
}

// Nothing checks Function against the real signature, so each caller must spell the exported one
// exactly; the name is looked up as it stands, without C++ mangling.
template <class Function>
Function* TLibrary::Export(const char* name) const {
  void* address = dlsym(FHandle, name);
  if (address == nullptr) throw std::runtime_error(dlerror());
  return reinterpret_cast<Function*>(address);
}

std::string TLibrary::ClassNames() const {
  return ToUtf8(Export<const char16_t*()>("GetClassNames")());
}

long TLibrary::GetClassObject(const char16_t* name, IComponent** object) const {
  return Export<long(const char16_t*, IComponent**)>("GetClassObject")(name, object);
}

long TLibrary::DestroyObject(IComponent** object) const {
  return Export<long(IComponent**)>("DestroyObject")(object);
}

long TLibrary::GetAttachType() const {
  return Export<long()>("GetAttachType")();
}

TAddIn::TAddIn(const TLibrary& library, std::string_view className) : FLibrary(library) {
  if (library.GetClassObject(ToUtf16(className).c_str(), &FObject) != 1) {
    throw std::runtime_error("cannot create " + std::string(className));
  }
  // The memory manager goes in before Init, so that a component which allocates while it
  // initialises already has one.
  FObject->setMemManager(&Memory);
  FObject->Init(&Connection);
  FObject->SetLocale(u"ru_RU");
}

TAddIn::~TAddIn() {
  FObject->Done();
  FLibrary.DestroyObject(&FObject);
}

TCall TAddIn::Call(long method, const TValues& params, TWay way) {
  std::vector<TRecord> records;
  records.reserve(params.size());
  for (const TValue& param : params) records.push_back(ToRecord(param));
  // Starts out Empty, so a call that writes no result yields std::monostate.
  TRecord result = ToRecord({});

  TCall call;
  const long count = std::ssize(records);
  call.Completed =
      way == TWay::Procedure
          ? FObject->CallAsProc(method, records.data(), count)
          : FObject->CallAsFunc(method, way == TWay::Function ? &result : nullptr, records.data(), count);
  call.Result = TakeValue(result);
  // Parameters are read back because the component may change them in place; one given as UTF-16
  // asks for its units, so that even unpaired surrogates can be compared.
  for (std::size_t i = 0; i < params.size(); ++i) {
    call.Params.push_back(TakeValue(records[i], std::holds_alternative<std::u16string>(params[i])));
  }
  // The records' own blocks are free by now, so a text handed out earlier must have gone through
  // Take, or it counts as a leak.
  Memory.CheckBalance();
  return call;
}

std::optional<TValue> TAddIn::GetProperty(std::string_view name) {
  TRecord record = ToRecord({});
  const bool read = FObject->GetPropValue(FindProp(name), &record);
  const TValue value = TakeValue(record);
  Memory.CheckBalance();
  return read ? std::optional(value) : std::nullopt;
}

bool TAddIn::SetProperty(std::string_view name, const TValue& value) {
  TRecord record = ToRecord(value);
  const bool written = FObject->SetPropValue(FindProp(name), &record);
  TakeValue(record);
  Memory.CheckBalance();
  return written;
}

std::string TAddIn::Take(char16_t* text) {
  if (text == nullptr) throw std::logic_error("the add-in has handed out no text");
  std::string copy = ToUtf8(text);
  void* memory = text;
  Memory.FreeMemory(&memory);
  Memory.CheckBalance();
  return copy;
}

TRecord TAddIn::ToRecord(const TValue& value) {
  TRecord record{};
  std::memset(&record, Litter, sizeof record);
  std::visit(TRecordWriter{Memory, record}, value);
  return record;
}

TValue TAddIn::TakeValue(TRecord& record, bool asUtf16) {
  TValue value = ReadRecord(record, asUtf16);
  // Only these two types own a block. If the component changes the type of such a record without
  // freeing the block, it stays in FBlocks and CheckBalance reports it.
  if ((record.Type == TRecord::Text || record.Type == TRecord::Blob) && record.AsBlock.Memory != nullptr) {
    Memory.FreeMemory(&record.AsBlock.Memory);
  }
  return value;
}

}  // namespace standin
