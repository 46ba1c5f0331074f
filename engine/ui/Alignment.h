#pragma once

namespace engine {

// Where a text sits in its rectangle, or a layout group's children in the group.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(Alignment a) {
  switch (a) {
    case Alignment::UpperLeft:
    case Alignment::MiddleLeft:
    case Alignment::LowerLeft:
      return 0;
    case Alignment::UpperCenter:
    case Alignment::MiddleCenter:
    case Alignment::LowerCenter:
      return 0.5f;
    default:
      return 1;
  }
}

// 0 bottom, 0.5 middle, 1 top.
constexpr float VerticalFraction(Alignment a) {
  switch (a) {
    case Alignment::UpperLeft:
    case Alignment::UpperCenter:
    case Alignment::UpperRight:
      return 1;
    case Alignment::MiddleLeft:
    case Alignment::MiddleCenter:
    case Alignment::MiddleRight:
      return 0.5f;
    default:
      return 0;
  }
}

}  // namespace engine
