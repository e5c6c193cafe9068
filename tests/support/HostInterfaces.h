// The add-in interface from the host's side, as the compiler lays out ordinary C++ classes. It shares no
// declaration with the library, so a wrong slot, offset or width there shows in the tests.
#pragma once

#include <cstdint>
#include <ctime>

namespace standin {

// One value as it crosses the interface. The order and width of the fields are the binary
// contract: on 64-bit Linux std::tm fills 56 bytes, which puts Elements at offset 56 and Type at
// 60, with two bytes of padding at the end.
struct TRecord {
  enum : std::uint16_t {
    Empty = 0,
    Int32 = 3,
    Real = 5,
    Date = 6,
    Time = 7,
    Bool = 11,
    Int64 = 17,
    Text = 22,
    Blob = 23
  };

  struct TBlock {
    void* Memory;
    std::uint32_t Length;
  };

  // The members share their storage, so Type has to be consulted before one of them is read.
  union {
    std::tm AsTime;
    std::int32_t AsInt32;
    std::int64_t AsInt64;
    double AsReal;
    std::uint8_t AsBool;
    TBlock AsBlock;
  };
  std::uint32_t Elements;
  std::uint16_t Type;
};
static_assert(sizeof(TRecord) == 64);

// In this interface and those below, calls go through the virtual table by position. Reordering,
// inserting or removing a virtual method shifts those after it, and the virtual destructor takes
// up slots too.
class IConnection {
 public:
  virtual ~IConnection() = default;
  virtual bool AddError(long code, const char16_t* source, const char16_t* description, long status) = 0;
};

class IMemory {
 public:
  virtual ~IMemory() = default;
  virtual bool AllocMemory(void** memory, unsigned long size) = 0;
  virtual void FreeMemory(void** memory) = 0;
};

class ILifetime {
 public:
  virtual ~ILifetime() = default;
  virtual bool Init(IConnection* connection) = 0;
  virtual bool setMemManager(IMemory* memory) = 0;
  virtual long GetInfo() = 0;
  virtual void Done() = 0;
};

// Numbers and counts are long, which is 64 bits wide on 64-bit Linux; a narrower type on one side
// would leave half of a result undefined.
class IMembers {
 public:
  virtual ~IMembers() = default;
  virtual bool RegisterExtensionAs(char16_t** name) = 0;
  virtual long GetNProps() = 0;
  virtual long FindProp(const char16_t* name) = 0;
  virtual char16_t* GetPropName(long number, long alias) = 0;
  virtual bool GetPropValue(long number, TRecord* value) = 0;
  virtual bool SetPropValue(long number, TRecord* value) = 0;
  virtual bool IsPropReadable(long number) = 0;
  virtual bool IsPropWritable(long number) = 0;
  virtual long GetNMethods() = 0;
  virtual long FindMethod(const char16_t* name) = 0;
  virtual char16_t* GetMethodName(long number, long alias) = 0;
  virtual long GetNParams(long number) = 0;
  virtual bool GetParamDefValue(long method, long param, TRecord* value) = 0;
  virtual bool HasRetVal(long number) = 0;
  virtual bool CallAsProc(long number, TRecord* params, long count) = 0;
  virtual bool CallAsFunc(long number, TRecord* result, TRecord* params, long count) = 0;
};

class ILocalised {
 public:
  virtual ~ILocalised() = default;
  virtual void SetLocale(const char16_t* locale) = 0;
};

// The order of the bases matters as well: each brings its own table pointer, and the host reaches
// the second and third at an offset from the object's start.
class IComponent : public ILifetime, public IMembers, public ILocalised {};

}  // namespace standin
