// Loads an add-in and calls it the way 1C:Enterprise does.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

#include "tests/support/HostInterfaces.h"

namespace standin {

struct TBlob {
  bool operator==(const TBlob&) const = default;
  std::string Bytes;
};

// A date as the host passes it, and as it gets it back.
struct TMoment {
  bool operator==(const TMoment&) const = default;
  int Year, Month, Day, Hour, Minute, Second;
};
struct TDays {
  bool operator==(const TDays&) const = default;
  double Days;
};

// A record that has a type code and nothing in it.
struct TBareType {
  bool operator==(const TBareType&) const = default;
  std::uint16_t Code;
};

// A host value. A text is UTF-8; one that is given as UTF-16 is passed and comes back as its very units.
using TValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                            std::u16string, TBlob, TMoment, TDays, TBareType>;
using TValues = std::vector<TValue>;

std::u16string ToUtf16(std::string_view text);

struct TCall {
  bool Succeeded() const { return Completed && Result == TValue(true); }
  const std::string& Text(std::size_t param) const { return std::get<std::string>(Params.at(param)); }

  bool Completed = false;  // what CallAsFunc or CallAsProc itself answered
  TValue Result;
  TValues Params;
};

struct TReport {
  bool operator==(const TReport&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TReport& report) {
    return out << report.Code << " [" << report.Source << "] " << report.Description << ' ' << report.Status;
  }

  long Code;
  std::string Source;
  std::string Description;
  long Status;
};

class TConnection : public IConnection {
 public:
  bool AddError(long code, const char16_t* source, const char16_t* description, long status) override;

  std::vector<TReport> Reports;
};

class TMemory : public IMemory {
 public:
  bool AllocMemory(void** memory, unsigned long size) override;
  void FreeMemory(void** memory) override;

  // For the host's own values; never refused.
  void* Allocate(std::size_t size);

  // Throws when a block is still out, or when one was freed that was not out.
  void CheckBalance() const;

  // How many of the add-in's requests are granted before one is refused; reset by that refusal.
  std::optional<int> RefuseAfter;
  bool RefuseAll = false;

 private:
  std::unordered_set<void*> FBlocks;
  int FBadFrees = 0;
};

// Stays loaded unless Unload is called.
class TLibrary {
 public:
  explicit TLibrary(const std::string& path);

  void Unload();

  std::string ClassNames() const;
  long GetClassObject(const char16_t* name, IComponent** object) const;
  long DestroyObject(IComponent** object) const;
  long GetAttachType() const;

 private:
  template <class Function>
  Function* Export(const char* name) const;

  void* FHandle;
};

// One component, initialised and ready. Each operation releases what it was handed and then checks the
// balance of the host's memory, so every test is a test for leaks too.
class TAddIn {
 public:
  TAddIn(const TLibrary& library, std::string_view className);
  TAddIn(const TAddIn&) = delete;
  TAddIn& operator=(const TAddIn&) = delete;
  ~TAddIn();

  IComponent* operator->() const { return FObject; }

  long FindMethod(std::string_view name) const { return FObject->FindMethod(ToUtf16(name).c_str()); }
  long FindProp(std::string_view name) const { return FObject->FindProp(ToUtf16(name).c_str()); }

  enum class TWay { Function, FunctionWithoutResult, Procedure };
  TCall Call(long method, const TValues& params, TWay way = TWay::Function);
  TCall Call(std::string_view method, const TValues& params, TWay way = TWay::Function) {
    return Call(FindMethod(method), params, way);
  }

  // None when the component answers false.
  std::optional<TValue> GetProperty(std::string_view name);
  bool SetProperty(std::string_view name, const TValue& value);

  // Reads and releases a text that the component has handed out.
  std::string Take(char16_t* text);

  // The description that the driver's GetLastError gives.
  std::string LastError() { return Call("GetLastError", {""}).Text(0); }

  TConnection Connection;
  TMemory Memory;

 private:
  TRecord ToRecord(const TValue& value);
  TValue TakeValue(TRecord& record, bool asUtf16 = false);

  const TLibrary& FLibrary;
  IComponent* FObject = nullptr;
};

}  // namespace standin
