// The log's files: the layout of a line, appending, rotation and clean-up. For the log alone, which
// holds its lock meanwhile.
#pragma once

#include <string>
#include <string_view>

#include "addin/Common.Log.h"
#include "platform/DateTime.h"

namespace kestu {

// "yyyy.mm.dd".
std::string FormatLogDate(const TCalendarTime& time);

// The line as of now, without its LF.
std::string FormatLogLine(std::string_view caption, std::string_view message, TMsgType type);

// Opens, appends and closes; throws when any of that fails.
void AppendToFile(const std::string& file, std::string_view bytes);

// When the file has reached 10 MiB, gives it the next free index and begins a new one.
void RotateLogFile(const std::string& file);

// Deletes the oldest log files beside `file` until at most 20 remain.
void DeleteOldLogFiles(const std::string& file);

}  // namespace kestu
