#pragma once

#include <optional>
#include <string>

namespace kestu {

// A moment as the Gregorian calendar and the clock show it.
struct TCalendarTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

// Days since 30 December 1899. The fraction is the time of day, before that date as well: -1.25 is
// 6 o'clock on 29 December.
struct TDateTime {
  bool operator==(const TDateTime&) const = default;

  double Days = 0;
};

TCalendarTime LocalNow();

// None unless it is a real moment of the years 1 to 9999; the leap second 23:59:60 is one.
std::optional<TDateTime> TryEncodeDateTime(const TCalendarTime& time);

// "yyyy-mm-ddThh:nn:ss".
std::string DateTimeToStr(TDateTime value);

}  // namespace kestu
