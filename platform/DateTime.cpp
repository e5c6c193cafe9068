#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace kestu {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days Epoch = chrono::year(1899) / 12 / 30;
constexpr double SecondsPerDay = 86400;

bool Within(int value, int least, int greatest) {
  return value >= least && value <= greatest;
}

bool IsTimeOfDay(const TCalendarTime& time) {
  const int lastSecond = time.Hour == 23 && time.Minute == 59 ? 60 : 59;
  return Within(time.Hour, 0, 23) && Within(time.Minute, 0, 59) && Within(time.Second, 0, lastSecond) &&
         Within(time.Millisecond, 0, 999);
}

}  // namespace

TCalendarTime LocalNow() {
  const auto now = chrono::system_clock::now();
  const auto second = chrono::floor<chrono::seconds>(now);
  const std::time_t clock = chrono::system_clock::to_time_t(second);
  std::tm local{};
  localtime_r(&clock, &local);
  return {.Year = local.tm_year + 1900,
          .Month = local.tm_mon + 1,
          .Day = local.tm_mday,
          .Hour = local.tm_hour,
          .Minute = local.tm_min,
          .Second = local.tm_sec,
          .Millisecond = static_cast<int>((now - second) / chrono::milliseconds(1))};
}

std::optional<TDateTime> TryEncodeDateTime(const TCalendarTime& time) {
  // The calendar types keep only the low bits of a field, so the ranges are checked first.
  if (!Within(time.Year, 1, 9999) || !Within(time.Month, 1, 12) || !Within(time.Day, 1, 31)) return {};
  const auto date = chrono::year(time.Year) / time.Month / time.Day;
  if (!date.ok() || !IsTimeOfDay(time)) return {};

  const auto days = static_cast<double>((chrono::sys_days(date) - Epoch).count());
  const int milliseconds = ((time.Hour * 60 + time.Minute) * 60 + time.Second) * 1000 + time.Millisecond;
  const double fraction = milliseconds / (SecondsPerDay * 1000);
  return TDateTime{days >= 0 ? days + fraction : days - fraction};
}

std::string DateTimeToStr(TDateTime value) {
  double days = 0;
  const double fraction = std::abs(std::modf(value.Days, &days));
  const auto moment =
      Epoch + chrono::days(std::llround(days)) + chrono::seconds(std::llround(fraction * SecondsPerDay));
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace kestu
