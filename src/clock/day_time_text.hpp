// SPDX-License-Identifier: MIT
#pragma once
// The one rule for every digital time a child reads (the flip cards, the station's board): on the
// 24-hour scale the hour of the day with two digits ("15:00", "09:05"), on the 12-hour scale the
// hour of the dial without a leading zero ("3:00", "9:05").
#include <string>

namespace cj {

// The hour shown for `hour24` (0 to 23): itself on the 24-hour scale, 1 to 12 on the 12-hour one.
int ShownHour(int hour24, int hours);
// "HH:MM" of `hour24`:`minute` on the scale of `hours` (12 or 24).
std::string DayTimeText(int hour24, int minute, int hours);
// The hour of the day (7 to 18) a dial hour (1 to 12) stands for in a child's waking day: 7 to 11
// in the morning, 12 at noon, 1 to 6 in the afternoon. A time asked on a 12-hour dial is told on
// the 24-hour scale in this part of the day, so that the dial at 3 reads 15:00.
int WakingDayHour(int dialHour);

}  // namespace cj
