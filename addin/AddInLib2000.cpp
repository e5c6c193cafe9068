// The method and property tables. The calling of methods is in HostCalls.cpp.
#include "addin/AddInLib2000.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "addin/HostMemory.h"
#include "addin/HostValues.h"
#include "platform/Unicode.h"

namespace kestu {
namespace {

// GetInfo reports this number to the host as the interface version.
constexpr std::int32_t AddInInterfaceVersion = 2000;

// Finds a record by a linear scan and returns its position, which is the number the host then uses
// for that method or property. The first match in table order wins, so nothing may be reordered or
// removed singly while the host holds numbers.
template <class Record>
std::optional<std::int32_t> IndexOf(const std::vector<Record>& table, std::u16string_view name) {
  // An empty name would match the records that have no English one.
  if (name.empty()) return std::nullopt;
  const auto found = std::ranges::find_if(table, [name](const Record& record) {
    return SameText(record.Name1, name) || SameText(record.Name2, name);
  });
  if (found == table.end()) return std::nullopt;
  return static_cast<std::int32_t>(found - table.begin());
}

// Both tables are reached by number through this check. Deducing Table lets a const method get a
// const record and a non-const one a record it may write. std::ssize keeps the comparison signed,
// so a negative number is refused before the cast could turn it into a huge index.
template <class Table>
auto& RecordAt(Table& table, std::int32_t number) {
  if (number < 0 || number >= std::ssize(table)) {
    throw Exception(fmt::format("Индекс за границами массива [{}]", number));
  }
  return table[static_cast<std::size_t>(number)];
}

// The view points into the record, so use it before the table changes. An alias other than the two
// known ones gives an empty name, not an error.
template <class Record>
std::u16string_view NameByAlias(const Record& record, std::int32_t alias) {
  switch (alias) {
    case RussianAlias: return record.Name1;
    case EnglishAlias: return record.Name2;
    default: return {};
  }
}

// The number is read as unsigned, which makes a negative one an extension number too.
std::optional<std::int32_t> ToExtensionNumber(std::int32_t number) {
  // For example, 30002 gives 2 and 29999 gives nothing. -1 reads as 4294967295, which is above the
  // limit, and comes out as -30001, so an override of the Ext methods must expect numbers it never
  // handed out.
  const auto unsignedNumber = static_cast<std::uint32_t>(number);
  if (unsignedNumber < FirstExtensionNumber) return std::nullopt;
  return static_cast<std::int32_t>(unsignedNumber - FirstExtensionNumber);
}

}  // namespace

// Runs from Create, after construction. Because an override calls this one first, the error
// property takes number 0. It is read-only for the host; the component changes it through
// StorePropertyValue.
void TCustomNativeComponent::Register() {
  AddProperty("ОписаниеПоследнейОшибки", LastErrorProperty, /*readOnly=*/true, "");
}

// The tables

void TCustomNativeComponent::AddMethod(std::string_view russian, std::string_view english,
                                       std::int32_t paramCount, TObjectMethod handler) {
  TMethod method{Utf8ToUtf16(russian), Utf8ToUtf16(english), paramCount, std::move(handler)};
  // MethodIndexOf also asks FindMethodExt, so a name that a derived class already serves as an
  // extension is refused too. An empty name is never found, so several methods may lack one.
  if (MethodIndexOf(method.Name1) != NotFound || MethodIndexOf(method.Name2) != NotFound) {
    throw Exception(fmt::format("Метод с указанным именем уже зарегистрирован. [{},{}]", russian, english));
  }
  // Appending keeps the numbers of earlier methods but may move the records, so a reference from
  // GetMethodRecord must not be held across it.
  FMethods.push_back(std::move(method));
}

void TCustomNativeComponent::AddProperty(std::string_view russian, std::string_view english, bool readOnly,
                                         TVariant value) {
  // Both names are checked before anything is stored, so a refused property leaves the table as it
  // was.
  if (PropertyIndexOf(russian) != NotFound || PropertyIndexOf(english) != NotFound) {
    throw Exception(
        fmt::format("Свойство с указанным именем уже зарегистрировано. [{},{}]", russian, english));
  }
  FProperties.push_back({Utf8ToUtf16(russian), Utf8ToUtf16(english), readOnly, std::move(value)});
}

// The table comes first, and the derived class is asked only for a name the table lacks. Its
// answer is shifted into the extension range: extension 2 becomes method number 30002.
std::int32_t TCustomNativeComponent::MethodIndexOf(std::u16string_view name) const {
  if (const auto index = IndexOf(FMethods, name)) return *index;
  // An override of FindMethodExt is never asked for an empty name.
  const std::int32_t extension = name.empty() ? NotFound : FindMethodExt(Utf16ToUtf8(name));
  return extension == NotFound ? NotFound : FirstExtensionNumber + extension;
}

std::int32_t TCustomNativeComponent::PropertyIndexOf(std::string_view name) const {
  return IndexOf(FProperties, Utf8ToUtf16(name)).value_or(NotFound);
}

const TMethod& TCustomNativeComponent::GetMethodRecord(std::int32_t number) const {
  return RecordAt(FMethods, number);
}

const TProperty& TCustomNativeComponent::GetPropertyRecord(std::int32_t number) const {
  return RecordAt(FProperties, number);
}

// Extension numbers are split off first, because RecordAt would throw for them.
std::string TCustomNativeComponent::GetMethodNameByAlias(std::int32_t number, std::int32_t alias) const {
  if (const auto extension = ToExtensionNumber(number)) return GetMethodNameExt(*extension, alias);
  return Utf16ToUtf8(NameByAlias(GetMethodRecord(number), alias));
}

// Spares the host an exception for a number between the end of the table and the extension range.
// With 5 methods, 4 gives a name, 5 gives an empty text, and 30000 goes to GetMethodNameExt.
std::string TCustomNativeComponent::MethodNameOrEmpty(std::int32_t number, std::int32_t alias) const {
  return HasMethod(number) || ToExtensionNumber(number) ? GetMethodNameByAlias(number, alias) : "";
}

TVariant TCustomNativeComponent::GetPropertyValueByName(std::string_view name) const {
  const std::int32_t index = PropertyIndexOf(name);
  if (index == NotFound) throw EPropertyNotFound(fmt::format("Свойство \"{}\" не существует", name));
  return GetPropertyRecord(index).Value;
}

// Leaves the read-only check to the caller, which is the whole difference between SetPropertyValue
// and StorePropertyValue. The reference lasts only until a property is added.
TProperty& TCustomNativeComponent::PropertyToWrite(std::string_view name) {
  const std::int32_t index = PropertyIndexOf(name);
  if (index == NotFound) throw EPropertyNotFound(fmt::format("Свойство \"{}\" не существует.", name));
  return RecordAt(FProperties, index);
}

void TCustomNativeComponent::SetPropertyValue(std::string_view name, TVariant value) {
  TProperty& property = PropertyToWrite(name);
  if (property.ReadOnly) throw Exception(fmt::format("Свойство \"{}\" запрещено к изменению.", name));
  property.Value = std::move(value);
}

void TCustomNativeComponent::StorePropertyValue(std::string_view name, TVariant value) {
  PropertyToWrite(name).Value = std::move(value);
}

// The host's operations

bool TCustomNativeComponent::Init(IAddInDefBase connection) {
  // Stored before OnInit, so that the connection is already in place if OnInit throws and
  // ReportError runs.
  FConnection = connection;
  try {
    OnInit();
    return true;
  } catch (...) {
    ReportError("Init", GetExceptionMessage(), FunctionFailedStatus);
    return false;
  }
}

bool TCustomNativeComponent::setMemManager(IMemoryManager manager) {
  // The operations that hand out texts pass this manager on, so the host has to set it before it
  // asks for any.
  FMemoryManager = manager;
  return true;
}

std::int32_t TCustomNativeComponent::GetInfo() {
  return AddInInterfaceVersion;
}

void TCustomNativeComponent::Done() {
  // The table is already empty when OnDone runs, so OnDone cannot look up a table method.
  // Properties stay, and extension names still resolve through FindMethodExt.
  ClearMethods();
  OnDone();
}

bool TCustomNativeComponent::RegisterExtensionAs(char16_t** name) {
  if (name == nullptr) return false;
  *name = nullptr;  // stays so when the host refuses the memory
  *name = StringToHostWide(FMemoryManager, FExtensionName);
  return true;
}

std::int32_t TCustomNativeComponent::GetNProps() {
  return PropertyCount();
}

std::int32_t TCustomNativeComponent::FindProp(const char16_t* name) {
  return IndexOf(FProperties, HostWideToUnicode(name)).value_or(NotFound);
}

char16_t* TCustomNativeComponent::GetPropName(std::int32_t number, std::int32_t alias) {
  // An unknown number is turned into an empty name here, since GetPropertyRecord would throw for
  // it.
  return UnicodeToHostWide(FMemoryManager,
                           HasProperty(number) ? NameByAlias(GetPropertyRecord(number), alias) : u"");
}

bool TCustomNativeComponent::GetPropValue(std::int32_t number, _tVariant* value) {
  if (value == nullptr || !HasProperty(number)) return false;
  VariantToHostVariant(FMemoryManager, GetPropertyRecord(number).Value, *value);
  return true;
}

bool TCustomNativeComponent::SetPropValue(std::int32_t number, _tVariant* value) {
  // IsPropWritable is virtual, so an override can also forbid a write. The base one already
  // refuses a number outside the table.
  if (value == nullptr || !IsPropWritable(number)) return false;
  RecordAt(FProperties, number).Value = HostVariantToVariant(*value);
  return true;
}

// True even for a number outside the table; GetPropValue is what refuses such a number.
bool TCustomNativeComponent::IsPropReadable(std::int32_t /*number*/) {
  return true;
}

bool TCustomNativeComponent::IsPropWritable(std::int32_t number) {
  return HasProperty(number) && !GetPropertyRecord(number).ReadOnly;
}

std::int32_t TCustomNativeComponent::GetNMethods() {
  return MethodCount();
}

std::int32_t TCustomNativeComponent::FindMethod(const char16_t* name) {
  return MethodIndexOf(HostWideToUnicode(name));
}

char16_t* TCustomNativeComponent::GetMethodName(std::int32_t number, std::int32_t alias) {
  return StringToHostWide(FMemoryManager, MethodNameOrEmpty(number, alias));
}

std::int32_t TCustomNativeComponent::GetNParams(std::int32_t number) {
  // Negative numbers take this branch too, so only a non-negative number below 30000 is looked up
  // in the table.
  if (const auto extension = ToExtensionNumber(number)) return GetNParamsExt(*extension);
  return HasMethod(number) ? GetMethodRecord(number).ParamCount : 0;
}

bool TCustomNativeComponent::GetParamDefValue(std::int32_t /*method*/, std::int32_t /*param*/,
                                              _tVariant* value) {
  // The value gets a defined type even though the answer is that there is no default.
  if (value != nullptr) value->Type = VTYPE_EMPTY;
  return false;
}

// Handlers and CallMethodExt alike return a TVariant, so there is a result to hand over whatever
// the number.
bool TCustomNativeComponent::HasRetVal(std::int32_t /*number*/) {
  return true;
}

void TCustomNativeComponent::SetLocale(const char16_t* /*locale*/) {}

}  // namespace kestu
