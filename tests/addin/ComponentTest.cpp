/*
 * Checks the component interface as the host sees it: the library's exports, the tables of methods
 * and properties, and the answers to refused requests. The fixture loads the library and creates
 * one "Plain" component for each test; some tests add a second one, and the class list is also
 * tested directly. Numbers found by name are the ones that the table calls take.
 */
#include "addin/ComponentClasses.h"
#include "tests/support/StandInHost.h"
#include "tests/support/Testing.h"

namespace standin {
namespace {

class Component : public testing::Test {
 protected:
  TLibrary Library{PROBE_LIBRARY};
  TAddIn Probe{Library, "Plain"};
};

TEST_F(Component, TheExportsNameCreateAndDestroy) {
  EXPECT_EQ(Library.ClassNames(), "Traced|Plain|Broken|AddInNativeExtension");
  EXPECT_EQ(Library.GetAttachType(), 2);

  IComponent* object = nullptr;
  ASSERT_EQ(Library.GetClassObject(u"Plain", &object), 1);
  EXPECT_EQ(object->GetInfo(), 2000);
  // The second round passes the pointer that the first has set to null.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(Library.DestroyObject(&object), 0);
    EXPECT_EQ(object, nullptr);
  }

  for (const char16_t* name : {u"PLAIN", u"", u"Broken", static_cast<const char16_t*>(nullptr)}) {
    // A non-null start shows that a refusal resets the pointer. Names count with their case, and
    // "Broken" is listed but cannot be created.
    object = Probe.operator->();
    EXPECT_EQ(Library.GetClassObject(name, &object), 0);
    EXPECT_EQ(object, nullptr);
  }
}

TEST(ComponentClasses, AListThatDoesNotFitIsCutAfterTheLastWholeName) {
  // 1005 letters and "|b" make 1007 characters, which fit; "|c" would make 1009 and is left out
  // whole.
  const std::u16string first(1005, u'a');
  kestu::TNCList classes;
  EXPECT_EQ(std::u16string(classes.ClassNames()), u"");
  for (const std::u16string& name : {first, {u"b"}, {u"c"}}) classes.Add({name, {}});
  EXPECT_EQ(classes.ClassNames(), first + u"|b");
}

TEST_F(Component, AFailingInitIsReported) {
  TAddIn failing(Library, "AddInNativeExtension");
  // The report is there before the explicit Init below, so constructing the TAddIn has already
  // tried it.
  EXPECT_THAT(failing.Connection.Reports, testing::ElementsAre(TReport{1006, "Init", "не готов", 1000}));
  EXPECT_FALSE(failing->Init(nullptr));
  failing.Memory.CheckBalance();
}

TEST_F(Component, NamesMatchInEitherLanguageAndAnyCase) {
  for (const char* name : {"Swap", "sWAP", "поМЕНЯТЬ"}) EXPECT_EQ(Probe.FindMethod(name), 1) << name;
  for (const char* name : {"counter", "СЧЁТЧИК"}) EXPECT_EQ(Probe.FindProp(name), 1) << name;
  EXPECT_EQ(Probe.FindProp("LastErrorDescription"), 0);
  // Extra answers to a number far outside the table of 8 methods.
  EXPECT_EQ(Probe.FindMethod("Extra"), 30007);
  for (const char* name : {"", "Swa"}) {
    EXPECT_EQ(Probe.FindMethod(name), -1);
    EXPECT_EQ(Probe.FindProp(name), -1);
  }
}

TEST_F(Component, DescribesItsTables) {
  char16_t* name = nullptr;
  EXPECT_TRUE(Probe->RegisterExtensionAs(&name));
  EXPECT_EQ(Probe.Take(name), "Plain");

  const TTexts methodNames = {"Поменять", "Swap", ""};
  const TTexts propertyNames = {"ОписаниеПоследнейОшибки", "LastErrorDescription", ""};
  // Alias 0 is the Russian name, 1 the English one; 2 does not exist and gives an empty text.
  for (std::size_t alias = 0; alias < 3; ++alias) {
    EXPECT_EQ(Probe.Take(Probe->GetMethodName(1, static_cast<long>(alias))), methodNames[alias]);
    EXPECT_EQ(Probe.Take(Probe->GetPropName(0, static_cast<long>(alias))), propertyNames[alias]);
  }
  EXPECT_EQ(Probe->GetNParams(1), 2);
  EXPECT_EQ(Probe->GetNParams(0x7777'0000'0001), 2) << "only the low half of an argument counts";
  EXPECT_TRUE(Probe->HasRetVal(1));

  TRecord value{};
  // The preset 5 must survive: with no default value to give, the call resets just the type.
  value.AsInt32 = 5;
  value.Type = TRecord::Int32;
  EXPECT_FALSE(Probe->GetParamDefValue(1, 0, &value));
  EXPECT_EQ(value.Type, 0);
  EXPECT_EQ(value.AsInt32, 5);

  EXPECT_EQ(Probe->GetNMethods(), 8);
  Probe->Done();
  EXPECT_EQ(Probe->GetNMethods(), 0);
  EXPECT_EQ(Probe->GetNProps(), 4);
}

TEST_F(Component, ANumberOutsideATableIsHarmless) {
  // 8 is the first number past the methods; the property table, with 4 entries, ends even earlier.
  for (const long number : {-1, 8, 29999, 30000}) {
    TRecord value{};
    EXPECT_EQ(Probe.Take(Probe->GetMethodName(number, 0)), "");
    EXPECT_EQ(Probe.Take(Probe->GetPropName(number, 0)), "");
    EXPECT_EQ(Probe->GetNParams(number), 0);
    EXPECT_FALSE(Probe->GetPropValue(number, &value));
    EXPECT_FALSE(Probe->SetPropValue(number, &value));
    EXPECT_FALSE(Probe->IsPropWritable(number));
    // The answer is yes even for a number that has no property.
    EXPECT_TRUE(Probe->IsPropReadable(number));
  }
}

TEST_F(Component, TheHostWritesOnlyWritablePropertiesAndOnlyItsOwnComponents) {
  TAddIn other(Library, "Plain");
  EXPECT_TRUE(Probe.SetProperty("Counter", "пять"));
  // The refused type must leave the earlier text in place.
  EXPECT_FALSE(Probe.SetProperty("Counter", TBareType{2}));
  EXPECT_EQ(Probe.GetProperty("Counter"), TValue("пять"));
  EXPECT_EQ(other.GetProperty("Counter"), TValue(0));

  EXPECT_FALSE(Probe.SetProperty("LastErrorDescription", "x"));
  EXPECT_EQ(Probe.GetProperty("LastErrorDescription"), TValue(""));
}

TEST_F(Component, TheTablesRefuseWithTheirOwnMessages) {
  // A new entry is refused when either of its names is taken in any case, as COUNTER is by
  // Counter. The messages of Get and Set for an unknown name differ in the final full stop.
  const std::array<const char*, 3> cases[] = {
      {"AddMethod", "эхо", "Метод с указанным именем уже зарегистрирован. [Новый,эхо]"},
      {"AddProperty", "COUNTER", "Свойство с указанным именем уже зарегистрировано. [Новое,COUNTER]"},
      {"Get", "X", "Свойство \"X\" не существует"},
      {"Set", "X", "Свойство \"X\" не существует."},
      {"Set", "Ещё", "Свойство \"Ещё\" запрещено к изменению."},
  };
  for (const auto& [action, name, message] : cases) {
    ASSERT_FALSE(Probe.Call("Tables", {action, name}).Completed);
    EXPECT_EQ(Probe.Connection.Reports.back().Description, message);
  }
  EXPECT_EQ(Probe->GetNMethods(), 8);
  EXPECT_EQ(Probe->GetNProps(), 4);
}

TEST_F(Component, ARefusedAllocationGivesNoText) {
  Probe.Memory.RefuseAll = true;
  std::u16string stale = u"stale";
  // Starting from a stale pointer shows that a refusal writes null instead of leaving the argument
  // alone.
  char16_t* name = stale.data();
  EXPECT_FALSE(Probe->RegisterExtensionAs(&name));
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(Probe->GetMethodName(0, 0), nullptr);
  EXPECT_EQ(Probe.GetProperty("Ещё"), std::nullopt);
}

TEST_F(Component, WithoutAMemoryManagerTheHeapServes) {
  Probe->setMemManager(nullptr);
  char16_t* name = Probe->GetMethodName(0, 1);
  EXPECT_EQ(std::u16string(name), u"Echo");
  // Without a manager the text comes from the C heap, so the caller releases it with free.
  std::free(name);
}

}  // namespace
}  // namespace standin
