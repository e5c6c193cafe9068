#include "driver/Dates.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace kestu {

TNowStrings GetNowStrings() {
  const TCalendarTime now = LocalNow();
  return {.Date = fmt::format("{:04}-{:02}-{:02}", now.Year, now.Month, now.Day),
          .Time = fmt::format("{:02}:{:02}:{:02}", now.Hour, now.Minute, now.Second)};
}

std::string JoinDateTime(std::string_view date, std::string_view time) {
  return fmt::format("{}T{}:00", date, time);
}

std::string DocDateTimeToIso(std::string_view text) {
  constexpr std::string_view Shape = "dd.mm.yy hh:nn";
  if (text.size() < Shape.size()) throw Exception("Некорректное время создания документа");
  return fmt::format("20{}-{}-{}T{}:{}:00", text.substr(6, 2), text.substr(3, 2), text.substr(0, 2),
                     text.substr(9, 2), text.substr(12, 2));
}

std::string DateToDots(std::string_view text) {
  // The digits matter: without them "1990-02-01" would go into a fiscal document as "19.0-.2-01".
  constexpr std::string_view Shape = "dd?mm?yyyy";
  const auto fits = [](char c, char shape) { return shape == '?' || IsDigit(c); };
  if (!std::ranges::equal(text, Shape, fits)) throw Exception("Некорректный формат переданной даты");
  return fmt::format("{}.{}.{}", text.substr(0, 2), text.substr(3, 2), text.substr(6, 4));
}

}  // namespace kestu
