#pragma once

#include <string>
#include <string_view>

namespace kestu {

enum TLevel { llNone, llError, llCommon, llDebug };
enum TMsgType { mtInfo, mtDebug, mtError };

// `cp1251` stands for the system's 8-bit text, and that is UTF-8 here as well.
enum TCodePage { cpUTF8, cp1251 };

enum TWinVersion {
  wvUnknown,
  wv95,
  wv98,
  wvME,
  wvNT3,
  wvNT4,
  wvW2K,
  wvXP,
  wv2003,
  wvVista,
  wv70,
  wv80,
  wv81,
  wv10
};

// The version of the whole library.
constexpr std::string_view LibraryVersion = "1.1.1.68";

// The process-wide log: one file a day, off until a level is set. Any thread may call any operation.
// A period of logging opens with a start banner, written before its first line, and closes with a stop
// banner. A write that fails ends the period without one: the log is off until a level is set again.
class TLog {
 public:
  static constexpr std::string_view DefaultLogFolder = ".kestu.id.data";

  TLog() = delete;

  // Throws when the folder or the file cannot be written.
  static void Write(std::string_view caption, std::string_view message, TMsgType type);
  // Write with mtError, for a failure that is not passed on; its own failure is dropped.
  static void WriteError(std::string_view caption, std::string_view message) noexcept;

  // Whether such a line would be written now; lets the caller skip building it.
  static bool Accepts(TMsgType type) noexcept;

  static TLevel Level() noexcept;
  // llNone ends the period, even when the stop banner cannot be written and this throws.
  static void SetLevel(TLevel level);

  // The folder: absolute, relative to the home folder, or empty for the default one.
  static void SetLogDir(std::string folder);
  // The log's name, or the absolute path of its only file; empty for the library's own name.
  static void SetLogPath(std::string path);
  static void SetCodePage(TCodePage codePage);

  // Each writes its banner only when that is due.
  static void WriteHeader();
  static void WriteFooter();

  // Today's file, or its folder with a trailing "/". Creates the folder when it is missing.
  static std::string GetLogFileName(bool folderOnly);

  // Deletes the oldest log files of the folder until at most 20 remain.
  static void CleanOldLogs();

  static std::string_view GetOSName(TWinVersion version);
};

class Log : public TLog {};

}  // namespace kestu
