#pragma once

#include <string>

#include "engine/time/DateTime.h"

// The texts of the event countdowns. The two fixed texts are the same in every language.
inline constexpr const char* kConnectionErrorText = "Connection error";
inline constexpr const char* kStartsSoonText = "Starts soon!";

// "<sprite=4> D <day> H<hour> M<minute>" for the time left, in whole days, hours (0 to 23) and
// minutes (0 to 59), the rest cut off, with the abbreviations of the current language.
std::string CountdownText(engine::TimeSpan left);

// What an ended event shows: the time until its end plus 5 days, or "Starts soon!" once less
// than an hour of that is left.
std::string AfterEndText(engine::DateTime end, engine::DateTime now);
