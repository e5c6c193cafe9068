/*
 * Checks the framework's services against the real system: events, locks, named mutexes, shared
 * memory, the interface registry and the special folders. Named objects take their name from the
 * process id, and the tests open them twice within one process to play two users. Several tests
 * close a scope or destroy an object halfway and then look at what is left. The folder test works
 * in a temporary home with its own environment variables.
 */
#include <thread>

#include <fmt/format.h>

#include "framework/BaseFoldersLinux.h"
#include "framework/BaseSyncObjects.h"
#include "framework/SpecialFolders.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

namespace fs = std::filesystem;
using namespace standin;
using namespace std::chrono_literals;

std::string UniqueName() {
  // The name is the same throughout one process but differs between processes running at once.
  // Tests that use it must therefore release what they create.
  return fmt::format("kestu-test-{}", getpid());
}

TEST(SyncObjects, AnEventWakesAWaiterAndResetsAsAsked) {
  TEvent automatic(/*manualReset=*/false, /*initialState=*/false);
  std::thread setter([&] { automatic.SetEvent(); });
  // The setter may run before or after this wait begins; the event stays set until a waiter takes
  // it, so both orders pass.
  EXPECT_TRUE(automatic.WaitFor(Milliseconds::max()));
  // The successful wait above has reset the event, so this one must time out.
  EXPECT_FALSE(automatic.WaitFor(1ms));
  setter.join();

  TEvent manual(/*manualReset=*/true, /*initialState=*/true);
  EXPECT_TRUE(manual.WaitFor(0ms));
  // A second success shows that waiting does not reset a manual event; only ResetEvent does.
  EXPECT_TRUE(manual.WaitFor(0ms));
  manual.ResetEvent();
  EXPECT_FALSE(manual.WaitFor(0ms));
}

TEST(SyncObjects, ACriticalSectionKeepsOtherThreadsOutUntilItsLastLeave) {
  TCriticalSection section;
  TEvent entered(/*manualReset=*/true, /*initialState=*/false);
  section.Enter();
  // The same thread enters twice, so the section must count its entries and needs two leaves.
  section.Enter();
  std::thread other([&] {
    section.Enter();
    entered.SetEvent();
    section.Leave();
  });
  section.Leave();
  // One entry is still held here. A slow machine cannot break this check, since the other thread
  // stays blocked however long it takes.
  EXPECT_FALSE(entered.WaitFor(20ms));
  section.Leave();
  // The minute is only an upper limit; the wait ends as soon as the other thread gets in.
  EXPECT_TRUE(entered.WaitFor(60s));
  other.join();
}

TEST(SyncObjects, AMutexIsSharedByNameUntilItsOwnerGoes) {
  const std::string name = UniqueName();
  {
    // The order matters: the first object creates the mutex and owns it at once, the second finds
    // it existing.
    TMutex owner(name);
    TMutex guest(name);
    EXPECT_EQ(owner.ToString(), "Mutex: [" + name + "] Owner: True AlreadyExists: False");
    EXPECT_EQ(guest.ToString(), "Mutex: [" + name + "] Owner: False AlreadyExists: True");
    EXPECT_FALSE(guest.AcquireWhenFree());
    owner.Release();
    EXPECT_TRUE(guest.AcquireWhenFree());
    // Ownership has moved to the guest, so the first owner is now refused in turn.
    EXPECT_FALSE(owner.AcquireWhenFree());
  }
  // Both objects are gone, so the name is free and a new mutex owns it from the start.
  EXPECT_TRUE(TMutex(name).Owner());

  TMutex invalid("a/b");
  // Releasing a mutex that was never acquired must do no harm, and both flags stay False.
  invalid.Release();
  EXPECT_EQ(invalid.ToString(), "Mutex: [a/b] Owner: False AlreadyExists: False");
}

TEST(SyncObjects, SharedMemoryIsSharedAndLeavesNothingBehind) {
  const std::string name = UniqueName();
  // Taken before any memory is opened, to be compared after both objects are gone.
  const TTexts descriptors = FileNames("/proc/self/fd");
  {
    const TSharedMemory creator(name, 16);
    // The leading slash makes no difference: both spellings reach the same memory.
    const TSharedMemory guest('/' + name, 16);
    // The handle prints as eight hexadecimal digits; the last field is -1 for the creator and 0
    // for the guest.
    EXPECT_THAT(creator.ToString(), testing::MatchesRegex('/' + name + " 0000[0-9A-F]{4} -1"));
    EXPECT_THAT(guest.ToString(), testing::EndsWith(" 0"));
    auto* written = static_cast<char*>(creator.Map());
    auto* read = static_cast<char*>(guest.Map());
    // Index 15 is the last of the 16 bytes, so the whole size must be mapped in both views.
    written[15] = 'x';
    EXPECT_EQ(read[15], 'x');
    creator.Unmap(written);
    guest.Unmap(read);
  }
  EXPECT_EQ(FileNames("/proc/self/fd"), descriptors);
  // Being the creator again proves that the name was removed too, not just the descriptors closed.
  EXPECT_TRUE(TSharedMemory(name, 16).Created());
  EXPECT_EQ(TSharedMemory("", 16).ToString(), " FFFFFFFF 0");
}

