#include "addin/HostObject.h"

#include <type_traits>

namespace kestu {
namespace {

static_assert(sizeof(TObjectHeader) == 280);

TCustomNativeComponent& ComponentOf(const std::byte* interface) {
  return **reinterpret_cast<TCustomNativeComponent* const*>(interface + sizeof(TObjectHeader::Interfaces));
}

// An integer result fills the whole register, so that -1 reads as -1 at either width.
template <class Result>
using THostResult = std::conditional_t<std::is_same_v<Result, std::int32_t>, std::int64_t, Result>;

// The code of one table entry. `OnFailure` is its answer when the operation throws.
template <auto Operation, int OnFailure, class Result, class... Args>
THostResult<Result> HostThunk(const std::byte* interface, Args... args) noexcept {
  try {
    return (ComponentOf(interface).*Operation)(args...);
  } catch (...) {
    if constexpr (std::is_same_v<Result, std::int32_t>) {
      return OnFailure;
    } else {
      return Result();
    }
  }
}

template <auto Operation, int OnFailure, class Result, class... Args>
THostEntry EntryWithSignature(Result (TCustomNativeComponent::*)(Args...)) {
  return reinterpret_cast<THostEntry>(&HostThunk<Operation, OnFailure, Result, Args...>);
}

template <auto Operation, int OnFailure = 0>
THostEntry Entry() {
  return EntryWithSignature<Operation, OnFailure>(Operation);
}

void HostEmptyEntry() {}

}  // namespace

std::unique_ptr<TObjectHeader> GetNativeComponentObjectHeader(
    std::unique_ptr<TCustomNativeComponent> component) {
  auto header = std::make_unique<TObjectHeader>();
  header->Entries = {
      HostEmptyEntry,  // 0: the first table
      HostEmptyEntry,
      Entry<&TCustomNativeComponent::Init>(),
      Entry<&TCustomNativeComponent::setMemManager>(),
      Entry<&TCustomNativeComponent::GetInfo>(),
      Entry<&TCustomNativeComponent::Done>(),  // 5: the second table
      HostEmptyEntry,
      Entry<&TCustomNativeComponent::RegisterExtensionAs>(),
      Entry<&TCustomNativeComponent::GetNProps>(),
      Entry<&TCustomNativeComponent::FindProp, NotFound>(),
      Entry<&TCustomNativeComponent::GetPropName>(),
      Entry<&TCustomNativeComponent::GetPropValue>(),
      Entry<&TCustomNativeComponent::SetPropValue>(),
      Entry<&TCustomNativeComponent::IsPropReadable>(),
      Entry<&TCustomNativeComponent::IsPropWritable>(),
      Entry<&TCustomNativeComponent::GetNMethods>(),
      Entry<&TCustomNativeComponent::FindMethod, NotFound>(),
      Entry<&TCustomNativeComponent::GetMethodName>(),
      Entry<&TCustomNativeComponent::GetNParams>(),
      Entry<&TCustomNativeComponent::GetParamDefValue>(),
      Entry<&TCustomNativeComponent::HasRetVal>(),
      Entry<&TCustomNativeComponent::CallAsProc>(),
      Entry<&TCustomNativeComponent::CallAsFunc>(),  // 22: the third table
      HostEmptyEntry,
      Entry<&TCustomNativeComponent::SetLocale>(),
      HostEmptyEntry,
  };
  const THostEntry* entries = header->Entries.data();
  header->Interfaces = {entries, entries + 5, entries + 22, nullptr};
  header->Components = {component.get(), component.get(), component.get(), nullptr};
  header->Owner = std::move(component);
  return header;
}

}  // namespace kestu
