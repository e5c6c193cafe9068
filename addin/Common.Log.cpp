/*
 * Writes the process-wide log. A line passes the level filter without a lock, then takes the lock,
 * opens the period with a banner if none is written yet, and is appended to the file. Names,
 * folder and banner flag sit together in one guarded state, while the level is an atomic beside
 * it. The file's path is worked out anew for each line, so a changed folder or name applies from
 * the next line on.
 */
#include "addin/Common.Log.h"

#include <array>
#include <atomic>
#include <utility>

#include <fmt/format.h>

#include "addin/Directory.h"
#include "addin/LogFiles.h"
#include "addin/Path.h"
#include "platform/DateTime.h"
#include "platform/Environment.h"
#include "platform/ProcessWide.h"

namespace kestu {
namespace {

// Changed only under the log's lock, but read without it, so that a filtered line costs one load.
std::atomic<TLevel> CurrentLevel = llNone;

// Its methods take no lock themselves: call them only inside LogLock().With.
struct TLogState {
  std::string LogName() const;
  std::string FileName(bool folderOnly) const;
  void WriteLogLine(std::string_view text);
  void WriteHeader();
  void WriteFooter();

  const std::string LibraryPath = GetModulePath();  // asked once, since the loader has a lock of its own
  std::string LogPath;
  std::string LogDir;
  TCodePage CodePage = cpUTF8;
  bool HeaderWritten = false;
};

// Held for the whole of a line or a banner, so that threads never interleave them.
TGuarded<TLogState>& LogLock() {
  static const TImmortal<TGuarded<TLogState>> state;
  return *state;
}

// A name set through SetLogPath wins; otherwise the library's file name serves without its "lib",
// so libscale.so logs as "scale".
std::string TLogState::LogName() const {
  if (!LogPath.empty()) return std::string(TPath::GetFileNameWithoutExtension(LogPath));
  constexpr std::string_view Prefix = "lib";
  const std::string name(TPath::GetFileNameWithoutExtension(LibraryPath));
  return name.starts_with(Prefix) ? name.substr(Prefix.size()) : name;
}

std::string TLogState::FileName(bool folderOnly) const {
  // An absolute path is the file itself: it gets no date, and its folder is not created here.
  if (TPath::IsPathRooted(LogPath)) return LogPath;

  const std::string name = LogName();
  // With nothing set, libscale.so gets ".kestu.id.data/scale" below the home folder. The home
  // folder is joined on without a separator, so it has to end with one.
  std::string folder = LogDir.empty() ? fmt::format("{}/{}", TLog::DefaultLogFolder, name) : LogDir;
  folder = WithTrailingSlash(TPath::IsPathRooted(folder) ? folder : GetHomeFolder() + folder);
  if (!TDirectory::Exists(folder)) {
    TDirectory::EnsureDirectory(folder);
    TDirectory::AfterCreateFolder(folder);
  }
  // The date is taken at each call, so the first line after midnight goes to a new file.
  return folderOnly ? folder : fmt::format("{}{}_{}.log", folder, name, FormatLogDate(LocalNow()));
}

void TLogState::WriteLogLine(std::string_view text) {
  try {
    const std::string file = FileName(/*folderOnly=*/false);
    RotateLogFile(file);
    AppendToFile(file, fmt::format("{}\n", text));
  } catch (...) {
    // Left on, the log would fail every later call, even the one that comes to switch it off.
    CurrentLevel = llNone;
    // The next period then opens with its own start banner, and no stop banner is written for the
    // one that failed.
    HeaderWritten = false;
    throw;
  }
}

void TLogState::WriteHeader() {
  // The level check keeps a direct call of TLog::WriteHeader from writing while the log is off.
  if (CurrentLevel == llNone || HeaderWritten) return;
  const std::string blanks(40, ' ');
  WriteLogLine(blanks);
  WriteLogLine("============Start log=============");
  WriteLogLine(fmt::format("OS version:\t{} ", TLog::GetOSName(wvUnknown)));
  WriteLogLine(fmt::format("Application:\t{}", TPath::GetFileName(LibraryPath)));
  WriteLogLine(fmt::format("App. version:\t{}", LibraryVersion));
  WriteLogLine(blanks);
  // Set only after the last line: if one of them throws, the banner counts as not written.
  HeaderWritten = true;
}

// WriteLogLine adds a line end of its own, so a blank line follows the banner.
constexpr std::string_view StopBanner = "============Stop log===============\n";

void TLogState::WriteFooter() {
  if (HeaderWritten) WriteLogLine(StopBanner);
}

}  // namespace

void TLog::Write(std::string_view caption, std::string_view message, TMsgType type) {
  // Checked before locking, so that a filtered line never waits for another thread.
  if (!Accepts(type)) return;
  LogLock().With([&](TLogState& state) {
    if (!Accepts(type)) return;  // another thread has ended the period meanwhile
    state.WriteHeader();
    state.WriteLogLine(FormatLogLine(caption, message, type));
  });
}

void TLog::WriteError(std::string_view caption, std::string_view message) noexcept {
  try {
    Write(caption, message, mtError);
  } catch (...) {
    // There is nowhere left to report it.
  }
}

bool TLog::Accepts(TMsgType type) noexcept {
  switch (Level()) {
    case llError: return type == mtError;
    case llCommon: return type != mtDebug;
    case llDebug: return true;
    // llNone ends up here and lets nothing through, errors included.
    default: return false;
  }
}

TLevel TLog::Level() noexcept {
  return CurrentLevel;
}

void TLog::SetLevel(TLevel level) {
  LogLock().With([level](TLogState& state) {
    // The level changes before the banner is written, so the log is off even if that write throws.
    CurrentLevel = level;
    // The exchange clears the flag first, so setting llNone twice writes one stop banner. Moving
    // between other levels, say llError to llDebug, keeps the period open.
    if (level == llNone && std::exchange(state.HeaderWritten, false)) state.WriteLogLine(StopBanner);
  });
}

void TLog::SetLogDir(std::string folder) {
  LogLock().With([&](TLogState& state) { state.LogDir = std::move(folder); });
}

void TLog::SetLogPath(std::string path) {
  LogLock().With([&](TLogState& state) { state.LogPath = std::move(path); });
}

void TLog::SetCodePage(TCodePage codePage) {
  LogLock().With([codePage](TLogState& state) { state.CodePage = codePage; });
}

void TLog::WriteHeader() {
  LogLock().With([](TLogState& state) { state.WriteHeader(); });
}

void TLog::WriteFooter() {
  LogLock().With([](TLogState& state) { state.WriteFooter(); });
}

std::string TLog::GetLogFileName(bool folderOnly) {
  return LogLock().With([folderOnly](const TLogState& state) { return state.FileName(folderOnly); });
}

void TLog::CleanOldLogs() {
  // Runs under the log's lock, so no thread adds a line during the deletion. FileName creates a
  // missing default or set folder on the way.
  LogLock().With([](const TLogState& state) { DeleteOldLogFiles(state.FileName(/*folderOnly=*/false)); });
}

std::string_view TLog::GetOSName(TWinVersion version) {
  // Indexed by TWinVersion, so the order must follow the enum: wvXP is 7 and finds "Windows XP". A
  // value past wv10 makes at() throw.
  static constexpr std::array Names = {"Unknown",      "Windows 95",    "Windows 98",   "Windows ME",
                                       "Windows NT 3", "Windows NT 4",  "Windows 2000", "Windows XP",
                                       "Windows 2003", "Windows Vista", "Windows 7",    "Windows 8.0",
                                       "Windows 8.1",  "Windows 10"};
  return Names.at(version);
}

}  // namespace kestu