struct IService : virtual IInterface {
  static constexpr TGuid Id = {0xA, 0xB, 0xC, 0xD};
};
struct TCounted : TInterfacedObject3, IService {};
struct TOwned : TComponent, IService {};
struct TLoose : IService {};
// Claims to be a singleton through the interface but lacks the base class TSingletonInterfaced,
// which registration demands.
struct TFalseSingleton : TCounted, ISingletonInterface {};
struct TSingleton : TSingletonInterfaced, ISingletonInterface, IService {
  static TInterfacePtr GetSingleton() {
    // The static pointer keeps the one instance alive until the process ends.
    static const auto instance = std::make_shared<TSingleton>();
    return instance;
  }
};

TEST(InterfaceRegistry, TheKindOfClassDecidesTheLifeOfTheObject) {
  // Held in an optional so that the test can destroy the registry before its own end.
  std::optional<TRegisteredInterfaces> registry(std::in_place);
  registry->RegisterClass(IService::Id, TClass::Of<TCounted, IService>("TCounted"));
  EXPECT_TRUE(std::dynamic_pointer_cast<TCounted>(registry->GetInstance(IService::Id)));
  // A count of one means the caller holds the only reference and the registry keeps none.
  EXPECT_EQ(registry->GetInstance(IService::Id).use_count(), 1);

  // Registering the same identifier again replaces the class registered before.
  registry->RegisterClass(IService::Id, TClass::Of<TSingleton, IService>("TSingleton"));
  EXPECT_EQ(registry->GetInstance(IService::Id), TSingleton::GetSingleton());

  registry->RegisterClass(IService::Id, TClass::Of<TOwned, IService>("TOwned"));
  // The weak pointer holds nothing itself, so the object can be alive on the next line only
  // because the registry owns it.
  const std::weak_ptr<IInterface> owned = registry->GetInstance(IService::Id);
  EXPECT_FALSE(owned.expired());
  registry.reset();
  EXPECT_TRUE(owned.expired());
}

TEST(InterfaceRegistry, RefusesAClassThatDoesNotQualify) {
  const std::string id = "{0000000A-000B-000C-0000-00000000000D}";
  const std::pair<TClass, std::string> cases[] = {
      {TClass::Of<TComponent>("A"), "Class A does not implement interface " + id},
      {TClass::Of<TLoose, IService>("B"), "Class B is nor a descendant of TInterfacedObject2 nor TComponent"},
      {TClass::Of<TFalseSingleton, IService>("C"), "Class C is not derived from TSingletonInterfaced class"},
  };
  TRegisteredInterfaces registry;
  for (const auto& each : cases) {
    EXPECT_EQ(FailureOf([&] { registry.RegisterClass(IService::Id, each.first); }), each.second);
  }
  // The refused classes must leave no entry behind, so the lookup still finds nothing.
  EXPECT_EQ(FailureOf([&] { registry.GetInstance(IService::Id); }),
            "No class registered for interface " + id);
}

TEST(Folders, AreServedByIdentifier) {
  TBaseFoldersLinux::Register();
  const TTempHome testHome;
  const std::string home = testHome.Path;
  // An empty TEMP counts as not set, so the temporary folder comes from TMP.
  const TScopedVariable noTemp("TEMP", "");
  const TScopedVariable tmp("TMP", "/var/x");
  const TScopedVariable noConfig("XDG_CONFIG_HOME", nullptr);

  EXPECT_EQ(GetSpecialFolder(0x50, true), "/var/x/");
  EXPECT_EQ(GetSpecialFolder(0x51, false), home + "/.fendo/1CEquipment");
  EXPECT_EQ(GetSpecialFolder(0x1C, true), home + "/.config/framework_tests/");
  // The lookups so far have only built paths; none has created a folder.
  EXPECT_TRUE(fs::is_empty(home));

  // For this identifier the flag creates the folder, and the path gets no closing slash, unlike
  // 0x50 and 0x1C above.
  EXPECT_EQ(GetSpecialFolder(0x51, true), home + "/.fendo/1CEquipment");
  EXPECT_TRUE(fs::is_directory(home + "/.fendo/1CEquipment"));

  const TScopedVariable config("XDG_CONFIG_HOME", (home + "/cfg").c_str());
  // The configuration folder is read from the environment anew, and the nested folders are
  // created.
  EXPECT_EQ(GetEquipmentFolder("a/b"), home + "/cfg/framework_tests/a/b");
  EXPECT_TRUE(fs::is_directory(home + "/cfg/framework_tests/a/b"));
}

}  // namespace
}  // namespace kestu
