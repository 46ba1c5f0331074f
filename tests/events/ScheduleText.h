#pragma once

#include <array>
#include <string>

// The twenty lines of a schedule file, good unless a test changes one.
struct ScheduleLines {
  std::array<std::string, 20> lines = {"# conquest",      "10.01.2027 12:00:00",
                                       "# radar",         "11.01.2027 13:30:00",
                                       "# ladder",        "12.01.2027 14:45:10",
                                       "# pvp",           "1",
                                       "# police",        "13.01.2027 23:59:59",
                                       "# chest",         "14.01.2027 00:00:00",
                                       "# income growth", "1.09",
                                       "# price growth",  "1.12",
                                       "# advert money",  "2.5",
                                       "# range",         "1"};
  std::string& operator[](std::size_t i) { return lines[i]; }
  std::size_t size() const { return lines.size(); }
};

// The lines joined by line feeds, with one at the end.
inline std::string ScheduleText(const ScheduleLines& l) {
  std::string text;
  for (const std::string& line : l.lines)
    text += line + "\n";
  return text;
}

// The same text with a carriage return before every line feed.
inline std::string WithCarriageReturns(const std::string& text) {
  std::string out;
  for (char c : text)
    out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}
